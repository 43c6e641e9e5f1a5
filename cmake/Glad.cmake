# The OpenGL 3.3 core loader, generated into the build tree at configure time by
# Debian's glad generator. --reproducible keeps it from downloading the registry.
find_program(GLAD_GENERATOR glad REQUIRED)

set(GLAD_OUT_DIR ${CMAKE_BINARY_DIR}/glad)
set(GLAD_ARGS --api gl:core=3.3 --extensions GL_KHR_debug --out-path ${GLAD_OUT_DIR} --reproducible --quiet c)
if(KELVARA_CHECKED)
  # Every GL call is followed by glGetError; an error is written to standard
  # error as "GLAD: ERROR <code> in <call>!".
  list(APPEND GLAD_ARGS --debug)
endif()
if(NOT EXISTS ${GLAD_OUT_DIR}/src/gl.c OR NOT "${GLAD_ARGS}" STREQUAL "${KELVARA_GLAD_ARGS_USED}")
  execute_process(COMMAND ${GLAD_GENERATOR} ${GLAD_ARGS}
                  RESULT_VARIABLE glad_result OUTPUT_QUIET ERROR_VARIABLE glad_error)
  if(NOT glad_result EQUAL 0)
    message(FATAL_ERROR "glad failed to generate the GL loader:\n${glad_error}")
  endif()
  set(KELVARA_GLAD_ARGS_USED "${GLAD_ARGS}" CACHE INTERNAL "")
endif()

add_library(glad STATIC ${GLAD_OUT_DIR}/src/gl.c)
target_include_directories(glad SYSTEM PUBLIC ${GLAD_OUT_DIR}/include)
target_link_libraries(glad PUBLIC ${CMAKE_DL_LIBS})
set_target_properties(glad PROPERTIES POSITION_INDEPENDENT_CODE ON)
