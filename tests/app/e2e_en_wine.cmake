# End-to-end under Wine: the real ProyectoBrenmora.exe on Qt's windows
# platform, on a private Xvfb display with openbox, driven with xdotool as on
# Linux (e2e/en_wine.sh), in the prefix of the fixture "wine". lanzador.exe
# sees what only a Windows program can: the start-up show command and the
# system's message box.
add_executable(lanzador lanzador.cpp)
target_link_libraries(lanzador PRIVATE brenmora_flags)
target_link_options(lanzador PRIVATE -municode)
target_compile_definitions(lanzador PRIVATE UNICODE _UNICODE)

set(E2E ${CMAKE_CURRENT_SOURCE_DIR}/e2e)
set(ARTEFACTOS ${CMAKE_CURRENT_BINARY_DIR}/e2e-artefactos)
foreach(caso calculo informacion caja_de_error error_de_arranque region presentacion_1 presentacion_3 presentacion_7)
  add_test(NAME e2e_wine.${caso}
    COMMAND bash ${E2E}/en_wine.sh ${caso} $<TARGET_FILE:ProyectoBrenmora> ${CMAKE_CURRENT_BINARY_DIR} ${ARTEFACTOS}
            ${CMAKE_CROSSCOMPILING_EMULATOR})
endforeach()
# Wine rewrites the prefix's regional settings for another Unix locale.
set_tests_properties(e2e_wine.region PROPERTIES RESOURCE_LOCK ajustes_regionales)
# One Wine desktop serves every program of the prefix's server (its
# foreground window and focus would pass between two tests at once): these
# take turns at it with every Qt test program (tests/CMakeLists.txt).
brenmora_pruebas_en_wine()
