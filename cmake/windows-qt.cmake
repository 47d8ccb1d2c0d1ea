# The Windows build of the programs: mingw-w64 with its runtime as DLLs, and the Qt for
# Windows that scripts/windows-qt cross-built into its cache (LABS_QT_WINDOWS to use
# another). The host Qt of the same version gives the tools (moc, rcc, uic).
include("${CMAKE_CURRENT_LIST_DIR}/mingw-w64-shared.cmake")
# The environment's too: try_compile projects see no cache variable of ours.
if(NOT LABS_QT_WINDOWS AND DEFINED ENV{LABS_QT_WINDOWS})
  set(LABS_QT_WINDOWS "$ENV{LABS_QT_WINDOWS}")
endif()
if(NOT LABS_QT_WINDOWS)
  execute_process(COMMAND "${CMAKE_CURRENT_LIST_DIR}/../scripts/windows-qt" --path
    OUTPUT_VARIABLE LABS_QT_WINDOWS OUTPUT_STRIP_TRAILING_WHITESPACE)
endif()
if(NOT EXISTS "${LABS_QT_WINDOWS}/lib/cmake/Qt6/qt.toolchain.cmake")
  message(FATAL_ERROR "No Qt for Windows at '${LABS_QT_WINDOWS}': run scripts/windows-qt")
endif()
set(LABS_QT_WINDOWS "${LABS_QT_WINDOWS}" CACHE PATH "Qt for Windows (scripts/windows-qt)")
list(APPEND CMAKE_FIND_ROOT_PATH "${LABS_QT_WINDOWS}")
list(APPEND CMAKE_PREFIX_PATH "${LABS_QT_WINDOWS}")
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
