# Shared by the Windows scripts (sourced): the cache, the Debian packages the cross-build needs, and the
# MinGW Qt and hidapi it builds against, each made once and kept in the cache.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
windows_scripts="$root/scripts/windows"
cache="${ZYQ_CACHE:-$HOME/.cache/zyq-rumbel}"
mkdir -p "$cache"

qt_version=6.4.2
# The configure options of the MinGW Qt; they are part of its cache key, so a change builds it anew.
qt_configure_options=(-release -shared -xplatform win32-g++ -qt-host-path /usr -nomake examples -nomake tests
  -no-dbus -no-opengl -no-icu -qt-zlib -qt-pcre -qt-harfbuzz -qt-freetype -qt-libpng -qt-libjpeg
  -no-feature-sql -no-feature-network -no-feature-xml -no-feature-concurrent
  -no-feature-printsupport -no-feature-tabletevent -no-feature-androiddeployqt -no-feature-vulkan)
qt_key=$(printf '%s\n' "$qt_version" "${qt_configure_options[@]}" | sha256sum | cut -c1-12)
qt_cache="$cache/qt-$qt_version-mingw-$qt_key"
hidapi_cache="$cache/hidapi-mingw"

as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

# Installs the named Debian packages that are missing.
install_packages() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  as_root apt-get update -qq
  DEBIAN_FRONTEND=noninteractive as_root apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# The cross compiler, Wine, NSIS and the host's Qt tools (moc, rcc, lrelease run on this machine).
install_cross_packages() {
  "$root/scripts/install-deps.sh"
  install_packages g++-mingw-w64-x86-64-posix mingw-w64-tools binutils-mingw-w64-x86-64 ninja-build ccache \
    wine wine64 nsis zip xz-utils dpkg-dev fonts-liberation
}

# Debian's source packages need a deb-src entry for the system's own suites.
ensure_deb_src() {
  grep -rqs '^Types:.*deb-src\|^deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/ && return 0
  as_root tee /etc/apt/sources.list.d/zyq-rumbel-deb-src.sources >/dev/null <<SRC
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
  as_root apt-get update -qq
}

# Prints the MinGW Qt's prefix: the folder or archive in ZYQ_QT_MINGW when given (an archive is unpacked
# into the cache), otherwise the cached build, made from Debian's source when there is none.
mingw_qt() {
  local given="${ZYQ_QT_MINGW:-}"
  if [ -n "$given" ]; then
    if [ -d "$given" ]; then
      [ -f "$given/bin/qt-cmake" ] || { echo "ZYQ_QT_MINGW=$given holds no Qt (no bin/qt-cmake)" >&2; return 1; }
      (cd "$given" && pwd); return 0
    fi
    [ -f "$given" ] || { echo "ZYQ_QT_MINGW=$given is neither a folder nor an archive" >&2; return 1; }
    local sum; sum=$(sha256sum "$given" | cut -c1-12)
    local unpacked="$cache/qt-given-$sum"
    if [ ! -f "$unpacked/qt6-mingw/bin/qt-cmake" ]; then
      echo "Unpacking the MinGW Qt from $given" >&2
      rm -rf "$unpacked.part" && mkdir -p "$unpacked.part"
      tar -C "$unpacked.part" -xf "$given"
      rm -rf "$unpacked" && mv "$unpacked.part" "$unpacked"
    fi
    echo "$unpacked/qt6-mingw"; return 0
  fi
  [ -f "$qt_cache/qt6-mingw/bin/qt-cmake" ] || "$windows_scripts/build-qt.sh" >&2
  echo "$qt_cache/qt6-mingw"
}

# True when the MinGW Qt is there without building it: given, or already in the cache.
mingw_qt_ready() {
  [ -n "${ZYQ_QT_MINGW:-}" ] && [ -e "$ZYQ_QT_MINGW" ] && return 0
  [ -f "$qt_cache/qt6-mingw/bin/qt-cmake" ]
}

# Prints the folder of hidapi's Windows backend (include/hidapi.h, lib/libhidapi.a, LICENSE*), built once
# from Debian's hidapi source.
mingw_hidapi() {
  if [ ! -f "$hidapi_cache/lib/libhidapi.a" ]; then
    ensure_deb_src >&2
    local work; work=$(mktemp -d)
    (cd "$work" && apt-get source -qq hidapi >/dev/null 2>&1) || { echo "apt-get source hidapi failed" >&2; return 1; }
    local src; src=$(echo "$work"/hidapi-*/)
    rm -rf "$hidapi_cache.part" && mkdir -p "$hidapi_cache.part"/{include,lib}
    x86_64-w64-mingw32-gcc-posix -O2 -c -I"$src/hidapi" -I"$src/windows" "$src/windows/hid.c" -o "$work/hid.o" >&2
    x86_64-w64-mingw32-ar rcs "$hidapi_cache.part/lib/libhidapi.a" "$work/hid.o"
    cp "$src/hidapi/hidapi.h" "$src/windows/hidapi_winapi.h" "$hidapi_cache.part/include/"
    cp "$src"/LICENSE*.txt "$hidapi_cache.part/"
    (cd "$work" && ls -d hidapi-*) > "$hidapi_cache.part/SOURCE"
    rm -rf "$hidapi_cache" && mv "$hidapi_cache.part" "$hidapi_cache"
    rm -rf "$work"
  fi
  echo "$hidapi_cache"
}

# The MinGW run-time DLLs every program needs beside it.
mingw_runtime_dlls() {
  echo /usr/lib/gcc/x86_64-w64-mingw32/12-posix/libstdc++-6.dll
  echo /usr/lib/gcc/x86_64-w64-mingw32/12-posix/libgcc_s_seh-1.dll
  echo /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll
}

# The Windows name of a path on this machine: Wine's drive Z: is the root of its file system. Made here
# rather than by winepath, which starts Wine for every name and, with several programs starting at once,
# can answer with nothing.
wine_path() { local path; path=$(realpath -m "$1"); echo "Z:${path//\//\\}"; }

# Wine for the cross-built programs: the prefix in the cache (made once, without the Mono and Gecko
# installers' prompts), Arial and Arial Narrow as the Liberation fonts the Linux run measures with, and the
# DLL search path (the Qt prefix's bin folder, the MinGW run-time). wine_env QT_PREFIX.
wine_env() {
  local qt=$1
  export WINEPREFIX="$cache/wine-prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  if [ ! -f "$WINEPREFIX/.zyq-ready" ]; then
    echo "Preparing the Wine prefix $WINEPREFIX" >&2
    wineboot -i >/dev/null 2>&1 || true
    wineserver -w || true
    local fonts="$WINEPREFIX/drive_c/windows/Fonts"
    mkdir -p "$fonts"
    cp /usr/share/fonts/truetype/liberation/Liberation*.ttf "$fonts/"
    local reg; reg=$(mktemp --suffix=.reg)
    # Wine's replacements are listed as families of their own, as Qt's font database needs.
    printf 'REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]\r\n"Arial"="Liberation Sans"\r\n"Arial Narrow"="Liberation Sans Narrow"\r\n' > "$reg"
    wine regedit "$(wine_path "$reg")" >/dev/null 2>&1 || true
    wineserver -w || true
    rm -f "$reg"
    touch "$WINEPREFIX/.zyq-ready"
  fi
  local dirs=("$qt/bin" /usr/lib/gcc/x86_64-w64-mingw32/12-posix /usr/x86_64-w64-mingw32/lib) path=""
  for d in "${dirs[@]}"; do path+="$(wine_path "$d");"; done
  # Qt's plugins are found beside its DLLs (the prefix is relocatable); Wine hands no QT_* variable on.
  export WINEPATH="$path"
}
