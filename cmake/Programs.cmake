# The programs, as programs.txt lists them: KELVARA_PROGRAMS.
file(STRINGS ${PROJECT_SOURCE_DIR}/programs.txt KELVARA_PROGRAMS REGEX "^[a-z]")
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/programs.txt)

# The program's name with a capital first letter: its entry header <Name>.h
# declares run<Name> and the ProgramEntry <name>Entry.
function(kelvara_entry_name program result)
  string(SUBSTRING ${program} 0 1 first)
  string(SUBSTRING ${program} 1 -1 rest)
  string(TOUPPER ${first} first)
  set(${result} ${first}${rest} PARENT_SCOPE)
endfunction()

# The libraries a program's executable links: its scene and its entry function.
function(kelvara_program_libraries program result)
  get_target_property(libraries ${program} LINK_LIBRARIES)
  set(${result} ${libraries} PARENT_SCOPE)
endfunction()

# Gives a tool's target the table of every program of the list
# (framework/ProgramTable.h), linking each one's libraries.
function(kelvara_link_program_table target)
  set(includes "")
  set(entries "")
  foreach(program IN LISTS KELVARA_PROGRAMS)
    kelvara_entry_name(${program} name)
    string(APPEND includes "#include \"${name}.h\"\n")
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
