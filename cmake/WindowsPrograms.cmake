# The Windows build of the programs: window programs in the GUI subsystem, each with an
# icon and a version resource; the install tree. Their runtime: WindowsRuntime.cmake.

set(LABS_PUBLISHER "Parallel Systems Laboratory")
# program, the art of its icon, its description
set(labs_windows_programs
  tovel "${PROJECT_SOURCE_DIR}/labshell/res/icons/tovel.svg" "Лабораторная работа №1"
  tovel2 "${PROJECT_SOURCE_DIR}/labshell/res/icons/tovel2.svg" "Лабораторная работа №2"
  tovel3 "${PROJECT_SOURCE_DIR}/labshell/res/icons/tovel3.svg" "Лабораторная работа №3"
  morvek2 "${PROJECT_SOURCE_DIR}/morvek2/res/icons/morvek2.svg" "Распознавание объектов на кадре"
  Ludra1 "${PROJECT_SOURCE_DIR}/labshell/res/icons/tovel.svg" "Демонстрация к лабораторной работе №1"
  Ludra2 "${PROJECT_SOURCE_DIR}/labshell/res/icons/tovel2.svg" "Демонстрация к лабораторной работе №2"
  Ludra3 "${PROJECT_SOURCE_DIR}/labshell/res/icons/tovel3.svg" "Демонстрация к лабораторной работе №3"
  morvek2-find "${PROJECT_SOURCE_DIR}/morvek2/res/icons/morvek2.svg" "Поиск объектов на кадре")
set(labs_console_programs morvek2-find)

set(V1 ${PROJECT_VERSION_MAJOR})
set(V2 ${PROJECT_VERSION_MINOR})
set(V3 0)
if(PROJECT_VERSION_PATCH)
  set(V3 ${PROJECT_VERSION_PATCH})
endif()
set(VERSION ${PROJECT_VERSION})
set(PUBLISHER "${LABS_PUBLISHER}")
set(icon_dir "${CMAKE_BINARY_DIR}/windows/icons")
set(icons)
while(labs_windows_programs)
  list(POP_FRONT labs_windows_programs PROGRAM svg DESCRIPTION)
  if(NOT TARGET ${PROGRAM})
    continue()
  endif()
  if(NOT PROGRAM IN_LIST labs_console_programs)
    set_target_properties(${PROGRAM} PROPERTIES WIN32_EXECUTABLE ON)
  endif()
  get_filename_component(art "${svg}" NAME_WE)
  set(ICON "${icon_dir}/${art}.ico")
  if(NOT ICON IN_LIST icons)
    add_custom_command(OUTPUT "${ICON}"
      COMMAND "${CMAKE_COMMAND}" -E make_directory "${icon_dir}"
      COMMAND "${LABS_ART_TOOL}" ico "${svg}" "${ICON}"
      DEPENDS "${svg}" labs_host_art
      VERBATIM)
    list(APPEND icons "${ICON}")
  endif()
  set(rc "${CMAKE_BINARY_DIR}/windows/${PROGRAM}.rc")
  configure_file("${CMAKE_CURRENT_LIST_DIR}/windows/version.rc.in" "${rc}" @ONLY)
  target_sources(${PROGRAM} PRIVATE "${rc}")
  set_source_files_properties("${rc}" TARGET_DIRECTORY ${PROGRAM} PROPERTIES OBJECT_DEPENDS "${ICON}")
  add_dependencies(${PROGRAM} labs_windows_icons)
endwhile()
add_custom_target(labs_windows_icons DEPENDS ${icons})

# The installed tree: the programs at its top (CMAKE_INSTALL_BINDIR is "."), the same
# runtime beside them, the examples in examples/.
set(labs_programs tovel tovel2 tovel3 morvek2 morvek2-find)
foreach(program IN LISTS labs_programs)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION .)
  endif()
endforeach()
install(DIRECTORY "${PROJECT_SOURCE_DIR}/examples/" DESTINATION examples)
install(FILES "${PROJECT_SOURCE_DIR}/README.md" DESTINATION .)
