# Debian's hardening in the release build the package is made from: fortified libc
# calls, a stack protector, position-independent executables, and a relocation
# table made read-only after loading (relro) with every symbol bound at start (now).
# Builds from two folders stay byte for byte alike: the source and build folders
# are mapped away wherever the compiler would write them.
if(WIN32)
  return()
endif()
include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(release "$<CONFIG:Release>")
add_compile_options(
  "$<${release}:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2;-fstack-protector-strong;-Wformat;-Werror=format-security>"
  "-ffile-prefix-map=${PROJECT_SOURCE_DIR}=."
  "-ffile-prefix-map=${PROJECT_BINARY_DIR}=build")
add_link_options("$<${release}:LINKER:-z,relro;LINKER:-z,now>")
unset(release)
