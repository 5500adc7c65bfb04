#!/usr/bin/env bash
# Builds Qt's qtbase for Windows x86_64 with MinGW-w64 from Debian's qt6-base source, once, into the cache
# (keyed by the Qt version and the configure options; see common.sh). Takes most of an hour on two cores;
# the host's Debian Qt supplies moc, rcc and uic. Never run inside a test run.
source "$(dirname "$0")/common.sh"
install_cross_packages
install_packages qt6-base-dev
ensure_deb_src
[ -f "$qt_cache/qt6-mingw/bin/qt-cmake" ] && { echo "MinGW Qt already in $qt_cache"; exit 0; }
work="$cache/qt-build-$qt_key"
mkdir -p "$work"
cd "$work"
ls -d qt6-base-*/ >/dev/null 2>&1 || apt-get source -qq qt6-base
src=$(ls -d "$work"/qt6-base-*/ | head -1)
rm -rf build && mkdir build && cd build
start=$(date +%s)
"$src/configure" -prefix "$qt_cache.part/qt6-mingw" "${qt_configure_options[@]}" -- -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$windows_scripts/mingw-w64-x86_64.cmake" \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
cmake --build . --parallel "$(nproc)"
rm -rf "$qt_cache.part" && cmake --install .
# Where its source and Debian's patches come from, for the licence notice of the Windows package.
echo "qt6-base $(dpkg-parsechangelog -l "$src/debian/changelog" -S Version) (Debian's source package, apt-get source qt6-base)" \
  > "$qt_cache.part/qt6-mingw/SOURCE"
rm -rf "$qt_cache" && mv "$qt_cache.part" "$qt_cache"
echo "MinGW Qt built in $(( $(date +%s) - start )) s into $qt_cache"
cd "$cache" && rm -rf "$work"
