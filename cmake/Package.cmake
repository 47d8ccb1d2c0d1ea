# The Debian package, made by `cpack -G DEB` in the release build (scripts/package).
set(LABS_PACKAGE_MAINTAINER "Parallel Systems Laboratory <parallel-labs@localhost>"
  CACHE STRING "The Maintainer field of the .deb")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME parallel-labs)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "Parallel Systems Laboratory")
set(CPACK_PACKAGE_CONTACT "${LABS_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "teaching simulators of cell media for a parallel systems course")
set(CPACK_PACKAGE_DESCRIPTION
"Four desktop simulators for a university laboratory course on parallel systems,
each modelling a cell medium of simple processing elements joined by signal lines:
tovel (a reconfigurable search medium finds the minimum and the nearest greater
number), tovel2 (a minimum cover of the columns of a 0/1 matrix), tovel3 (an etalon
with any-value cells in a binary frame) and morvek2 (binary objects in a frame of up
to 1000 x 1000 by a two-dimensional associative search), with the command-line
search morvek2-find and sample frames, objects and catalogues. The programs speak
Russian.
.
Учебные модели клеточных сред для лабораторных работ курса «Параллельные системы»:
tovel (реконфигурируемая среда поиска минимума и ближайшего большего числа),
tovel2 (минимальное покрытие столбцов 0/1-матрицы), tovel3 (поиск эталона с
безразличными элементами в двоичном кадре) и morvek2 (спецпроцессор-идентификатор:
двумерный ассоциативный поиск двоичных объектов в кадре до 1000 x 1000), а также
morvek2-find для поиска из командной строки и примеры кадров, объектов и каталогов.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What shlibdeps cannot see: the faces every drawing asks for (a minimal system has
# only DejaVu, and the pictures then come out wrong), the platform plugins (X11,
# Wayland, offscreen) and the Russian texts of Qt's own dialogs.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, qt6-qpa-plugins, qt6-wayland, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
