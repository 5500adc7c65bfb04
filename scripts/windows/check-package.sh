#!/usr/bin/env bash
# Checks the Windows package under Wine on a virtual display, as a volunteer would use it: the zip's
# programs run from the unpacked folder with nothing but what the zip holds (no DLL search path, no plugin
# path); the installer installs silently for the user, with its Start-menu entry and its entry in the
# installed apps; the installed card tool runs; the uninstaller removes every installed file and keeps
# the journal. check-package.sh [VERSION] (default: the zip in the checkout's root).
source "$(dirname "$0")/common.sh"
cd "$root"
zip_file=$(ls zyq-rumbel-${1:-*}-windows-x64.zip | tail -1)
name=$(basename "$zip_file" .zip)
setup_file="$name-setup.exe"
version=${name#zyq-rumbel-}
version=${version%-windows-x64}
[ -f "$setup_file" ] || { echo "no $setup_file beside $zip_file: run ./package-windows.sh" >&2; exit 1; }
for f in "$zip_file" "$setup_file"; do sha256sum -c --quiet "$f.sha256"; done

if [ -z "${DISPLAY:-}" ]; then exec xvfb-run -a -s "-screen 0 1024x600x24" "$0" "$@"; fi
qt=$(mingw_qt)
wine_env "$qt"
# Only what the package holds.
unset WINEPATH QT_PLUGIN_PATH
failures=0
check() { if eval "$2"; then echo "ok: $1"; else echo "FAILED: $1"; failures=$((failures + 1)); fi; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unzip -q "$zip_file" -d "$work"
card="$work/$name/zyq-rumbel-card.exe"
check "the zip's card tool runs alone: --version" "wine '$card' --version | grep -q '^zyq-rumbel-card '"
check "the zip's card tool dumps a virtual card: 128 lines" \
  "[ \$(wine '$card' --reader virtual-hid dump 2>/dev/null | wc -l) -eq 128 ]"
check "the zip's card tool prints Russian as UTF-8 into a pipe" \
  "wine '$card' --language ru --help | grep -q 'Использование\\|Команды\\|карт'"
check "the doctor finds no reader and exits 1" "! wine '$card' doctor >/dev/null"
check "the zip's window program starts and shows its help" "wine '$work/$name/zyq-rumbel.exe' --version | grep -q '^zyq-rumbel '"

# Wine returns when the installer has ended.
wine "$setup_file" /S
appdata=$(winepath -u "$(wine cmd /c echo %LOCALAPPDATA% 2>/dev/null | tr -d '\r')")
installed="$appdata/Programs/ZYQ Rumbel"
check "the installer put the programs in the user's programs folder" "[ -f '$installed/zyq-rumbel.exe' ] && [ -f '$installed/platforms/qwindows.dll' ]"
check "the installer made the Start-menu entry" \
  "[ -n \"\$(find '$WINEPREFIX/drive_c/users' -name 'ZYQ Rumbel.lnk' | head -1)\" ]"
listed_version() {
  wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\zyq-rumbel' /v DisplayVersion 2>/dev/null |
    tr -d '\r' | sed -n 's/.*REG_SZ *//p'
}
check "the installed apps list the program at its version" '[ "$(listed_version)" = "$version" ]'
journal="$appdata/zyq-rumbel"
check "the installed card tool formats a virtual card and records it in the journal" \
  "wine '$installed/zyq-rumbel-card.exe' --reader virtual-hid format >/dev/null 2>&1 && ls '$journal'/journal-*.csv >/dev/null"
# The uninstaller runs a copy of itself and returns at once: its end is the last file gone.
wine "$installed/uninstall.exe" /S
for _ in $(seq 100); do [ -e "$installed/uninstall.exe" ] || break; sleep 0.3; done
sleep 1
check "the uninstaller removed every installed file" "[ ! -e '$installed' ] || [ -z \"\$(find '$installed' -type f)\" ]"
check "the uninstaller removed the Start-menu entry" \
  "[ -z \"\$(find '$WINEPREFIX/drive_c/users' -name 'ZYQ Rumbel.lnk' | head -1)\" ]"
check "the uninstaller removed the installed-apps entry" \
  "! wine reg query 'HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\zyq-rumbel' >/dev/null 2>&1"
check "the journal is kept" "ls '$journal'/journal-*.csv >/dev/null"
[ "$failures" -eq 0 ] && echo "The Windows package passed every check." || { echo "$failures check(s) failed"; exit 1; }
