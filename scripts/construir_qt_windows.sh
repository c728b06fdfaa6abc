#!/usr/bin/env bash
# Builds Qt 6 for Windows x86-64 from Debian 12's own qt6-base source (6.4.2, the version of the build machine's
# moc, rcc and uic) with Debian's MinGW-w64 GCC (POSIX threads), and packs the stripped install as one archive.
# Only what a Widgets program and its tests need: QtCore, QtGui, QtWidgets, QtTest, the windows, offscreen and
# minimal platform plugins, the Windows styles. No OpenGL, no image-format plugins, no network, no SQL.
# About 55 min of CPU; run it on a quiet machine, not inside a test run.
#   usage: construir_qt_windows.sh WORKDIR OUTPUT.tar.xz      (as root: it installs the Debian packages it needs)
# The Windows build (cmake/qt_para_windows.cmake) takes the archive it makes.
set -euo pipefail
work=$(mkdir -p "$1" && cd "$1" && pwd); out=$2
version=6.4.2+dfsg-10
apt_get() { DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 "$@"; }
apt_get install -y -q --no-install-recommends g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 \
  qt6-base-dev-tools qt6-base-dev cmake ninja-build dpkg-dev xz-utils >/dev/null

# The source, through a private apt configuration that adds deb-src beside this machine's own mirror.
mirror=$(awk '/^URIs:/{print $2; exit}' /etc/apt/sources.list.d/debian.sources 2>/dev/null || true)
[ -n "$mirror" ] || mirror=$(awk '$1=="deb"{print $2; exit}' /etc/apt/sources.list)
mkdir -p "$work/apt/parts" "$work/apt/lists/partial" "$work/apt/cache/archives/partial" "$work/src"
printf 'Types: deb-src\nURIs: %s\nSuites: bookworm bookworm-updates\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
  "$mirror" > "$work/apt/parts/src.sources"
cat > "$work/apt/apt.conf" <<CONF
Dir::Etc::SourceList "/dev/null";
Dir::Etc::SourceParts "$work/apt/parts";
Dir::State::Lists "$work/apt/lists";
Dir::Cache "$work/apt/cache";
CONF
if [ ! -d "$work/src/qt6-base" ]; then
  APT_CONFIG="$work/apt/apt.conf" apt-get update -q >/dev/null
  (cd "$work/src" && APT_CONFIG="$work/apt/apt.conf" apt-get source -q "qt6-base=$version" >/dev/null)
  mv "$work/src/qt6-base-6.4.2+dfsg" "$work/src/qt6-base"
fi

cat > "$work/mingw.cmake" <<'TC'
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(CMAKE_C_COMPILER   x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER  x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
TC

prefix=$work/qt-6.4.2-mingw-x86_64
# Traps: FEATURE_opengl=OFF leaves dynamic OpenGL on and the windows plugin does not compile (INPUT_opengl=no does
# it); Debian's repacked source has no wintab headers (tabletevent off); offscreen needs FreeType (bundled);
# without Direct2D, Qt 6.4's Gui leaves out the DirectWrite font database that the windows plugin still asks for
# (directwrite3 off: the plugin keeps its default GDI font database).
opciones=(
  -DCMAKE_TOOLCHAIN_FILE="$work/mingw.cmake" -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=ON
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_gui=ON -DFEATURE_widgets=ON -DFEATURE_testlib=ON -DFEATURE_accessibility=ON
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
  -DINPUT_opengl=no -DFEATURE_vulkan=OFF -DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF -DFEATURE_tabletevent=OFF
  -DFEATURE_gif=OFF -DFEATURE_ico=OFF -DFEATURE_jpeg=OFF
  -DFEATURE_freetype=ON -DFEATURE_system_freetype=OFF -DFEATURE_fontconfig=OFF
  -DFEATURE_harfbuzz=ON -DFEATURE_system_harfbuzz=OFF -DFEATURE_icu=OFF -DFEATURE_zstd=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_pcre2=ON -DFEATURE_system_pcre2=OFF
  -DFEATURE_system_doubleconversion=OFF -DFEATURE_dbus_linked=OFF
)
cmake -G Ninja -S "$work/src/qt6-base" -B "$work/build" "${opciones[@]}" > "$work/configure.log" 2>&1
ninja -C "$work/build" -j"$(nproc)" > "$work/build.log" 2>&1
rm -rf "$prefix"; cmake --install "$work/build" --strip > "$work/install.log" 2>&1
{
  echo "Qt for Windows x86-64, built from Debian's qt6-base $version source with MinGW-w64"
  echo "compiler: $(x86_64-w64-mingw32-g++-posix --version | head -n 1)"
  echo "host tools: $(dpkg-query -W -f='${Version}' qt6-base-dev-tools)"
  echo "configure options:"; printf '  %s\n' "${opciones[@]}" | sed "s|$work|WORKDIR|g"
} > "$prefix/MANIFEST.txt"
cp "$work/src/qt6-base/LICENSES/"* "$prefix/" 2>/dev/null || true
tar -C "$work" -cJf "$out" "$(basename "$prefix")"
sha256sum "$out"
