# The Qt of the Windows build. Debian has no Qt built for MinGW-w64, so the
# build takes one made from Debian's own qt6-base source by
# scripts/construir_qt_windows.sh: an archive, unpacked once into the build
# folder (again only when the archive changes), and used as a dependency kit
# whose build tools (moc, uic, rcc) are the build machine's, of the same Qt
# version (the toolchain's QT_HOST_PATH).
cmake_path(SET kit_compartido NORMALIZE "${PROJECT_SOURCE_DIR}/../shared/qt-windows/qt-6.4.2-mingw-x86_64.tar.xz")
set(BRENMORA_QT_WINDOWS "${kit_compartido}"
    CACHE FILEPATH "Qt for Windows x86-64, the archive that scripts/construir_qt_windows.sh makes")
if(NOT EXISTS "${BRENMORA_QT_WINDOWS}")
  message(FATAL_ERROR
    "There is no Qt for Windows at ${BRENMORA_QT_WINDOWS}.\n"
    "Make it from Debian 12's qt6-base source (as root; about 55 minutes of CPU on two cores):\n"
    "  scripts/construir_qt_windows.sh /var/tmp/qt-windows /var/tmp/qt-6.4.2-mingw-x86_64.tar.xz\n"
    "and configure with -DBRENMORA_QT_WINDOWS=/var/tmp/qt-6.4.2-mingw-x86_64.tar.xz")
endif()

set(carpeta_del_kit ${CMAKE_BINARY_DIR}/qt-windows)
file(SHA256 "${BRENMORA_QT_WINDOWS}" huella_del_kit)
if(NOT EXISTS ${carpeta_del_kit}/huella.txt)
  set(huella_desempaquetada "")
else()
  file(READ ${carpeta_del_kit}/huella.txt huella_desempaquetada)
endif()
if(NOT huella_desempaquetada STREQUAL huella_del_kit)
  message(STATUS "Unpacking ${BRENMORA_QT_WINDOWS}")
  file(REMOVE_RECURSE ${carpeta_del_kit})
  file(ARCHIVE_EXTRACT INPUT "${BRENMORA_QT_WINDOWS}" DESTINATION ${carpeta_del_kit})
  file(WRITE ${carpeta_del_kit}/huella.txt "${huella_del_kit}")
endif()
file(GLOB manifiesto_del_kit ${carpeta_del_kit}/*/MANIFEST.txt)
if(NOT manifiesto_del_kit)
  message(FATAL_ERROR "${BRENMORA_QT_WINDOWS} holds no Qt kit (no MANIFEST.txt in its top folder)")
endif()
get_filename_component(BRENMORA_QT_WINDOWS_RAIZ ${manifiesto_del_kit} DIRECTORY)

# Found through the find root as well as the prefix path: the toolchain
# limits package searches to the find root.
list(APPEND CMAKE_FIND_ROOT_PATH ${BRENMORA_QT_WINDOWS_RAIZ})
list(APPEND CMAKE_PREFIX_PATH ${BRENMORA_QT_WINDOWS_RAIZ})

# moc's output fits only the headers of its own Qt release: Debian 13's
# tools (Qt 6.8) write code that Qt 6.4's headers cannot compile.
function(brenmora_version_de_qt carpeta_cmake salida)
  file(STRINGS ${carpeta_cmake}/Qt6/Qt6ConfigVersionImpl.cmake linea REGEX "^set\\(PACKAGE_VERSION \"[0-9.]+\"\\)")
  string(REGEX REPLACE ".*\"([0-9]+\\.[0-9]+)\\..*" "\\1" version "${linea}")
  set(${salida} ${version} PARENT_SCOPE)
endfunction()
brenmora_version_de_qt(${QT_HOST_PATH_CMAKE_DIR} version_de_las_herramientas)
brenmora_version_de_qt(${BRENMORA_QT_WINDOWS_RAIZ}/lib/cmake version_del_kit)
if(NOT version_de_las_herramientas STREQUAL version_del_kit)
  message(FATAL_ERROR
    "The build machine's Qt tools (moc, uic, rcc in ${QT_HOST_PATH}) are Qt ${version_de_las_herramientas}, "
    "the Qt for Windows is ${version_del_kit}: they must be the same release. Debian 12's "
    "qt6-base-dev-tools fit the kit of ../shared; elsewhere only the core and the entry controller build "
    "for Windows (-DBRENMORA_SOLO_NUCLEO=ON).")
endif()
