# Cross-builds the modules without Qt for 64-bit Windows with Debian's mingw-w64; tests
# run under wine.
include("${CMAKE_CURRENT_LIST_DIR}/mingw-w64-shared.cmake")
# One self-contained .exe each: no mingw runtime DLLs to find at run time.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
