# What the Windows build loads at run time, copied beside the programs (bin/) and the
# tests (tests/) in the build tree and installed beside the programs: the Qt DLLs and
# plugins, the mingw runtime, Qt's Russian translations and the font files that platform
# registers (fonts/). Every test depends on it (labs_add_test).

get_target_property(qt_core_dll Qt6::Core IMPORTED_LOCATION_RELEASE)
get_filename_component(qt_bin "${qt_core_dll}" DIRECTORY)
get_filename_component(qt_prefix "${qt_bin}" DIRECTORY)
execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -print-file-name=libstdc++-6.dll
  OUTPUT_VARIABLE libstdcxx OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -print-file-name=libgcc_s_seh-1.dll
  OUTPUT_VARIABLE libgcc OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -print-file-name=libwinpthread-1.dll
  OUTPUT_VARIABLE winpthread OUTPUT_STRIP_TRAILING_WHITESPACE)
set(labs_runtime_dlls
  "${qt_bin}/Qt6Core.dll" "${qt_bin}/Qt6Gui.dll" "${qt_bin}/Qt6Widgets.dll"
  "${libstdcxx}" "${libgcc}" "${winpthread}")
set(labs_runtime_plugins
  platforms/qwindows.dll platforms/qoffscreen.dll platforms/qminimal.dll
  styles/qwindowsvistastyle.dll)
set(LABS_QT_TRANSLATIONS_DIR "/usr/share/qt6/translations" CACHE PATH
  "Qt's translations (qt6-translations-l10n); the .qm files are the same on every system")
set(labs_runtime_translations "${LABS_QT_TRANSLATIONS_DIR}/qtbase_ru.qm")
set(LABS_FONT_DIRS "/usr/share/fonts/truetype/liberation2;/usr/share/fonts/truetype/dejavu" CACHE STRING
  "Where the Liberation and DejaVu font files shipped with the Windows build are")
set(labs_runtime_fonts)
foreach(face LiberationSans-Regular LiberationSans-Bold LiberationSans-Italic LiberationSans-BoldItalic
    LiberationSerif-Regular LiberationSerif-Bold LiberationSerif-Italic LiberationSerif-BoldItalic
    LiberationMono-Regular LiberationMono-Bold DejaVuSans DejaVuSans-Bold DejaVuSerif DejaVuSerif-Bold)
  find_file(font_${face} ${face}.ttf PATHS ${LABS_FONT_DIRS} NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
  if(NOT font_${face})
    message(FATAL_ERROR "No ${face}.ttf in ${LABS_FONT_DIRS} (scripts/setup installs the fonts)")
  endif()
  list(APPEND labs_runtime_fonts "${font_${face}}")
endforeach()
foreach(file IN LISTS labs_runtime_dlls labs_runtime_translations)
  if(NOT EXISTS "${file}")
    message(FATAL_ERROR "The Windows build needs ${file}")
  endif()
endforeach()
# Qt looks for its plugins and translations where this says, beside the program. The
# Windows platform draws text with FreeType, as Linux and the offscreen platform do, so
# the drawings' text is the same pixels there (GDI's rasterizer hints it otherwise).
set(qt_conf "${CMAKE_BINARY_DIR}/windows/qt.conf")
file(WRITE "${qt_conf}" "[Paths]\nPrefix = .\nPlugins = .\nTranslations = translations\n\n"
                        "[Platforms]\nWindowsArguments = fontengine=freetype\n")

# labs_deploy_runtime(folder [dll...]): the runtime, and the DLLs named, copied into a
# folder of the build tree.
function(labs_deploy_runtime folder)
  set(dlls ${labs_runtime_dlls} ${ARGN})
  set(commands COMMAND "${CMAKE_COMMAND}" -E make_directory "${folder}/platforms" "${folder}/styles"
                       "${folder}/translations" "${folder}/fonts"
               COMMAND "${CMAKE_COMMAND}" -E copy_if_different ${dlls} "${qt_conf}" "${folder}"
               COMMAND "${CMAKE_COMMAND}" -E copy_if_different ${labs_runtime_translations} "${folder}/translations"
               COMMAND "${CMAKE_COMMAND}" -E copy_if_different ${labs_runtime_fonts} "${folder}/fonts")
  foreach(plugin IN LISTS labs_runtime_plugins)
    get_filename_component(kind "${plugin}" DIRECTORY)
    list(APPEND commands COMMAND "${CMAKE_COMMAND}" -E copy_if_different "${qt_prefix}/plugins/${plugin}" "${folder}/${kind}")
  endforeach()
  string(MAKE_C_IDENTIFIER "${folder}" id)
  set(stamp "${CMAKE_BINARY_DIR}/windows/${id}.stamp")
  add_custom_command(OUTPUT "${stamp}" ${commands}
    COMMAND "${CMAKE_COMMAND}" -E touch "${stamp}"
    DEPENDS ${dlls} ${labs_runtime_translations} ${labs_runtime_fonts} "${qt_conf}"
    VERBATIM)
  list(APPEND LABS_RUNTIME_STAMPS "${stamp}")
  set(LABS_RUNTIME_STAMPS ${LABS_RUNTIME_STAMPS} PARENT_SCOPE)
endfunction()
labs_deploy_runtime("${CMAKE_BINARY_DIR}/bin")
if(LABS_BUILD_TESTS)
  labs_deploy_runtime("${CMAKE_BINARY_DIR}/tests" "${qt_bin}/Qt6Test.dll")
endif()
add_custom_target(labs_windows_runtime ALL DEPENDS ${LABS_RUNTIME_STAMPS})


install(FILES ${labs_runtime_dlls} "${qt_conf}" DESTINATION .)
foreach(plugin IN LISTS labs_runtime_plugins)
  get_filename_component(kind "${plugin}" DIRECTORY)
  install(FILES "${qt_prefix}/plugins/${plugin}" DESTINATION ${kind})
endforeach()
install(FILES ${labs_runtime_translations} DESTINATION translations)
install(FILES ${labs_runtime_fonts} DESTINATION fonts)
