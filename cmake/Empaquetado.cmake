# The Debian package of the installed program, made in the build folder with
#   cpack -G DEB
# It installs under /usr what `cmake --install` installs: the executable, the
# menu entry, the icons and the metainfo.

set(CPACK_PACKAGE_NAME brenmora)
set(CPACK_PACKAGE_VENDOR Sorvani)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Fuerza electrodinámica entre dos conductores paralelos")
# Lines of the long description, kept short as Debian's control files want.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Brenmora calcula la fuerza electrodinámica entre dos conductores"
  "rectilíneos y paralelos a partir de las dos intensidades, la separación"
  "entre ellos y su longitud, y la da en newtons y en kilogramos-fuerza.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Sorvani <brenmora@sorvani.es>")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the executable links come from dpkg-shlibdeps; what Qt and
# the windows load at run time it cannot see: the X11 and Wayland platform
# plugins and the typefaces the windows are drawn with.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-wayland, fonts-comic-neue, fonts-wine, fonts-dejavu-core")
# Qt's own texts in the windows (the fields' context menu) in the user's
# language, else Spanish; without them they stay English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")

include(CPack)
