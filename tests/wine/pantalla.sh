# Windows programs under Wine on the display of an end-to-end test (sourced
# after tests/app/e2e/escritorio.sh, once DISPLAY is the test's): the
# prefix's wineserver, services and desktop start anew on it, and anew with
# no display when the test ends (why: prefijo.sh).
#   wine_en_esta_pantalla PREFIJO WINE WINESERVER
# The test must be the prefix's only user meanwhile (RUN_SERIAL).
wine_en_esta_pantalla() {
    WINE_DE_LA_PANTALLA=("$(dirname "${BASH_SOURCE[0]}")/prefijo.sh" "$1" "$2" "$3")
    bash "${WINE_DE_LA_PANTALLA[0]}" reiniciar "${WINE_DE_LA_PANTALLA[@]:1}" \
        || fallar "the Wine prefix $1 did not start on $DISPLAY"
    AL_TERMINAR+=(wine_sin_pantalla)
}
wine_sin_pantalla() {
    env -u DISPLAY -u WAYLAND_DISPLAY bash "${WINE_DE_LA_PANTALLA[0]}" reiniciar "${WINE_DE_LA_PANTALLA[@]:1}" || true
}
