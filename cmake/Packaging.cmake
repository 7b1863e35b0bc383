# What `cmake --install` puts in place, and the Debian package that CPack makes of it: both programs, the desktop
# entry that registers the meeting links, and the icon.
include(GNUInstallDirs)

install(TARGETS nevaro nevaro-server RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES resources/nevaro.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES resources/images/tray/orv_icon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME nevaro.svg)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME nevaro)
set(CPACK_PACKAGE_VENDOR Nevaro)
set(CPACK_PACKAGE_CONTACT "Nevaro <nevaro@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_INSTALL_DIRECTORY /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION net)
# The libraries that the programs link come from the dependencies of their shared objects. The voice library and its
# sound back end travel inside the client as resources and the database driver is a plug-in, so those are named here;
# the sound server is used when one runs and is only recommended.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libpulse0, libspeex1, libspeexdsp1, libopus0, libqt6sql6-sqlite")
# Qt's own dialogs speak the interface language when the system has Qt's translations.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "pulseaudio | pipewire-pulse, qt6-translations-l10n")
include(CPack)
