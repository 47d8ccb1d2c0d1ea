if(CMAKE_CROSSCOMPILING)
  # No GoogleTest is packaged for the target: build it from Debian's googletest sources,
  # which define the GTest:: targets themselves.
  set(LABS_GTEST_SOURCE_DIR "/usr/src/googletest" CACHE PATH "GoogleTest sources for a cross build")
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory("${LABS_GTEST_SOURCE_DIR}" "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL)
else()
  find_package(GTest REQUIRED)
endif()
include(GoogleTest)

# labs_add_test(NAME name SOURCES ... LIBS ... [QT])
# QT tests link the shared test main that starts a QApplication offscreen.
function(labs_add_test)
  cmake_parse_arguments(T "QT" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  labs_target_defaults(${T_NAME})
  # Apart from the programs: a launcher looks next to its program first, so a test
  # beside the real demonstration programs would start them instead of its stand-in.
  set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
  if(T_QT)
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} labs_qt_test_main GTest::gtest GTest::gmock)
  else()
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest_main GTest::gmock)
  endif()
  if(WIN32 AND LABS_BUILD_GUI)
    # The runtime DLLs beside it before the build lists its tests (WindowsRuntime.cmake).
    add_dependencies(${T_NAME} labs_windows_runtime)
  endif()
  target_compile_definitions(${T_NAME} PRIVATE
    LABS_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    LABS_TESTDATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data")
  gtest_discover_tests(${T_NAME}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
endfunction()

# labs_add_smoke_test(program expected-line...): starts the real program offscreen (its
# smoke probe reports its windows and exits) and checks that it said every expected line.
function(labs_add_smoke_test program)
  # A cross-built program runs under the emulator (wine).
  set(emulator)
  if(CMAKE_CROSSCOMPILING_EMULATOR)
    set(emulator --emulator ${CMAKE_CROSSCOMPILING_EMULATOR})
  endif()
  add_test(NAME ${program}_smoke
    COMMAND bash "${PROJECT_SOURCE_DIR}/labshell/tests/run_smoke.sh" ${emulator} "$<TARGET_FILE:${program}>" ${ARGN})
  set_tests_properties(${program}_smoke PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LABS_SMOKE_TEST=1" TIMEOUT 60)
endfunction()
