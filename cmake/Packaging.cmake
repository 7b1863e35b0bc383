# What `cmake --install` puts in place, and the Debian package that CPack makes of it: both programs with their
# manual pages, the desktop entry that registers the meeting links, the icon, and the server's systemd service.
include(GNUInstallDirs)

set(NEVARO_PACKAGE_MAINTAINER "Nevaro developers <packages@nevaro.example>"
    CACHE STRING "The Debian package's maintainer, as name and mail address")

install(TARGETS nevaro nevaro-server RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES resources/nevaro.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES resources/images/tray/orv_icon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME nevaro.svg)

# The changelog's newest entry is this version's.
file(STRINGS resources/debian/changelog.in changelog_head LIMIT_COUNT 1)
if(NOT changelog_head MATCHES "^nevaro \\(${PROJECT_VERSION}\\) ")
    message(FATAL_ERROR "resources/debian/changelog.in begins with \"${changelog_head}\": give version "
                        "${PROJECT_VERSION} an entry of its own")
endif()

# Manual pages and the changelog go compressed, as Debian keeps them.
set(packaging_folder ${PROJECT_BINARY_DIR}/packaging)
set(compressed)
foreach(source resources/man/nevaro.1.in resources/man/nevaro-server.1.in resources/debian/changelog.in)
    get_filename_component(name ${source} NAME_WLE)
    configure_file(${source} ${packaging_folder}/${name} @ONLY)
    add_custom_command(OUTPUT ${packaging_folder}/${name}.gz
        COMMAND gzip -9 --no-name --force --keep ${packaging_folder}/${name}
        DEPENDS ${packaging_folder}/${name}
        COMMENT "Compressing ${name}")
    list(APPEND compressed ${packaging_folder}/${name}.gz)
endforeach()
add_custom_target(nevaro_packaging_files ALL DEPENDS ${compressed})
install(FILES ${packaging_folder}/nevaro.1.gz ${packaging_folder}/nevaro-server.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${packaging_folder}/changelog.gz resources/debian/copyright docs/server.md
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/nevaro)

# Debian's systemd looks for the units of packages in /lib; the package's scripts make the service's user.
install(FILES resources/systemd/nevaro-server.service DESTINATION /lib/systemd/system)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME nevaro)
set(CPACK_PACKAGE_VENDOR Nevaro)
set(CPACK_PACKAGE_CONTACT "${NEVARO_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "online meetings with screen sharing")
# Lines of the extended description, each under 80 characters as Debian wants them.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Nevaro is a desktop client for online meetings. One participant shares a"
    "screen and the others join with a nine-digit key or a link; they chat, send"
    "files, draw on the shared screen, talk in a voice conference, and hand over"
    "remote control or the presenter role."
    "."
    "The package also holds nevaro-server, the server that the clients talk to,"
    "with a systemd service that the package installs but does not enable.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION net)
# The programs go stripped; scripts/package.sh keeps their debug symbols beside the package.
set(CPACK_STRIP_FILES ON)
# The libraries that the programs link come from the dependencies of their shared objects. The voice library and its
# sound back end travel inside the client as resources and the database driver is a plug-in, so those are named here;
# the sound server is used when one runs and is only recommended. The scripts make the service's user with adduser.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "adduser, libpulse0, libspeex1, libspeexdsp1, libopus0, libqt6sql6-sqlite")
# Qt's own dialogs speak the interface language when the system has Qt's translations.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "pulseaudio | pipewire-pulse, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
    ${PROJECT_SOURCE_DIR}/resources/debian/postinst ${PROJECT_SOURCE_DIR}/resources/debian/prerm
    ${PROJECT_SOURCE_DIR}/resources/debian/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
