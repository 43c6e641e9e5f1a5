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

# kelvara_read_manifest(program prefix): the statements of <program>/manifest.txt
# (one a line, fields parted by " | ", "#" lines and blank ones left out):
#   <prefix>_ABOUT     what the program is, in one line
#   <prefix>_KEYS      one "group|code|label|action" each, in the order shown
#   <prefix>_GOLDENS   one "timeline|frame" each
#   <prefix>_PICTURES  one "timeline|kind arguments" each
# ABOUT may hold a ";"; the fields of the lists may not. An unknown statement
# or a wrong number of fields stops the configure.
function(kelvara_read_manifest program prefix)
  set(manifest ${PROJECT_SOURCE_DIR}/${program}/manifest.txt)
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${manifest})
  set(about "")
  set(keys "")
  set(goldens "")
  set(pictures "")
  if(EXISTS ${manifest})
    file(READ ${manifest} text)
    # One list element a line; a ";" in a line stands as another character
    # until the line is parsed.
    string(ASCII 1 semicolon)
    string(REPLACE ";" "${semicolon}" text "${text}")
    string(REPLACE "\n" ";" lines "${text}")
    set(number 0)
    foreach(line IN LISTS lines)
      math(EXPR number "${number} + 1")
      if(line STREQUAL "" OR line MATCHES "^#")
        continue()
      endif()
      string(REPLACE " | " "|" fields "${line}")
      string(REGEX MATCHALL "[^|]+" fields "${fields}")
      list(GET fields 0 statement)
      list(LENGTH fields count)
      list(SUBLIST fields 1 -1 values)
      list(JOIN values "|" values)
      if(statement STREQUAL "about" AND count EQUAL 2)
        string(REPLACE "${semicolon}" ";" about "${values}")
      elseif(statement STREQUAL "key" AND count EQUAL 5)
        list(APPEND keys "${values}")
      elseif(statement STREQUAL "golden" AND count EQUAL 3)
        list(APPEND goldens "${values}")
      elseif(statement STREQUAL "picture" AND count EQUAL 3)
        list(APPEND pictures "${values}")
      else()
        message(FATAL_ERROR "${manifest}:${number}: not a statement of a manifest: ${line}")
      endif()
    endforeach()
  endif()
  set(${prefix}_ABOUT "${about}" PARENT_SCOPE)
  set(${prefix}_KEYS "${keys}" PARENT_SCOPE)
  set(${prefix}_GOLDENS "${goldens}" PARENT_SCOPE)
  set(${prefix}_PICTURES "${pictures}" PARENT_SCOPE)
endfunction()

# Every manifest is read once here, so that a broken one stops the configure
# on every platform.
foreach(program IN LISTS KELVARA_PROGRAMS)
  kelvara_read_manifest(${program} manifest)
endforeach()
