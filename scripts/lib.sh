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
# architecture when one is named.
is_installed() {
    [ "$(dpkg-query -W -f='${db:Status-Status}' "$1" 2>/dev/null)" = installed ]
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
    as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 update -q
    as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 install -y -q --no-install-recommends "${missing[@]}"
}

# The locales the separator tests switch to.
ensure_locales() {
    local name
    for name in de_DE fr_FR es_ES; do
        if ! locale -a 2>/dev/null | grep -qx "$name.utf8"; then
            say "Generating locale $name.UTF-8"
            as_root localedef -i "$name" -f UTF-8 "$name.UTF-8"
        fi
    done
}

# configure_and_build BUILD_DIR [CMAKE_ARGS...]
configure_and_build() {
    local dir=$1
    shift
    cmake -S "$REPO" -B "$dir" -G Ninja "$@"
    cmake --build "$dir" --parallel "$JOBS"
}
