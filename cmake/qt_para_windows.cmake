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
# tools (Qt 6.8) write code that Qt 6.4's headers cannot compile. Where the
# build machine's tools are of another release than the kit, the build takes
# the kit's own, Debian 12's, unpacked into the build folder once
# (scripts/herramientas_qt_del_kit.sh), and uses them in place of the
# machine's once Qt is found (brenmora_herramientas_qt_del_kit).
function(brenmora_version_de_qt carpeta_cmake salida)
  file(STRINGS ${carpeta_cmake}/Qt6/Qt6ConfigVersionImpl.cmake linea REGEX "^set\\(PACKAGE_VERSION \"[0-9.]+\"\\)")
  string(REGEX REPLACE ".*\"([0-9]+\\.[0-9]+)\\..*" "\\1" version "${linea}")
  set(${salida} ${version} PARENT_SCOPE)
endfunction()
brenmora_version_de_qt(${QT_HOST_PATH_CMAKE_DIR} version_de_las_herramientas)
brenmora_version_de_qt(${BRENMORA_QT_WINDOWS_RAIZ}/lib/cmake version_del_kit)
set(BRENMORA_HERRAMIENTAS_QT "")
if(NOT version_de_las_herramientas STREQUAL version_del_kit)
  set(carpeta ${CMAKE_BINARY_DIR}/herramientas-qt-${version_del_kit})
  set(BRENMORA_HERRAMIENTAS_QT ${carpeta}/usr/lib/qt6/libexec)
  if(NOT EXISTS ${BRENMORA_HERRAMIENTAS_QT}/moc)
    message(STATUS "This machine's Qt tools are Qt ${version_de_las_herramientas}, the Qt for Windows is "
                   "${version_del_kit}: taking Debian 12's moc, uic and rcc into ${carpeta}")
    execute_process(COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/herramientas_qt_del_kit.sh ${carpeta}
                    RESULT_VARIABLE estado)
    if(NOT estado EQUAL 0 OR NOT EXISTS ${BRENMORA_HERRAMIENTAS_QT}/moc)
      message(FATAL_ERROR "Debian 12's Qt tools could not be had (scripts/herramientas_qt_del_kit.sh); "
                          "the core and the entry controller build without them (-DBRENMORA_SOLO_NUCLEO=ON).")
    endif()
  endif()
endif()

# Points Qt's moc, uic and rcc at the kit's own release where the machine's
# are of another; called once Qt is found.
function(brenmora_herramientas_qt_del_kit)
  if(NOT BRENMORA_HERRAMIENTAS_QT)
    return()
  endif()
  foreach(herramienta moc uic rcc)
    set(ruta ${BRENMORA_HERRAMIENTAS_QT}/${herramienta})
    set_target_properties(Qt6::${herramienta} PROPERTIES IMPORTED_LOCATION ${ruta})
    get_target_property(configuraciones Qt6::${herramienta} IMPORTED_CONFIGURATIONS)
    foreach(configuracion ${configuraciones})
      set_target_properties(Qt6::${herramienta} PROPERTIES IMPORTED_LOCATION_${configuracion} ${ruta})
    endforeach()
  endforeach()
endfunction()
