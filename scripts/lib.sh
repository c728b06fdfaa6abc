# Shared steps of run.sh and test.sh: install what is missing, then build.
# Sourced, not run.

set -euo pipefail

REPO=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
JOBS=$(nproc 2>/dev/null || echo 2)

say() { printf '\n== %s\n' "$*"; }
die() { printf 'error: %s\n' "$*" >&2; exit 1; }

as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null 2>&1; then
        sudo "$@"
    else
        die "installing packages needs root: run this as root, or install sudo"
    fi
}

# is_installed PACKAGE[:ARCH]: whether dpkg has it installed, for that
# architecture when one is named, else for the machine's own (or for all).
# A library installed for two architectures has a status line for each.
is_installed() {
    local arch=${1##*:}
    [ "$arch" != "$1" ] || arch="($(dpkg --print-architecture)|all)"
    dpkg-query -W -f='${Architecture} ${db:Status-Status}\n' "$1" 2>/dev/null | grep -qxE "$arch installed"
}

# add_foreign_architectures PACKAGE...: tells dpkg about every architecture
# named as PACKAGE:ARCH that is not the machine's own, so apt can fetch it.
add_foreign_architectures() {
    local pkg arch
    for pkg in "$@"; do
        case $pkg in *:*) ;; *) continue ;; esac
        arch=${pkg##*:}
        if [ "$arch" != "$(dpkg --print-architecture)" ] &&
            ! dpkg --print-foreign-architectures | grep -qx "$arch"; then
            say "Adding the Debian architecture $arch"
            as_root dpkg --add-architecture "$arch"
        fi
    done
}

# install_packages SECTION...: installs the packages of those sections of
# debian-packages.txt that are not installed yet.
install_packages() {
    local wanted missing=() pkg
    wanted=$(awk -v sections=" $* " '
        { sub(/#.*/, "") }
        /^\[.*\]$/ { section = substr($0, 2, length($0) - 2); next }
        NF && index(sections, " " section " ") { print $1 }
    ' "$REPO/scripts/debian-packages.txt")
    for pkg in $wanted; do
        is_installed "$pkg" || missing+=("$pkg")
    done
    if [ ${#missing[@]} -eq 0 ]; then
        say "Debian packages: all installed"
        return
    fi
    add_foreign_architectures "${missing[@]}"
    say "Installing Debian packages: ${missing[*]}"
    actualizar_listas
    apt_get install -y -q --no-install-recommends "${missing[@]}"
}

# A fresh Debian machine runs unattended upgrades on its first boot: apt
# waits up to a quarter of an hour for the dpkg lock instead of failing.
apt_get() {
    as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 "$@"
}

# The package lists, tried a few times: a busy lock or a mirror that drops
# the connection once should not end the set-up.
actualizar_listas() {
    local intento
    for intento in 1 2 3 4; do
        apt_get update -q && return 0
        say "apt-get update failed (attempt $intento); trying again in 30 s"
        sleep 30
    done
    apt_get update -q
}

# The locales the separator tests switch to, kept in /etc/locale.gen: Debian
# runs locale-gen whenever libc or locales is installed or upgraded, and it
# removes every locale that file does not list. Run after install_packages,
# which brings the locales package.
ensure_locales() {
    local name faltan=0
    for name in de_DE.UTF-8 fr_FR.UTF-8 es_ES.UTF-8; do
        if ! grep -qx "$name UTF-8" /etc/locale.gen 2>/dev/null; then
            say "Adding $name to /etc/locale.gen"
            if grep -qx "# *$name UTF-8" /etc/locale.gen 2>/dev/null; then
                as_root sed -i "s/^# *$name UTF-8\$/$name UTF-8/" /etc/locale.gen
            else
                echo "$name UTF-8" | as_root tee -a /etc/locale.gen >/dev/null
            fi
            faltan=1
        fi
        locale -a 2>/dev/null | grep -qx "${name%.UTF-8}.utf8" || faltan=1
    done
    if [ "$faltan" = 1 ]; then
        say "Generating the locales of /etc/locale.gen"
        as_root locale-gen
    fi
}

# configure_and_build BUILD_DIR [CMAKE_ARGS...]
configure_and_build() {
    local dir=$1
    shift
    cmake -S "$REPO" -B "$dir" -G Ninja "$@"
    cmake --build "$dir" --parallel "$JOBS"
}
