# What a Windows user gets: one folder that runs wherever it is put, with
# the executable, the Qt it loads, the MinGW runtime of the compiler that
# built it and Qt's translations. `cmake --install` makes that folder; the
# target paquetes_windows makes from it the portable zip and the installer:
#   cmake --build build-windows --target paquetes_windows
#   -> build-windows/paquetes/Brenmora-<version>-windows-x64.zip
#      build-windows/paquetes/Brenmora-<version>-windows-x64-instalador.exe
# (cmake/windows/empaquetar.cmake, cmake/windows/instalador.nsi).
include(${CMAKE_CURRENT_LIST_DIR}/ejecucion_mingw.cmake)

# The executable sits at the top of the folder (app/CMakeLists.txt), with
# the DLLs beside it, where Windows looks first for what a program loads.
install(IMPORTED_RUNTIME_ARTIFACTS Qt6::Core Qt6::Gui Qt6::Widgets RUNTIME DESTINATION .)
# Qt looks for its plugins in folders of their kind beside the executable:
# the platform plugin, and the Windows style, the desktop's look that the
# error box, menus and hints keep (the windows themselves draw with Fusion,
# inside Qt6Widgets; ui/escritorio/apariencia_clara.h).
install(IMPORTED_RUNTIME_ARTIFACTS Qt6::QWindowsIntegrationPlugin LIBRARY DESTINATION platforms)
install(IMPORTED_RUNTIME_ARTIFACTS Qt6::QWindowsVistaStylePlugin LIBRARY DESTINATION styles)
install(FILES ${BRENMORA_DLL_DE_EJECUCION} DESTINATION .)
# Debian's MinGW runtime DLLs keep their debugging sections and symbol
# tables (libstdc++-6.dll is 23 MB with them, 2 MB without; what they
# export is in their export tables): a stripped install strips them as it
# strips the executable.
set(nombres_de_dll)
foreach(ruta ${BRENMORA_DLL_DE_EJECUCION})
  get_filename_component(nombre ${ruta} NAME)
  list(APPEND nombres_de_dll "\"${nombre}\"")
endforeach()
list(JOIN nombres_de_dll " " nombres_de_dll)
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(dll ${nombres_de_dll})
      execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${dll}\"
                      COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
  endif()")

# Qt's own texts (the fields' context menu, the buttons of Qt's boxes) in
# the user's language, else Spanish (app/traducciones_de_qt.h): every
# language of Debian's qt6-translations-l10n, of the kit's Qt release, as
# a Debian install has them. With Qt6Core.dll beside the executable, Qt
# takes the executable's folder for its prefix, so the folder where the
# program looks for them (QLibraryInfo::TranslationsPath) is translations/
# beside it.
find_file(BRENMORA_QTBASE_ES qtbase_es.qm PATHS ${QT_HOST_PATH}/share/qt6/translations
          NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
get_filename_component(traducciones ${BRENMORA_QTBASE_ES} DIRECTORY)
file(GLOB traducciones ${traducciones}/qtbase_*.qm)
install(FILES ${traducciones} DESTINATION translations)

# Comic Neue, which draws the forms' Comic Sans MS where Windows lacks it,
# from the folder fuentes/ beside the executable (ui/escritorio/fuentes.h).
install(FILES ${BRENMORA_COMIC_NEUE} DESTINATION fuentes)

# The icon of the Start-menu entry and of the uninstaller's entry, and the
# licences: the program's, Qt's, whose DLLs it carries, and those of the
# other work it carries, as Debian's packages of it state them: Comic Neue
# (SIL Open Font License, which asks for its notice beside every copy), the
# GCC runtime (libstdc++, libgcc; GPL with the GCC Runtime Library
# Exception) and MinGW-w64's winpthreads.
install(FILES ${PROJECT_SOURCE_DIR}/data/icons/brenmora.ico DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
install(FILES ${BRENMORA_QT_WINDOWS_RAIZ}/LGPL-3.0-only.txt DESTINATION . RENAME LICENSE.Qt.txt)
function(brenmora_licencia_de paquete carpeta nombre)
  set(copyright /usr/share/doc/${paquete}/copyright)
  if(NOT EXISTS ${copyright})
    message(FATAL_ERROR "${copyright} is missing: the Windows install carries ${paquete}'s work, with its notice")
  endif()
  install(FILES ${copyright} DESTINATION ${carpeta} RENAME ${nombre})
endfunction()
brenmora_licencia_de(fonts-comic-neue fuentes LICENSE.ComicNeue.txt)
brenmora_licencia_de(gcc-mingw-w64-x86-64-posix-runtime . LICENSE.GCC.txt)
brenmora_licencia_de(mingw-w64-x86-64-dev . LICENSE.MinGW-w64.txt)

# The installer's publisher is the developer that the metainfo names.
file(READ ${PROJECT_SOURCE_DIR}/data/es.sorvani.brenmora.metainfo.xml metainfo)
if(NOT metainfo MATCHES "<developer[^>]*>[ \n]*<name>([^<]+)</name>")
  message(FATAL_ERROR "data/es.sorvani.brenmora.metainfo.xml names no developer")
endif()
set(BRENMORA_PUBLICADOR ${CMAKE_MATCH_1})

find_program(BRENMORA_MAKENSIS makensis)
if(NOT BRENMORA_MAKENSIS)
  message(FATAL_ERROR "The Windows installer is made with NSIS's makensis, which is missing: install Debian's nsis")
endif()
set(BRENMORA_PAQUETES_WINDOWS ${CMAKE_BINARY_DIR}/paquetes)
set(BRENMORA_NOMBRE_WINDOWS ${PROJECT_NAME}-${PROJECT_VERSION}-windows-x64)
set(BRENMORA_EMPAQUETAR_WINDOWS
    ${CMAKE_COMMAND} -DCONSTRUCCION=${CMAKE_BINARY_DIR} -DSALIDA=${BRENMORA_PAQUETES_WINDOWS}
    -DNOMBRE=${BRENMORA_NOMBRE_WINDOWS} -DVERSION=${PROJECT_VERSION} -DPUBLICADOR=${BRENMORA_PUBLICADOR}
    -DMAKENSIS=${BRENMORA_MAKENSIS} -DGUION=${CMAKE_CURRENT_LIST_DIR}/windows/instalador.nsi
    -P ${CMAKE_CURRENT_LIST_DIR}/windows/empaquetar.cmake)
add_custom_target(paquetes_windows COMMAND ${BRENMORA_EMPAQUETAR_WINDOWS} DEPENDS ProyectoBrenmora VERBATIM)
