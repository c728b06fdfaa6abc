#!/usr/bin/env bash
# The README's test command on a fresh minimal Debian, as a new user would
# meet it: a machine made with debootstrap (minbase) from this machine's own
# Debian mirror, a clean clone of one commit with ../shared beside it, and
# `CI=true bash .ci/run` run inside as root. The test artefacts (ctest logs,
# Testing/, screenshots) and the whole output are copied out before the
# machine is removed. Exits with the run's status.
#   scripts/maquina_minima.sh [--release RELEASE] [COMMIT [ARTEFACTOS]]
# RELEASE: the Debian release by its code name, bookworm (Debian 12, the
# default) or trixie (Debian 13); testing's (forky) can be tried the same
# way. The machine's apt has the release's main suite, its -updates and its
# -security. COMMIT: HEAD unless given. ARTEFACTOS: /var/tmp/brenmora-
# maquina-minima-DATE unless given. Runs as root; needs about 6 GB under
# MAQUINAS (default /var/tmp) and takes about 40 minutes on two cores. Not
# part of the tests.
set -euo pipefail

say() { printf '\n== %s\n' "$*"; }
die() { printf 'error: %s\n' "$*" >&2; exit 1; }

REPO=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
readonly COMPARTIDO=$REPO/../shared
VERSION_DEBIAN=bookworm
if [ "${1:-}" = --release ]; then
    VERSION_DEBIAN=${2:?"--release needs a Debian code name: bookworm or trixie"}
    shift 2
fi
[[ $VERSION_DEBIAN =~ ^[a-z]+$ ]] || die "not a Debian code name: $VERSION_DEBIAN"
readonly VERSION_DEBIAN
COMMIT=$(git -C "$REPO" rev-parse --verify "${1:-HEAD}^{commit}")
readonly ARTEFACTOS=${2:-/var/tmp/brenmora-maquina-minima-$VERSION_DEBIAN-$(date -u +%Y%m%dT%H%M%S)}
readonly DENTRO=/root/brenmora-prueba   # the clone and shared/ inside the machine

[ "$(id -u)" -eq 0 ] || die "making a machine with debootstrap needs root"
[ -d "$COMPARTIDO" ] || die "no $COMPARTIDO beside the project"

# The Debian mirror and the security mirror this machine's apt uses, from
# one-line (sources.list) and deb822 (*.sources) files alike: those of this
# machine's own release, whichever release the new machine gets.
fuentes() {
    local archivo
    for archivo in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
        [ -f "$archivo" ] || continue
        awk '
            /^[[:space:]]*#/ { next }
            $1 == "deb" { i = 2; if ($i ~ /^\[/) { while ($i !~ /\]$/) i++; i++ } print $i, $(i + 1); next }
            /^URIs:/ { uris = $2 } /^Suites:/ { for (j = 2; j <= NF; j++) suites[++n] = $j }
            /^Types:/ && /deb( |$)/ { deb = 1 }
            /^[[:space:]]*$/ { if (deb) for (j = 1; j <= n; j++) print uris, suites[j]; deb = 0; n = 0 }
            END { if (deb) for (j = 1; j <= n; j++) print uris, suites[j] }
        ' "$archivo"
    done
}
PROPIA=$(sed -n 's/^VERSION_CODENAME="\{0,1\}\([a-z]*\).*/\1/p' /etc/os-release)
ESPEJO=$(fuentes | awk -v s="$PROPIA" '$2 == s && !visto { print $1; visto = 1 }')
SEGURIDAD=$(fuentes | awk -v s="$PROPIA-security" '$2 == s && !visto { print $1; visto = 1 }')
[ -n "$ESPEJO" ] || die "no mirror of this machine's release ($PROPIA) in /etc/apt/sources.list*"
SEGURIDAD=${SEGURIDAD:-http://deb.debian.org/debian-security}

if ! command -v debootstrap >/dev/null; then
    say "Installing debootstrap"
    DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 install -y -q --no-install-recommends debootstrap
fi

mkdir -p "${MAQUINAS:-/var/tmp}"
MAQUINA=$(mktemp -d "${MAQUINAS:-/var/tmp}/brenmora-maquina.XXXXXX")
# The machine's root directory, open to its users as any system's is: apt
# downloads and man-db's triggers run as users of their own.
chmod 755 "$MAQUINA"
MONTADOS=()

montar() {
    mount "$@"
    MONTADOS=("${@: -1}" "${MONTADOS[@]}")
}

# The ctest logs (Testing/), the end-to-end pictures and every other
# screenshot of each build, to ARTEFACTOS, also from a run cut short.
copiar_artefactos() {
    [ -d "$MAQUINA$DENTRO/brenmora" ] && [ -d "$ARTEFACTOS" ] || return 0
    say "Copying the test artefacts to $ARTEFACTOS"
    (
        cd "$MAQUINA$DENTRO/brenmora"
        find . -maxdepth 1 -name 'build*' -type d -print0 | while IFS= read -r -d '' construccion; do
            find "$construccion" \( -name Testing -o -name e2e-artefactos -o -name paquete \) -prune -o -name '*.png' -print0 |
                xargs -0 -r cp --parents -t "$ARTEFACTOS"
            find "$construccion" \( -name Testing -o -name e2e-artefactos \) -type d -prune -print0 |
                xargs -0 -r cp -a --parents -t "$ARTEFACTOS"
        done
    ) || true
}

# Ends what still runs inside the machine, keeps its artefacts, unmounts it
# and removes it. Only processes whose root is this machine are signalled.
quitar_maquina() {
    local proceso punto senal
    for senal in TERM KILL; do
        for proceso in /proc/[0-9]*; do
            [ "$(readlink "$proceso/root" 2>/dev/null)" = "$MAQUINA" ] && kill "-$senal" "${proceso#/proc/}" 2>/dev/null
        done
        sleep 2
    done
    copiar_artefactos
    for punto in "${MONTADOS[@]}"; do
        umount -R "$punto" 2>/dev/null || umount -R -l "$punto" || true
    done
    if grep -qF " $MAQUINA" /proc/mounts; then
        printf 'error: %s still has mounts; not removed\n' "$MAQUINA" >&2
        return
    fi
    rm -rf --one-file-system "$MAQUINA"
}
trap quitar_maquina EXIT
trap 'exit 130' INT TERM HUP

inicio=$SECONDS
# A debootstrap older than the release lacks its script; it makes every
# release since Debian 8 with sid's.
guion=/usr/share/debootstrap/scripts/$VERSION_DEBIAN
[ -e "$guion" ] || guion=/usr/share/debootstrap/scripts/sid
say "A minimal Debian $VERSION_DEBIAN from $ESPEJO in $MAQUINA"
debootstrap --variant=minbase "$VERSION_DEBIAN" "$MAQUINA" "$ESPEJO" "$guion" >"$MAQUINA.debootstrap.log" 2>&1 ||
    die "debootstrap failed: $(tail -n 5 "$MAQUINA.debootstrap.log")"
rm -f "$MAQUINA.debootstrap.log"
rm -f "$MAQUINA/etc/apt/sources.list"
cat >"$MAQUINA/etc/apt/sources.list.d/debian.sources" <<EOF
Types: deb
URIs: $ESPEJO
Suites: $VERSION_DEBIAN $VERSION_DEBIAN-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: $SEGURIDAD
Suites: $VERSION_DEBIAN-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
# What an installed system has and a bare debootstrap lacks: its own
# machine id, and no services started by packages (there is no init).
tr -d - </proc/sys/kernel/random/uuid >"$MAQUINA/etc/machine-id"
printf '#!/bin/sh\nexit 101\n' >"$MAQUINA/usr/sbin/policy-rc.d"
chmod 755 "$MAQUINA/usr/sbin/policy-rc.d"
cp /etc/resolv.conf "$MAQUINA/etc/resolv.conf"

say "The clone of $COMMIT and shared/ in $DENTRO"
mkdir -p "$MAQUINA$DENTRO"
git clone -q --no-local "$REPO" "$MAQUINA$DENTRO/brenmora"
git -C "$MAQUINA$DENTRO/brenmora" checkout -q --detach "$COMMIT"
cp -a "$COMPARTIDO" "$MAQUINA$DENTRO/shared"

# /dev with its pts and shm, as a slave: nothing mounted or unmounted
# inside reaches this machine's own /dev.
montar -t proc proc "$MAQUINA/proc"
montar -t sysfs sysfs "$MAQUINA/sys"
montar --rbind /dev "$MAQUINA/dev"
mount --make-rslave "$MAQUINA/dev"
montar -t tmpfs tmpfs "$MAQUINA/run"

say "CI=true bash .ci/run inside the machine (log: $ARTEFACTOS/ci.log)"
mkdir -p "$ARTEFACTOS"
estado=0
# In the background, so that a signal to this script ends it (and the
# machine) at once instead of after the run.
chroot "$MAQUINA" /usr/bin/env -i HOME=/root USER=root LOGNAME=root SHELL=/bin/bash \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin CI=true \
    /bin/bash -c "cd $DENTRO/brenmora && bash .ci/run" </dev/null >"$ARTEFACTOS/ci.log" 2>&1 &
wait $! || estado=$?

say "Result: exit status $estado after $(( (SECONDS - inicio) / 60 )) min $(( (SECONDS - inicio) % 60 )) s"
exit "$estado"
