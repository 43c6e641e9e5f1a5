# Runs an asset generator into a fresh folder and checks that every file it
# writes is byte for byte the committed one.
# -DGENERATOR=<program> -DOUTPUT=<scratch dir> -DCOMMITTED=<committed dir>
file(REMOVE_RECURSE ${OUTPUT})
file(MAKE_DIRECTORY ${OUTPUT})
execute_process(COMMAND ${GENERATOR} ${OUTPUT} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${GENERATOR} failed: ${result}")
endif()
file(GLOB_RECURSE generated RELATIVE ${OUTPUT} ${OUTPUT}/*)
if(NOT generated)
  message(FATAL_ERROR "${GENERATOR} wrote nothing")
endif()
foreach(name ${generated})
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT}/${name} ${COMMITTED}/${name}
                  RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "${name}: the generator's output differs from ${COMMITTED}/${name}")
  endif()
endforeach()
list(LENGTH generated count)
message(STATUS "${count} generated files match the committed ones")
