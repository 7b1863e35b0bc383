# Fails when a text that the client's sources mark for translation is missing from the translations, or when they
# keep a text that the sources no longer have: either way the translations were not brought up to date
# (`--target update_translations`), and every language would show such a text in English.
# The German file stands for all, which the update keeps in step with it.
# Arguments: LUPDATE (the program), SOURCE (the project's folder), WORK (a folder of the test's own).
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(COPY_FILE ${SOURCE}/resources/languages/orv_de.ts ${WORK}/orv_de.ts)
# The same sources as the translations' own update.
file(GLOB_RECURSE sources ${SOURCE}/src/*.cpp ${SOURCE}/src/*.h ${SOURCE}/src/*.ui)
list(FILTER sources EXCLUDE REGEX "/src/server/")
list(JOIN sources "\n" listed)
file(WRITE ${WORK}/sources.lst "${listed}\n")
execute_process(COMMAND ${LUPDATE} -I ${SOURCE}/src -locations none -no-obsolete @${WORK}/sources.lst
                        -ts ${WORK}/orv_de.ts
    OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed (${status}): ${output}${errors}")
endif()
if(NOT output MATCHES "\\(0 new and [0-9]+ already existing\\)")
    message(FATAL_ERROR "texts of the sources that the translations lack: ${output}")
endif()
if(output MATCHES "Removed [0-9]+ obsolete")
    message(FATAL_ERROR "texts of the translations that the sources no longer have: ${output}")
endif()
message(STATUS "${output}")
