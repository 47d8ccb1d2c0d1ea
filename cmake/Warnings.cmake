# Project-wide warning flags, applied per target by labs_target_defaults().
function(labs_target_defaults target)
  # An overrider without `override` is a warning: a base signature that changes must not
  # leave a silent new virtual behind.
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wsuggest-override)
  # g++ 12 reports -Wrestrict falsely inside std::string when optimising (a string literal
  # plus a temporary string); later releases fixed it.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
     AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  if(LABS_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
