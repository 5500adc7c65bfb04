#!/usr/bin/env bash
# Cross-builds the project for Windows x86_64 with MinGW-w64 against the MinGW Qt and hidapi's Windows
# backend (both made once into the cache). build.sh release|tests [TARGET...]: release into
# build/windows-release (the package's programs), tests into build/windows (the test programs too).
source "$(dirname "$0")/common.sh"
kind=${1:-release}; shift || true
install_cross_packages
qt=$(mingw_qt)
hidapi=$(mingw_hidapi)
case "$kind" in
  release) dir="$root/build/windows-release"; tests=OFF ;;
  tests) dir="$root/build/windows"; tests=ON ;;
  *) echo "usage: build.sh release|tests [TARGET...]" >&2; exit 2 ;;
esac
# Paths relative to the checkout, so that another clone (CI's) reuses the cache.
export CCACHE_DIR="$cache/ccache" CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
if [ ! -f "$dir/build.ninja" ] || [ "$dir/CMakeCache.txt" -ot "$0" ]; then
  "$qt/bin/qt-cmake" -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZYQ_TESTS=$tests \
    -DZYQ_WERROR="${ZYQ_WERROR:-OFF}" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$windows_scripts/mingw-w64-x86_64.cmake" \
    -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache \
    -DZYQ_HIDAPI_DIR="$hidapi" -DZYQ_QT_MINGW="$qt" >/dev/null
fi
cmake --build "$dir" ${1:+--target "$@"}
