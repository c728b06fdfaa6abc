#!/usr/bin/env bash
# Qt's build tools of the Windows kit's release: moc, uic and rcc of Qt 6.4.2, from Debian 12's
# qt6-base-dev-tools (the package of the source the kit is built from), unpacked into a folder, for a build
# machine whose own tools are of another release: Debian 13's are Qt 6.8, whose moc writes code that Qt 6.4's
# headers cannot compile. They carry Qt's bootstrap library in them, so they run on Debian 13 as well.
#   usage: herramientas_qt_del_kit.sh CARPETA      -> CARPETA/usr/lib/qt6/libexec/{moc,uic,rcc}
# Downloaded through a private apt configuration from this machine's own Debian mirror; nothing is installed.
# The Windows build (cmake/qt_para_windows.cmake) runs it when it needs them.
set -euo pipefail
carpeta=$(mkdir -p "$1" && cd "$1" && pwd)
version=6.4.2+dfsg-10

propia=$(sed -n 's/^VERSION_CODENAME="\{0,1\}\([a-z]*\).*/\1/p' /etc/os-release)
espejo=$(apt-get indextargets --format '$(REPO_URI) $(CODENAME)' | awk -v r="$propia" '$2 == r { print $1; exit }')
[ -n "$espejo" ] || { printf 'error: no mirror of %s in this machine'\''s apt sources\n' "$propia" >&2; exit 1; }

mkdir -p "$carpeta/apt/partes" "$carpeta/apt/listas/partial" "$carpeta/apt/cache/archives/partial"
printf 'Types: deb\nURIs: %s\nSuites: bookworm\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
    "$espejo" >"$carpeta/apt/partes/bookworm.sources"
cat >"$carpeta/apt/apt.conf" <<CONF
Dir::Etc::SourceList "/dev/null";
Dir::Etc::SourceParts "$carpeta/apt/partes";
Dir::State::Lists "$carpeta/apt/listas";
Dir::Cache "$carpeta/apt/cache";
APT::Sandbox::User "root";
CONF
export APT_CONFIG=$carpeta/apt/apt.conf
apt-get update -q >/dev/null
(cd "$carpeta" && apt-get download -q "qt6-base-dev-tools=$version" >/dev/null)
dpkg-deb -x "$carpeta/qt6-base-dev-tools_${version}_amd64.deb" "$carpeta"
