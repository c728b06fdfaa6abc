# The tests of the Windows build run under Wine. Every program a test runs
# goes through tests/wine/ejecutar.sh (ctest's emulator, which
# gtest_discover_tests and add_test use), in a Wine prefix of the build's
# own, wine-prefijo/. The fixture "wine" makes the prefix with Wine's fonts
# and starts its one persistent wineserver before the first test, and ends
# it after the last, also when tests fail (tests/wine/prefijo.sh); every
# test of the build requires it (brenmora_pruebas_en_wine, tests/).
find_program(BRENMORA_WINE wine)
find_program(BRENMORA_WINESERVER wineserver)
if(NOT BRENMORA_WINE OR NOT BRENMORA_WINESERVER)
  message(FATAL_ERROR "The tests of the Windows build run under Wine, which is missing: "
                      "install Debian's wine and wine64, or configure with -DBUILD_TESTING=OFF")
endif()

# The folders of the DLLs the programs load: the MinGW runtime's, where the
# compiler keeps them, and Qt's.
set(carpetas_de_dll)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE ruta OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${ruta}")
    message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not know where ${dll} is")
  endif()
  get_filename_component(carpeta ${ruta} DIRECTORY REALPATH)
  list(APPEND carpetas_de_dll ${carpeta})
endforeach()
if(BRENMORA_QT_WINDOWS_RAIZ)
  list(APPEND carpetas_de_dll ${BRENMORA_QT_WINDOWS_RAIZ}/bin)
endif()
list(REMOVE_DUPLICATES carpetas_de_dll)
string(REPLACE ";" ":" carpetas_de_dll "${carpetas_de_dll}")

set(BRENMORA_PREFIJO_WINE ${CMAKE_BINARY_DIR}/wine-prefijo)
set(BRENMORA_WINE_ARGUMENTOS ${BRENMORA_PREFIJO_WINE} ${BRENMORA_WINE} ${BRENMORA_WINESERVER})
set(CMAKE_CROSSCOMPILING_EMULATOR
    bash ${PROJECT_SOURCE_DIR}/tests/wine/ejecutar.sh ${BRENMORA_WINE_ARGUMENTOS} ${carpetas_de_dll})
