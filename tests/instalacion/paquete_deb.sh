#!/usr/bin/env bash
# The Debian package installs, starts and uninstalls cleanly:
#   paquete_deb.sh CARPETA   (where construir_deb.sh put the .deb)
# It checks the .deb's contents, installs it with apt-get (which also brings
# any dependency that is missing), starts the installed program from the
# menu entry's Exec line on a private display and checks that its window
# appears and that it ends with exit code 0, then purges the package and
# checks that none of its files is left. Both wait for the dpkg lock. It changes the machine, so it runs
# only as root (CI runs on a throwaway machine) and skips otherwise.

readonly SALTADO=77
readonly PAQUETE=brenmora

if [ "$(id -u)" -ne 0 ]; then
    echo "SKIPPED: installing a package needs root; run the tests as root to include this one"
    exit "$SALTADO"
fi
if [ "$(dpkg-query -W -f='${db:Status-Status}' "$PAQUETE" 2>/dev/null)" = installed ]; then
    echo "SKIPPED: $PAQUETE is already installed on this machine; this test would remove it"
    exit "$SALTADO"
fi

source "$(dirname "$0")/../app/e2e/escritorio.sh"

readonly CARPETA=$1
instalado=0
# Another apt or dpkg may hold the lock (a fresh machine's unattended
# upgrades): apt waits for it rather than failing.
apt_get() { DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 "$@"; }
quitar_paquete() {
    [ "$instalado" = 1 ] || return 0
    apt_get purge -y -q "$PAQUETE" >"$TEMPORAL/purga.log" 2>&1 || return 1
    instalado=0
}
trap 'quitar_paquete; terminar_escritorio' EXIT

deb=$(find "$CARPETA" -maxdepth 1 -name "${PAQUETE}_*.deb" | head -n 1)
[ -n "$deb" ] || fallar "no ${PAQUETE}_*.deb in $CARPETA"

nota "checking its contents and dependencies"
# The path ends each line, but for a link's, which ends "PATH -> TARGET".
contenido=$(dpkg-deb --contents "$deb" | awk '{ print ($(NF - 1) == "->") ? $(NF - 2) : $NF }')
for archivo in ./usr/bin/ProyectoBrenmora ./usr/bin/brenmora \
               ./usr/share/man/man1/ProyectoBrenmora.1.gz ./usr/share/man/es/man1/brenmora.1.gz \
               ./usr/share/doc/brenmora/copyright ./usr/share/doc/brenmora/changelog.gz \
               ./usr/share/applications/es.sorvani.brenmora.desktop \
               ./usr/share/metainfo/es.sorvani.brenmora.metainfo.xml \
               ./usr/share/icons/hicolor/32x32/apps/es.sorvani.brenmora.png \
               ./usr/share/icons/hicolor/256x256/apps/es.sorvani.brenmora.png; do
    grep -qxF "$archivo" <<<"$contenido" || fallar "the package lacks $archivo"
done
depende=$(dpkg-deb --field "$deb" Depends)
for necesario in libqt6widgets6 qt6-qpa-plugins fonts-comic-neue; do
    grep -q "\\b$necesario\\b" <<<"$depende" || fallar "Depends lacks $necesario: $depende"
done

nota "installing $(basename "$deb")"
instalado=1
apt_get install -y -q --no-install-recommends "$deb" \
    >"$TEMPORAL/instalacion.log" 2>&1 || fallar "apt-get install failed: $(tail -n 20 "$TEMPORAL/instalacion.log")"
mapfile -t archivos < <(dpkg -L "$PAQUETE")

nota "starting the installed program from its menu entry"
orden=$(sed -n 's/^Exec=//p' /usr/share/applications/es.sorvani.brenmora.desktop)
[ "$(command -v "$orden")" = /usr/bin/ProyectoBrenmora ] || fallar "Exec=$orden does not start /usr/bin/ProyectoBrenmora"
[ "$(readlink -f /usr/bin/brenmora)" = /usr/bin/ProyectoBrenmora ] || fallar "brenmora is not a link to ProyectoBrenmora"
iniciar_escritorio
arrancar "$orden"
ventana=$(esperar_ventana '^Brenmora$')
cerrar_por_gestor "$ventana"
esperar_fin
exigir_salida_cero "closing the installed program"

nota "purging the package"
quitar_paquete || fallar "apt-get purge failed: $(cat "$TEMPORAL/purga.log")"
for archivo in "${archivos[@]}"; do
    if [ -e "$archivo" ] && [ ! -d "$archivo" ]; then
        fallar "$archivo is still there after the purge"
    fi
done
nota "the package installed, started and uninstalled cleanly"
