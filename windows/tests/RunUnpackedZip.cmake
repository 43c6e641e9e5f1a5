# cmake -DZIP=zip -DFOLDER=folder -DTEST=first_frame_test -DWINE=loader -DPROGRAMS=a;b -P RunUnpackedZip.cmake:
# unpacks ZIP into a fresh FOLDER and runs TEST against the programs there,
# twice: started in their own folders, and started in empty folders elsewhere
# (as a shortcut or a terminal would), where they must find their files in
# the folder of their .exe.
if(NOT EXISTS "${TEST}")
  message(FATAL_ERROR "no ${TEST}: configure with -DKELVARA_HOST_BUILD_DIR=<the Linux build>, built")
endif()
file(REMOVE_RECURSE "${FOLDER}")
file(MAKE_DIRECTORY "${FOLDER}")
file(ARCHIVE_EXTRACT INPUT "${ZIP}" DESTINATION "${FOLDER}")
set(elsewhere "${FOLDER}/elsewhere")
foreach(program IN LISTS PROGRAMS)
  file(MAKE_DIRECTORY "${elsewhere}/${program}")
endforeach()
foreach(tree "${FOLDER}/kelvara" "${elsewhere}")
  execute_process(COMMAND ${CMAKE_COMMAND} -E env "KELVARA_WINDOWS_PROGRAMS=${FOLDER}/kelvara" "KELVARA_PROGRAM_TREE=${tree}"
                          "KELVARA_WINE=${WINE}" "${TEST}"
                  RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "the programs unpacked in ${FOLDER}/kelvara, started in ${tree}, failed their first-frame test (${result})")
  endif()
endforeach()
