# Settings for our own targets (not for generated or third-party code):
# warnings on, and in the checked build the executables keep their shared
# libraries loaded until exit (see KeepLibrariesLoaded.c).
function(kelvara_target target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  get_target_property(type ${target} TYPE)
  if(KELVARA_CHECKED AND type STREQUAL "EXECUTABLE")
    target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/KeepLibrariesLoaded.c)
  endif()
endfunction()
