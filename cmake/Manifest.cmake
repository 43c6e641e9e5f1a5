# kelvara_read_manifest(program prefix): the statements of <program>/manifest.txt
# (one a line, fields parted by " | ", "#" lines and blank ones left out):
#   <prefix>_ABOUT     what the program is, in one line
#   <prefix>_KEYS      one "group|code|label|action" each, in the order shown
#   <prefix>_GOLDENS   one "timeline|frame" each, the frame a number
#   <prefix>_PICTURES  one "timeline|kind arguments" each
#   <prefix>_NOTES     sentences that the Windows note adds after the keys
# ABOUT may hold a ";"; the fields of the lists may not. An unknown statement
# or a wrong number of fields stops the configure; a program without a
# manifest has none of them.
function(kelvara_read_manifest program prefix)
  set(manifest ${PROJECT_SOURCE_DIR}/${program}/manifest.txt)
  set(about "")
  set(keys "")
  set(goldens "")
  set(pictures "")
  set(notes "")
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
      elseif(statement STREQUAL "golden" AND count EQUAL 3 AND values MATCHES "[|][0-9]+$")
        list(APPEND goldens "${values}")
      elseif(statement STREQUAL "picture" AND count EQUAL 3)
        list(APPEND pictures "${values}")
      elseif(statement STREQUAL "note" AND count EQUAL 2)
        list(APPEND notes "${values}")
      else()
        message(FATAL_ERROR "${manifest}:${number}: not a statement of a manifest: ${line}")
      endif()
    endforeach()
  endif()
  set(${prefix}_ABOUT "${about}" PARENT_SCOPE)
  set(${prefix}_KEYS "${keys}" PARENT_SCOPE)
  set(${prefix}_GOLDENS "${goldens}" PARENT_SCOPE)
  set(${prefix}_PICTURES "${pictures}" PARENT_SCOPE)
  set(${prefix}_NOTES "${notes}" PARENT_SCOPE)
endfunction()

