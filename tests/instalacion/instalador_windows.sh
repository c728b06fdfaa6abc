#!/usr/bin/env bash
# The Windows installer under Wine, as a user or an administrator's script
# runs it: a silent install; the files, the uninstaller's registration and
# the Start-menu shortcut it leaves; the program the shortcut names started
# in the folder it names, with no build folder on Wine's path, and a
# calculation typed into its window; then the silent uninstall that the
# registration gives, after which no file, folder or registry key of ours
# is left in the prefix.
#   instalador_windows.sh INSTALADOR ARBOL PUBLICADOR VERSION PREFIJO WINE WINESERVER ARTEFACTOS
# ARBOL: the install tree the installer was made from. In the prefix of the
# fixture "wine", whose persistent wineserver is running.
source "$(dirname "$0")/../app/e2e/escritorio.sh"
source "$(dirname "$0")/../app/e2e/formulario.sh"
source "$(dirname "$0")/../wine/pantalla.sh"
readonly INSTALADOR=$1 ARBOL=$2 PUBLICADOR=$3 VERSION=$4 PREFIJO=$5 WINE=$6 WINESERVER=$7 ARTEFACTOS=$8
readonly AQUI=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$ARTEFACTOS"

export WINEPREFIX=$PREFIJO WINEDEBUG=-all
# Wine would copy a new Start-menu shortcut into this machine's own menu
# (winemenubuilder, in $HOME): not here.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# The installed program must find all it needs in its own folder.
unset WINEPATH

readonly CLAVE='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Brenmora'
readonly ACCESO="$PREFIJO/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Brenmora.lnk"
unix() { "$WINE" winepath -u "$1" 2>/dev/null; }

# What a program can leave in the prefix: its files and folders (the
# registry's own files change with every run, by name they stay), and every
# key and value under the machine's and the user's Software, each value
# with its key, but for Wine's own settings (Software\Wine), which Wine
# changes as it runs.
estado_del_prefijo() {
    (cd "$PREFIJO" && find . -path ./dosdevices -prune -o -print | LC_ALL=C sort)
    local rama
    for rama in 'HKLM\Software' 'HKCU\Software'; do
        "$WINE" reg query "$rama" /s </dev/null 2>/dev/null | tr -d '\r' \
            | awk '/^HKEY_/ { clave = $0; print; next } NF { print clave " :: " $0 }' \
            | grep -Ev '^HKEY_[A-Z_]*\\Software\\Wine(\\| ::|$)' | LC_ALL=C sort
    done
}
# valor NOMBRE: a value of our registration; nothing without one.
valor() {
    { "$WINE" reg query "$CLAVE" /v "$1" </dev/null 2>/dev/null || true; } | tr -d '\r' | sed -n "s/^ *$1 *REG_[A-Z_]* *//p"
}
# desinstalar: runs the silent uninstall that the registration gives.
desinstalar() {
    [[ $(valor QuietUninstallString) =~ ^\"([^\"]+)\"\ (.*)$ ]] || fallar "unusable QuietUninstallString"
    "$WINE" "${BASH_REMATCH[1]}" ${BASH_REMATCH[2]} </dev/null >"$TEMPORAL/desinstalador.log" 2>&1 \
        || fallar "the uninstaller ended with status $?: $(tail -n 5 "$TEMPORAL/desinstalador.log")"
}

# Everything runs on a desktop, as for a user, and the prefix's own
# desktop is on it.
iniciar_escritorio
wine_en_esta_pantalla "$PREFIJO" "$WINE" "$WINESERVER"
# An install left by a run cut short goes first, and the registration of
# one whose uninstaller is gone.
if [ -f "$(unix "$(valor InstallLocation)\\desinstalar.exe")" ]; then
    desinstalar
    sin_instalacion() { [ ! -e "$PREFIJO/drive_c/Program Files/Brenmora" ]; }
    esperar "$LIMITE" "the uninstall of an earlier install" sin_instalacion
fi
"$WINE" reg delete "$CLAVE" /f </dev/null >/dev/null 2>&1 || true
estado_del_prefijo >"$TEMPORAL/antes"

# The install: silent, exit status 0.
"$WINE" "$INSTALADOR" /S </dev/null >"$TEMPORAL/instalador.log" 2>&1 \
    || fallar "the installer ended with status $?: $(tail -n 5 "$TEMPORAL/instalador.log")"
carpeta=$(valor InstallLocation)
[ -n "$carpeta" ] || fallar "no uninstaller registered under $CLAVE"
[ "$carpeta" = 'C:\Program Files\Brenmora' ] || fallar "installed in $carpeta, not in Program Files"
instalada=$(unix "$carpeta")

# Exactly the install tree, and the uninstaller beside it.
diff -r -x desinstalar.exe "$ARBOL" "$instalada" || fallar "the installed files differ from the install tree"
[ -f "$instalada/desinstalar.exe" ] || fallar "no uninstaller in $carpeta"
# The notice of each work the folder carries besides the program's own,
# beside it: Qt's (LGPL), Comic Neue's (SIL Open Font License), the GCC
# runtime's (its library exception) and winpthreads'.
while IFS='|' read -r aviso texto; do
    grep -qF "$texto" "$instalada/$aviso" 2>/dev/null || fallar "no $aviso with '$texto' in $carpeta"
done <<'AVISOS'
LICENSE.Qt.txt|GNU LESSER GENERAL PUBLIC LICENSE
fuentes/LICENSE.ComicNeue.txt|SIL OPEN FONT LICENSE Version 1.1
LICENSE.GCC.txt|GCC RUNTIME LIBRARY EXCEPTION
LICENSE.MinGW-w64.txt|winpthreads
AVISOS

# Wine runs every program as an administrator, without asking: that Windows
# asks for one before the installer or the uninstaller starts shows only in
# their manifests.
for programa in "$INSTALADOR" "$instalada/desinstalar.exe"; do
    grep -aqF '<requestedExecutionLevel level="requireAdministrator"' "$programa" \
        || fallar "$(basename "$programa") does not ask Windows for an administrator"
done

# The registration that Windows' Apps list and removal read.
exigir() { [ "$(valor "$1")" = "$2" ] || fallar "$1 is '$(valor "$1")', not '$2'"; }
exigir DisplayName Brenmora
exigir DisplayVersion "$VERSION"
exigir Publisher "$PUBLICADOR"
exigir DisplayIcon "$carpeta\\brenmora.ico"
exigir UninstallString "\"$carpeta\\desinstalar.exe\""
exigir QuietUninstallString "\"$carpeta\\desinstalar.exe\" /S"

# The shortcut, read as Explorer reads it.
[ -f "$ACCESO" ] || fallar "no Start-menu shortcut for every user"
python3 "$AQUI/acceso_directo.py" "$ACCESO" >"$TEMPORAL/acceso" || fallar "unreadable shortcut"
campo() { sed -n "s/^$1=//p" "$TEMPORAL/acceso"; }
destino=$(campo destino)
nota "the shortcut starts $destino in $(campo carpeta), icon $(campo icono)"
[ "$(campo icono)" = "$carpeta\\brenmora.ico,0" ] || fallar "the shortcut's icon is $(campo icono)"
[ -f "$(unix "$destino")" ] || fallar "the shortcut's target $destino is missing"
[ -d "$(unix "$(campo carpeta)")" ] || fallar "the shortcut's folder $(campo carpeta) is missing"
[ -z "$(campo argumentos)" ] || fallar "the shortcut passes arguments: $(campo argumentos)"

# The program the shortcut names, started as the shortcut starts it, with
# Wine telling which DLLs it loads and which files it opens.
cd "$(unix "$(campo carpeta)")"
WINEDEBUG=+loaddll,+file arrancar "$WINE" "$destino"
# Out again: Windows deletes no folder that a process works in, and the
# uninstaller started from here would work in it.
cd "$TEMPORAL"
principal=$(esperar_ventana '^Brenmora$')
activar "$principal"

foto() { xwd -id "$principal" -silent >"$TEMPORAL/$1.xwd" || fallar "no picture of the window"; }
readonly RESULTADOS=192,384,185,56     # LabelFuerzaN and LabelFuerzaKgf, with room for their texts
pixeles() { python3 "$AQUI/imagen_xwd.py" "$TEMPORAL/$1.xwd" "${@:2}"; }
foto inicio
pixeles inicio --png "$ARTEFACTOS/instalado_inicio.png" >/dev/null
vacia=$(pixeles inicio "$(punto FIN_DE_LA_BARRA)")

teclear_calculo_tipico
barra_llena() { foto resultado && [ "$(pixeles resultado "$(punto FIN_DE_LA_BARRA)")" != "$vacia" ]; }
esperar "$LIMITE" "full progress bar after the fourth Enter" barra_llena
pixeles resultado --png "$ARTEFACTOS/instalado_calculo.png" >/dev/null
# The results drawn where there were none.
[ "$(pixeles inicio "$RESULTADOS")" != "$(pixeles resultado "$RESULTADOS")" ] \
    || fallar "no result shown after the fourth Enter"
nota "the calculation: $ARTEFACTOS/instalado_calculo.png"

xdotool key Return
barra_vacia() { foto nuevos_datos && [ "$(pixeles nuevos_datos "$(punto FIN_DE_LA_BARRA)")" = "$vacia" ]; }
esperar "$LIMITE" "empty progress bar after Enter on Nuevos Datos" barra_vacia
xdotool key Escape
esperar_fin
exigir_salida_cero "Escape"

# Wine's trace, its paths with single backslashes.
sed 's/\\\\/\\/g' "$TEMPORAL/programa.log" >"$TEMPORAL/traza"
# Every DLL of the folder was loaded from it, and nothing else from outside
# Wine's own: the folder holds what the program needs and no more.
sed -n 's/.*Loaded L"\(.*\.dll\)" at .*: native$/\1/Ip' "$TEMPORAL/traza" | LC_ALL=C sort -u >"$TEMPORAL/cargadas"
(cd "$instalada" && find . -iname '*.dll') | while read -r dll; do
    dll=${dll#./}
    printf '%s\\%s\n' "$carpeta" "${dll//\//\\}"
done | LC_ALL=C sort -u >"$TEMPORAL/en_la_carpeta"
diff "$TEMPORAL/cargadas" "$TEMPORAL/en_la_carpeta" \
    || fallar "the DLLs loaded from outside Wine (<) are not those of the program's folder (>)"
# The error box, menus and hints in the desktop's look: Qt's Windows style.
grep -qF "$carpeta\\styles\\" "$TEMPORAL/cargadas" || fallar "no style plugin loaded from $carpeta\\styles"
# Qt found its translations where they were installed, and read one.
grep -qF "CreateFileW L\"\\\\?\\$carpeta\\translations\\qtbase_" "$TEMPORAL/traza" \
    || fallar "the program read none of Qt's translations in $carpeta\\translations"
# Comic Sans MS is missing in the prefix, as on a Windows without it: the
# program drew the forms with the Comic Neue installed beside it.
grep -qF "CreateFileW L\"\\\\?\\$carpeta\\fuentes\\ComicNeue-Bold.otf" "$TEMPORAL/traza" \
    || fallar "the program did not read Comic Neue from $carpeta\\fuentes"

# The silent uninstall the registration gives. NSIS's uninstaller runs a
# copy of itself from the user's Temp folder, so that it can delete itself,
# and returns at once; the copy, running, cannot delete itself, and leaves
# itself and its folder to be deleted when Windows next starts. Wait until
# the prefix is as it was but for that copy, which must be due for deletion.
desinstalar
# Such copies of earlier uninstalls may go meanwhile, when Wine starts anew.
# The user's Temp folder is users\NAME\Temp with Wine 8, and
# users\NAME\AppData\Local\Temp, as on Windows, with Wine 10.
readonly COPIA_DEL_DESINSTALADOR='^\./drive_c/users/[^/]*/(AppData/Local/)?Temp/~nsu[^/]*\.tmp(/Un\.exe)?$'
cambios() {
    estado_del_prefijo >"$TEMPORAL/despues"
    diff "$TEMPORAL/antes" "$TEMPORAL/despues" | grep '^[<>]' | grep -Ev "^[<>] ${COPIA_DEL_DESINSTALADOR:1}" || true
}
como_antes() { [ -z "$(cambios)" ]; }
hasta=$((SECONDS + LIMITE))
until como_antes; do
    [ "$SECONDS" -lt "$hasta" ] || fallar "the uninstall left the prefix changed (< before, > after):
$(cambios)"
    sleep 1
done
pendientes=$("$WINE" reg query 'HKLM\System\CurrentControlSet\Control\Session Manager' \
             /v PendingFileRenameOperations </dev/null 2>/dev/null | tr -d '\r')
while read -r ruta; do
    ruta=${ruta#./drive_c/}
    [[ $pendientes == *"\\??\\C:\\${ruta//\//\\}\\0"* ]] || fallar "C:\\$ruta is left and not due for deletion"
done < <(grep -Fxv -f "$TEMPORAL/antes" "$TEMPORAL/despues")
nota "uninstalled: no file, folder or registry key left but the uninstaller's own copy, deleted at restart"
