# Settings for our own targets (not for generated or third-party code):
# warnings on, and in the checked build the executables keep their shared
# libraries loaded until exit (see KeepLibrariesLoaded.c) and carry their
# sanitizer defaults (see SanitizerDefaults.c).
function(kelvara_target target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  get_target_property(type ${target} TYPE)
  if(KELVARA_CHECKED AND type STREQUAL "EXECUTABLE")
    target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/KeepLibrariesLoaded.c
                                     ${PROJECT_SOURCE_DIR}/cmake/SanitizerDefaults.c)
  endif()
endfunction()
