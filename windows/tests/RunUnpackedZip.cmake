# cmake -DZIP=zip -DFOLDER=folder -DTEST=first_frame_test -DWINE=loader -P RunUnpackedZip.cmake:
# unpacks ZIP into a fresh FOLDER and runs TEST against the programs there.
if(NOT EXISTS "${TEST}")
  message(FATAL_ERROR "no ${TEST}: configure with -DKELVARA_HOST_BUILD_DIR=<the Linux build>, built")
endif()
file(REMOVE_RECURSE "${FOLDER}")
file(MAKE_DIRECTORY "${FOLDER}")
file(ARCHIVE_EXTRACT INPUT "${ZIP}" DESTINATION "${FOLDER}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env "KELVARA_WINDOWS_PROGRAMS=${FOLDER}" "KELVARA_PROGRAM_TREE=${FOLDER}"
                        "KELVARA_WINE=${WINE}" "${TEST}"
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the programs unpacked in ${FOLDER} failed their first-frame test (${result})")
endif()
