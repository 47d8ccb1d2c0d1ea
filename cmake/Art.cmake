# The SVG art of the programs (toolbar pictures, program icons). With Qt Svg the SVG files
# go into the resources and are drawn at run time. Without it (the Windows build) the host
# draws each at the sizes the programs ask for, with the programs' own renderer, and the
# resources hold those PNGs: <file>.svg.<W>x<H>.<crisp|smooth>.png.

if(NOT TARGET Qt6::Svg)
  include(ExternalProject)
  set(LABS_ART_TOOL "${CMAKE_BINARY_DIR}/host-art/labs_art_tool")
  ExternalProject_Add(labs_host_art
    SOURCE_DIR "${CMAKE_CURRENT_LIST_DIR}/host-art"
    BINARY_DIR "${CMAKE_BINARY_DIR}/host-art"
    CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release "-DLABS_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
               -DCMAKE_TOOLCHAIN_FILE= -DCMAKE_CXX_COMPILER=c++
    INSTALL_COMMAND ""
    BUILD_BYPRODUCTS "${LABS_ART_TOOL}"
    BUILD_ALWAYS OFF)
endif()

# The sizes drawn for a build without Qt Svg: the toolbars' buttons (16 x 16, 15 x 16,
# 16 x 15) crisp, and twice and three times that smooth for dense screens; the program
# icons at the sizes SvgIcon gives a window, crisp below 48.
set(LABS_ART_TOOLBAR_SIZES 16x16:crisp 15x16:crisp 16x15:crisp
  32x32:smooth 30x32:smooth 32x30:smooth 48x48:smooth 45x48:smooth 48x45:smooth)
set(LABS_ART_ICON_SIZES 16x16:crisp 24x24:crisp 32x32:crisp
  48x48:smooth 64x64:smooth 128x128:smooth 256x256:smooth)

# labs_add_art(target resource-name PREFIX prefix BASE folder FILES file.svg...): files
# under an icons/ folder are program icons, the others toolbar pictures.
function(labs_add_art target name)
  cmake_parse_arguments(ART "" "PREFIX;BASE" "FILES" ${ARGN})
  if(TARGET Qt6::Svg)
    qt_add_resources(${target} ${name} PREFIX ${ART_PREFIX} BASE ${ART_BASE} FILES ${ART_FILES})
    return()
  endif()
  get_filename_component(base "${ART_BASE}" ABSOLUTE)
  set(drawn_base "${CMAKE_CURRENT_BINARY_DIR}/${name}")
  set(drawn)
  foreach(file IN LISTS ART_FILES)
    get_filename_component(svg "${file}" ABSOLUTE)
    file(RELATIVE_PATH rel "${base}" "${svg}")
    if(rel MATCHES "(^|/)icons/")
      set(sizes ${LABS_ART_ICON_SIZES})
    else()
      set(sizes ${LABS_ART_TOOLBAR_SIZES})
    endif()
    set(prefix "${drawn_base}/${rel}")
    set(outputs)
    foreach(size IN LISTS sizes)
      string(REPLACE ":" "." suffix "${size}")
      list(APPEND outputs "${prefix}.${suffix}.png")
    endforeach()
    get_filename_component(folder "${prefix}" DIRECTORY)
    add_custom_command(OUTPUT ${outputs}
      COMMAND "${CMAKE_COMMAND}" -E make_directory "${folder}"
      COMMAND "${LABS_ART_TOOL}" pngs "${svg}" "${prefix}" ${sizes}
      DEPENDS "${svg}" labs_host_art
      VERBATIM)
    list(APPEND drawn ${outputs})
  endforeach()
  qt_add_resources(${target} ${name} PREFIX ${ART_PREFIX} BASE "${drawn_base}" FILES ${drawn})
endfunction()
