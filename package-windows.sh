#!/usr/bin/env bash
# Makes the Windows package here, on Debian: zyq-rumbel-<version>-windows-x64.zip (unzip and run) and
# zyq-rumbel-<version>-windows-x64-setup.exe (an installer for the user, no administrator rights), with
# SHA-256 sums beside them, in this folder. Installs what it needs from Debian; builds Qt for MinGW once
# into ~/.cache/zyq-rumbel (ZYQ_QT_MINGW=FOLDER|ARCHIVE uses that Qt instead), then hidapi's Windows
# backend and the project.
set -euo pipefail
source "$(dirname "$0")/scripts/windows/common.sh"
cd "$root"
install_cross_packages
install_packages cmark
start=$(date +%s)
qt=$(mingw_qt)
qt_ready=$(date +%s)
hidapi=$(mingw_hidapi)
"$windows_scripts/build.sh" release
built=$(date +%s)
build="$root/build/windows-release"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
name="zyq-rumbel-$version-windows-x64"

stage="$root/build/windows-package/$name"
rm -rf "$stage" && mkdir -p "$stage"/{platforms,styles,translations,doc/images,licenses}
cp "$build/bin/zyq-rumbel.exe" "$build/bin/zyq-rumbel-card.exe" "$stage/"
cp "$qt"/bin/Qt6{Core,Gui,Widgets}.dll "$stage/"
cp "$qt/plugins/platforms/qwindows.dll" "$stage/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$stage/styles/"
cp $(mingw_runtime_dlls) "$stage/"
# The program's Russian is built into it; Qt's own (its dialogs' buttons) goes beside it.
cp /usr/share/qt6/translations/qtbase_ru.qm "$stage/translations/"
x86_64-w64-mingw32-strip "$stage"/*.exe "$stage"/*.dll "$stage"/platforms/*.dll "$stage"/styles/*.dll

# Every DLL a program or plugin imports is either beside it or Windows' own.
for binary in "$stage"/*.exe "$stage"/*.dll "$stage"/platforms/*.dll "$stage"/styles/*.dll; do
  for dll in $(x86_64-w64-mingw32-objdump -p "$binary" | sed -n 's/^\s*DLL Name: //p'); do
    case "$dll" in
      Qt6*|libstdc++-6.dll|libgcc_s_seh-1.dll|libwinpthread-1.dll)
        [ -f "$stage/$dll" ] || { echo "$(basename "$binary") needs $dll, which is not in the package" >&2; exit 1; } ;;
    esac
  done
done

# The operator's guide as HTML, with its pictures.
{
  echo '<!DOCTYPE html><html lang="en"><head><meta charset="utf-8"><title>ZYQ Rumbel: the operator'"'"'s guide</title>'
  echo '<style>body{font-family:Segoe UI,Arial,sans-serif;max-width:60em;margin:2em auto;line-height:1.45}img{max-width:100%}table{border-collapse:collapse}td,th{border:1px solid #999;padding:.2em .5em}code{background:#eee}</style></head><body>'
  cmark docs/operator-guide.md
  echo '</body></html>'
} > "$stage/doc/operator-guide.html"
cp docs/images/*.png "$stage/doc/images/"

# The licences of what the package carries.
cp /usr/share/common-licenses/LGPL-3 "$stage/licenses/Qt-LGPL-3.txt"
cp /usr/share/common-licenses/GPL-3 "$stage/licenses/Qt-GPL-3.txt"
qt_source=$(cat "$qt/SOURCE" 2>/dev/null || echo "qt6-base $qt_version (Debian's qt6-base source package)")
cat > "$stage/licenses/Qt-NOTICE.txt" <<NOTICE
This package carries Qt $qt_version (Qt6Core.dll, Qt6Gui.dll, Qt6Widgets.dll, platforms/qwindows.dll,
styles/qwindowsvistastyle.dll, translations/qtbase_ru.qm), used under the GNU Lesser General Public
License version 3 (Qt-LGPL-3.txt, which refers to Qt-GPL-3.txt). The DLLs may be replaced by other
builds of the same Qt version.

The DLLs were cross-built with MinGW-w64 from Debian's source package of Qt, $qt_source, with
Debian's patches applied as "apt-get source qt6-base" unpacks them, and these configure options:
  ${qt_configure_options[*]}
The source and Debian's patches: https://sources.debian.org/src/qt6-base/ (Debian 12, "bookworm"), or on
a Debian 12 machine "apt-get source qt6-base". Qt's upstream source: https://download.qt.io/archive/qt/.
The commands that built them are in scripts/windows/build-qt.sh of this program's source.
NOTICE
cp "$hidapi/LICENSE-bsd.txt" "$stage/licenses/hidapi-LICENSE-bsd.txt"
cp "$hidapi/LICENSE.txt" "$stage/licenses/hidapi-LICENSE.txt"
cp /usr/share/doc/gcc-mingw-w64-base/copyright "$stage/licenses/MinGW-GCC-runtime-copyright.txt"
cp /usr/share/doc/mingw-w64-x86-64-dev/copyright "$stage/licenses/MinGW-w64-winpthreads-copyright.txt"
cat > "$stage/README.txt" <<README
ZYQ Rumbel $version for Windows 10 (1809 or later) and 11, x64

Start zyq-rumbel.exe. zyq-rumbel-card.exe is the technician's card tool (run it in a console:
zyq-rumbel-card.exe --help). The operator's guide is doc/operator-guide.html.

A HID reader needs no driver. An FTDI reader needs FTDI's D2XX driver, which Windows Update or FTDI's
"CDM" driver installer puts in place with the device. The preparation journal is kept in
%LOCALAPPDATA%\\zyq-rumbel (see the guide).

The programs are not signed: Windows SmartScreen asks once ("More info", "Run anyway"). The files of a
downloaded zip may need "Unblock" (the zip's Properties) before unpacking.
README
# Windows' text files.
for f in "$stage/README.txt" "$stage"/licenses/*.txt; do sed -i 's/\r\?$/\r/' "$f"; done

zip_file="$root/$name.zip"
setup_file="$root/$name-setup.exe"
rm -f "$zip_file" "$setup_file"
(cd "$stage/.." && TZ=UTC zip -q -r -X "$zip_file" "$name")

# The installer, and the uninstaller's list of exactly the files it installed.
(cd "$stage" && find . -type f | sort | sed 's|^\./||; s|/|\\|g; s|^|  Delete "$INSTDIR\\|; s|$|"|') > "$stage/../uninstall-files.nsh"
(cd "$stage" && find . -mindepth 1 -type d | sort -r | sed 's|^\./||; s|/|\\|g; s|^|  RMDir "$INSTDIR\\|; s|$|"|') >> "$stage/../uninstall-files.nsh"
makensis -V2 -DVERSION="$version" -DSTAGE="$stage" -DOUTFILE="$setup_file" \
  -DUNINSTALL_LIST="$stage/../uninstall-files.nsh" -DICON="$root/packaging/windows/zyq-rumbel.ico" \
  packaging/windows/installer.nsi

for f in "$zip_file" "$setup_file"; do (cd "$root" && sha256sum "$(basename "$f")" > "$(basename "$f").sha256"); done
done_at=$(date +%s)
echo "MinGW Qt: $((qt_ready - start)) s (0 when cached or given); project: $((built - qt_ready)) s; packing: $((done_at - built)) s"
ls -l "$zip_file" "$setup_file"
