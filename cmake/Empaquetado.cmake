# The Debian package of the installed program, made in the build folder with
#   cpack -G DEB
# It installs under /usr what `cmake --install` installs: the executable and
# its lower-case link, the manual pages, the menu entry, the icons and the
# metainfo; and, as every Debian package, its copyright and changelog in
# /usr/share/doc/brenmora.
include(GNUInstallDirs)
include(${CMAKE_CURRENT_LIST_DIR}/Comprimir.cmake)

set(CPACK_PACKAGE_NAME brenmora)
set(CPACK_PACKAGE_VENDOR Sorvani)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Fuerza electrodinámica entre dos conductores paralelos")
# Lines of the long description, kept short as Debian's control files want.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Brenmora calcula la fuerza electrodinámica entre dos conductores"
  "rectilíneos y paralelos a partir de las dos intensidades, la separación"
  "entre ellos y su longitud, y la da en newtons y en kilogramos-fuerza.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/debian/permisos.cmake)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The package is for the machine the program is built for: dpkg's own
# architecture, or the one a cross toolchain file names.
if(CMAKE_CROSSCOMPILING)
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${BRENMORA_ARQUITECTURA_DEBIAN})
  set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/debian/arquitectura.cmake)
endif()
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Sorvani <brenmora@sorvani.es>")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The software-centre description holds the homepage and the releases; the
# package takes the homepage from it and must be its newest release.
set(archivo_metainfo ${PROJECT_SOURCE_DIR}/data/es.sorvani.brenmora.metainfo.xml)
set(changelog ${CMAKE_CURRENT_LIST_DIR}/debian/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${archivo_metainfo} ${changelog})
file(READ ${archivo_metainfo} metainfo)
string(REGEX MATCH "<url type=\"homepage\">([^<]+)</url>" _ "${metainfo}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${CMAKE_MATCH_1})
string(REGEX MATCH "<release version=\"([^\"]+)\"" _ "${metainfo}")
set(version_de_metainfo ${CMAKE_MATCH_1})
file(STRINGS ${changelog} entrada LIMIT_COUNT 1)
string(REGEX MATCH "^brenmora \\(([^)]+)\\)" _ "${entrada}")
set(version_de_changelog ${CMAKE_MATCH_1})
if(NOT version_de_metainfo STREQUAL PROJECT_VERSION OR NOT version_de_changelog STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "Version ${PROJECT_VERSION}, but the newest release of the metainfo is "
                      "'${version_de_metainfo}' and of cmake/debian/changelog '${version_de_changelog}'")
endif()
# The libraries the executable links come from dpkg-shlibdeps; what Qt and
# the windows load at run time it cannot see: the X11 and Wayland platform
# plugins and the typefaces the windows are drawn with.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-wayland, fonts-comic-neue, fonts-wine, fonts-dejavu-core")
# Qt's own texts in the windows (the fields' context menu) in the user's
# language, else Spanish; without them they stay English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")

# Machine-readable copyright and the changelog of a native package.
set(documentacion ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_PACKAGE_NAME})
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/copyright.in ${PROJECT_BINARY_DIR}/debian/copyright @ONLY)
comprimir_gzip(${PROJECT_BINARY_DIR}/debian/changelog.gz ${changelog})
add_custom_target(changelog_debian ALL DEPENDS ${PROJECT_BINARY_DIR}/debian/changelog.gz)
install(FILES ${PROJECT_BINARY_DIR}/debian/copyright ${PROJECT_BINARY_DIR}/debian/changelog.gz
        DESTINATION ${documentacion})

include(CPack)
