# The Debian package, made by `cpack -G DEB` in the release build (scripts/package).
set(labs_maintainer "Seed 6077aaef maintainers <maintainers@users.noreply.c-seed-6077aaef.example>")
set(LABS_PACKAGE_MAINTAINER "${labs_maintainer}"
  CACHE STRING "The Maintainer field of the .deb and of its changelog: the person or list answering for it")
# Build folders configured before kept the old placeholder in their cache.
if(LABS_PACKAGE_MAINTAINER STREQUAL "Parallel Systems Laboratory <parallel-labs@localhost>")
  set_property(CACHE LABS_PACKAGE_MAINTAINER PROPERTY VALUE "${labs_maintainer}")
endif()
if(LABS_PACKAGE_MAINTAINER MATCHES "@(localhost|localdomain)([.>]|$)")
  message(FATAL_ERROR "LABS_PACKAGE_MAINTAINER needs an address that mail can reach: ${LABS_PACKAGE_MAINTAINER}")
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME parallel-labs)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
# The Debian revision: the package is made apart from the sources' release, so its
# changelog is changelog.Debian.
set(LABS_DEBIAN_REVISION 1)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${LABS_DEBIAN_REVISION})
set(CPACK_PACKAGE_VENDOR "Parallel Systems Laboratory")
set(CPACK_PACKAGE_CONTACT "${LABS_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${LABS_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "teaching simulators of cell media for a parallel systems course")
# Lines within 80 columns, as the control file's extended description wants them.
set(CPACK_PACKAGE_DESCRIPTION
"Desktop simulators for a university laboratory course on parallel systems,
each modelling a cell medium of simple processing elements joined by signal
lines:
 - tovel: a reconfigurable search medium finds the minimum and the nearest
   greater number;
 - tovel2: a minimum cover of the columns of a 0/1 matrix;
 - tovel3: an etalon with any-value cells found in a binary frame;
 - morvek2: binary objects found in a frame of up to 1000 x 1000 by a
   two-dimensional associative search;
 - Ludra1, Ludra2, Ludra3: demonstrations for the three laboratory works;
 - morvek2-find: the associative search from the command line.
Sample frames, objects and catalogues come with them. The programs speak
Russian.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What shlibdeps cannot see: the faces every drawing asks for (Liberation) and the
# interface face the programs set (DejaVu Sans, also the fallback for the
# drawings), the platform plugins (X11, Wayland, offscreen) and the Russian texts
# of Qt's own dialogs.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "fonts-liberation2, fonts-dejavu-core, qt6-qpa-plugins, qt6-wayland, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
