# What `cmake --install` puts under the prefix, and the Debian package CPack
# makes of it (scripts/package.sh). Each program reads its files relative to
# its working directory, so they are installed laid out as in the repository:
#   share/kelvara/<program>/, include/shader/, model/   what the programs read
#   lib/kelvara/<program>                                the binaries
#   bin/kelvara-<program>                                a launcher that starts the
#                                                        binary in its folder
#   share/applications/, share/icons/hicolor/128x128/apps/   desktop entries, icons
#   share/man/man6/kelvara-<program>.6.gz               a manual page from its manifest
#   share/doc/kelvara/                                   the licence and notices
include(GNUInstallDirs)

set(KELVARA_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/kelvara)
set(KELVARA_INSTALL_BINARYDIR lib/kelvara)
set(KELVARA_INSTALL_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/kelvara)
set(icon_size 128)
set(packaging_dir ${PROJECT_SOURCE_DIR}/packaging)
set(packaging_build_dir ${PROJECT_BINARY_DIR}/packaging)

# A program's icon: the centred square of its picture, <program>/pictures/<program>.png.
add_executable(make_icon ${packaging_dir}/make_icon.cpp)
target_link_libraries(make_icon PRIVATE PkgConfig::STB)
kelvara_target(make_icon)

# The path from the launchers' folder to a folder of the prefix.
function(path_from_bindir folder result)
  file(RELATIVE_PATH path /prefix/${CMAKE_INSTALL_BINDIR} /prefix/${folder})
  set(${result} ${path} PARENT_SCOPE)
endfunction()

set(installed_paths)
set(icons)
foreach(program IN LISTS KELVARA_PROGRAMS)
  set(launcher kelvara-${program})
  install(TARGETS ${program} RUNTIME DESTINATION ${KELVARA_INSTALL_BINARYDIR})
  # The program's working directory, even when it reads nothing from it.
  install(DIRECTORY DESTINATION ${KELVARA_INSTALL_DATADIR}/${program})
  get_target_property(files ${program} KELVARA_FILES)
  list(APPEND installed_paths ${files})

  set(PROGRAM ${program})
  path_from_bindir(${KELVARA_INSTALL_DATADIR}/${program} PROGRAM_FOLDER)
  path_from_bindir(${KELVARA_INSTALL_BINARYDIR}/${program} PROGRAM_BINARY)
  configure_file(${packaging_dir}/launcher.sh.in ${packaging_build_dir}/${launcher} @ONLY)
  install(PROGRAMS ${packaging_build_dir}/${launcher} DESTINATION ${CMAKE_INSTALL_BINDIR})

  set(LAUNCHER ${launcher})
  get_target_property(DESKTOP_NAME ${program} KELVARA_DESKTOP_NAME)
  get_target_property(DESKTOP_COMMENT ${program} KELVARA_DESKTOP_COMMENT)
  if(NOT DESKTOP_NAME OR NOT DESKTOP_COMMENT)
    message(FATAL_ERROR "${program}: set its KELVARA_DESKTOP_NAME and KELVARA_DESKTOP_COMMENT, its menu entry's name and comment")
  endif()
  configure_file(${packaging_dir}/program.desktop.in ${packaging_build_dir}/${launcher}.desktop @ONLY)
  install(FILES ${packaging_build_dir}/${launcher}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

  set(picture ${PROJECT_SOURCE_DIR}/${program}/pictures/${program}.png)
  set(icon ${packaging_build_dir}/icons/${launcher}.png)
  add_custom_command(OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${packaging_build_dir}/icons
    COMMAND make_icon ${picture} ${icon} ${icon_size}
    DEPENDS make_icon ${picture}
    VERBATIM)
  list(APPEND icons ${icon})
endforeach()
add_custom_target(icons ALL DEPENDS ${icons})

# Each launcher's manual page, from its program's manifest: what it is and
# its keys, a paragraph for each group.
find_program(KELVARA_GZIP gzip REQUIRED)
# text with the characters that roff reads as its own escaped.
function(kelvara_roff_text text result)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  set(${result} "${text}" PARENT_SCOPE)
endfunction()
set(manuals)
foreach(program IN LISTS KELVARA_PROGRAMS)
  kelvara_read_manifest(${program} manifest)
  set(PROGRAM ${program})
  string(TOUPPER ${program} PROGRAM_UPPER)
  kelvara_roff_text("${manifest_ABOUT}" ABOUT)
  set(KEYS "")
  set(group_shown "")
  foreach(key IN LISTS manifest_KEYS)
    string(REPLACE "|" ";" fields "${key}")
    list(GET fields 0 group)
    list(GET fields 2 label)
    list(GET fields 3 action)
    kelvara_roff_text("${action}" action)
    if(NOT group STREQUAL group_shown)
      string(APPEND KEYS ".SS ${group}\n")
      set(group_shown "${group}")
    endif()
    string(APPEND KEYS ".TP\n.B ${label}\n${action}\n")
  endforeach()
  set(SEE_ALSO "")
  foreach(other IN LISTS KELVARA_PROGRAMS)
    if(NOT other STREQUAL program)
      if(SEE_ALSO)
        string(APPEND SEE_ALSO ",\n")
      endif()
      string(APPEND SEE_ALSO ".BR kelvara-${other} (6)")
    endif()
  endforeach()
  set(manual ${packaging_build_dir}/kelvara-${program}.6)
  configure_file(${packaging_dir}/manual.6.in ${manual} @ONLY)
  add_custom_command(OUTPUT ${manual}.gz
    COMMAND ${KELVARA_GZIP} -9n --keep --force ${manual}
    DEPENDS ${manual}
    VERBATIM)
  list(APPEND manuals ${manual}.gz)
endforeach()
add_custom_target(manuals ALL DEPENDS ${manuals})
install(FILES ${manuals} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${icons} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${icon_size}x${icon_size}/apps)

# What the programs read, each path once.
list(REMOVE_DUPLICATES installed_paths)
foreach(path IN LISTS installed_paths)
  get_filename_component(folder ${KELVARA_INSTALL_DATADIR}/${path} DIRECTORY)
  if(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/${path})
    install(DIRECTORY ${PROJECT_SOURCE_DIR}/${path} DESTINATION ${folder})
  else()
    install(FILES ${PROJECT_SOURCE_DIR}/${path} DESTINATION ${folder})
  endif()
endforeach()

install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/THIRD-PARTY-NOTICES.txt
  DESTINATION ${KELVARA_INSTALL_DOCDIR})

# The Debian package: what Debian asks of every package beside the above (the
# copyright file and the gzipped changelog), in a component of its own that a
# plain `cmake --install` leaves out.
configure_file(${packaging_dir}/changelog.in ${packaging_build_dir}/changelog @ONLY)
set(changelog_gz ${packaging_build_dir}/changelog.gz)
add_custom_command(OUTPUT ${changelog_gz}
  COMMAND ${KELVARA_GZIP} -9n --keep --force ${packaging_build_dir}/changelog
  DEPENDS ${packaging_build_dir}/changelog
  VERBATIM)
add_custom_target(debian_changelog ALL DEPENDS ${changelog_gz})
install(FILES ${changelog_gz} DESTINATION ${KELVARA_INSTALL_DOCDIR} COMPONENT debian EXCLUDE_FROM_ALL)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${KELVARA_INSTALL_DOCDIR} RENAME copyright
  COMPONENT debian EXCLUDE_FROM_ALL)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kelvara)
set(CPACK_PACKAGE_VENDOR "The Kelvara authors")
set(CPACK_PACKAGE_CONTACT "The Kelvara authors <kelvara@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "small interactive OpenGL 3.3 programs for learning")
set(CPACK_PACKAGE_DESCRIPTION "Two programs built from one small framework, for learning, teaching and
tinkering with real-time graphics: boxview shows ten textured crates
through a fly camera; catwalk shows a cat of thirteen rigid parts on grass,
whose joints swing under held keys and which walks in an automatic gait.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Everything, then the Debian component.
set(CPACK_INSTALL_CMAKE_PROJECTS "${PROJECT_BINARY_DIR};${PROJECT_NAME};ALL;/" "${PROJECT_BINARY_DIR};${PROJECT_NAME};debian;/")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
