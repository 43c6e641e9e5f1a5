# Draws every graphviz source in a folder as SVG and checks that each drawing
# is byte for byte the committed one beside its source.
# -DDOT=<graphviz dot> -DFOLDER=<folder of .dot and .svg> -DOUTPUT=<scratch dir>
# dot sizes each box by the text as the font found measures it: the sources
# name DejaVu Sans, which setup.sh installs, so that no substitute font that a
# machine happens to have moves them.
if(NOT DOT)
  message(FATAL_ERROR "graphviz's dot was not found when the build was configured (Debian package graphviz)")
endif()
file(REMOVE_RECURSE ${OUTPUT})
file(MAKE_DIRECTORY ${OUTPUT})
file(GLOB sources RELATIVE ${FOLDER} ${FOLDER}/*.dot)
if(NOT sources)
  message(FATAL_ERROR "no .dot file in ${FOLDER}")
endif()
foreach(source ${sources})
  string(REGEX REPLACE "\\.dot$" ".svg" picture ${source})
  execute_process(COMMAND ${DOT} -Tsvg ${FOLDER}/${source} -o ${OUTPUT}/${picture} RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "dot failed on ${source}: ${result}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT}/${picture} ${FOLDER}/${picture}
                  RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "${picture} is not what dot draws of ${source}: dot -Tsvg ${source} -o ${picture} in ${FOLDER}")
  endif()
endforeach()
list(LENGTH sources count)
message(STATUS "${count} pictures match their sources")
