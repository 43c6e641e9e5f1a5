# The programs, as programs.txt lists them: KELVARA_PROGRAMS.
file(STRINGS ${PROJECT_SOURCE_DIR}/programs.txt KELVARA_PROGRAMS REGEX "^[a-z]")
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/programs.txt)

# kelvara_program_main(target program libraries...): the executable target
# runs the program: the shared main (framework/ProgramMain.cpp) starts the
# entry <program>Entry, which <program>/Program.cpp declares in one of the
# libraries it links.
function(kelvara_program_main target program)
  target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/framework/ProgramMain.cpp)
  target_compile_definitions(${target} PRIVATE PROGRAM_ENTRY=${program}Entry)
  target_link_libraries(${target} PRIVATE ${ARGN})
endfunction()

# The libraries a program's executable links: its scene and its entry.
function(kelvara_program_libraries program result)
  get_target_property(libraries ${program} LINK_LIBRARIES)
  set(${result} ${libraries} PARENT_SCOPE)
endfunction()

# Gives a tool's target the table of every program of the list
# (framework/ProgramTable.h), linking each one's libraries.
function(kelvara_link_program_table target)
  set(declarations "")
  set(entries "")
  foreach(program IN LISTS KELVARA_PROGRAMS)
    string(APPEND declarations "extern const ProgramEntry ${program}Entry;\n")
    string(APPEND entries "        &${program}Entry,\n")
    kelvara_program_libraries(${program} libraries)
    target_link_libraries(${target} PRIVATE ${libraries})
  endforeach()
  set(table ${CMAKE_CURRENT_BINARY_DIR}/${target}_programs/ProgramTable.cpp)
  configure_file(${PROJECT_SOURCE_DIR}/framework/ProgramTable.cpp.in ${table} @ONLY)
  target_sources(${target} PRIVATE ${table})
endfunction()

# Every manifest is read once here, so that a broken one stops the configure
# on every platform; a changed one configures again.
include(${CMAKE_CURRENT_LIST_DIR}/Manifest.cmake)
foreach(program IN LISTS KELVARA_PROGRAMS)
  if(EXISTS ${PROJECT_SOURCE_DIR}/${program}/manifest.txt)
    set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${program}/manifest.txt)
  endif()
  kelvara_read_manifest(${program} manifest)
endforeach()
