# join-scripts.cmake: the page's scripts as the one file the page loads,
# each whole, in the order given, under a line naming where it comes from.
# Run by the web build:
#   cmake -DPARTS=path|... -DOUTPUTS=path|... -DSOURCE_DIR=dir -DBUILD_DIR=dir -P join-scripts.cmake
# A part the build wrote (under BUILD_DIR) is named by its file name, any
# other by its path in SOURCE_DIR (web/page-keys.js).
string(REPLACE "|" ";" parts "${PARTS}")
string(REPLACE "|" ";" outputs "${OUTPUTS}")
list(GET outputs 0 first_output)
get_filename_component(bundle_name "${first_output}" NAME)
string(CONCAT text "// ${bundle_name}: the page's scripts, joined by the web build (web/join-scripts.cmake)\n"
  "// in the order they run; each begins under a line naming its source.\n")
foreach(part IN LISTS parts)
  string(FIND "${part}" "${BUILD_DIR}/" in_build_dir)
  if(in_build_dir EQUAL 0)
    get_filename_component(name "${part}" NAME)
    set(label "${name} (written by the web build)")
  else()
    file(RELATIVE_PATH label "${SOURCE_DIR}" "${part}")
  endif()
  file(READ "${part}" content)
  string(APPEND text "\n// ---- ${label} ----\n${content}")
endforeach()
foreach(output IN LISTS outputs)
  file(WRITE "${output}" "${text}")
endforeach()
