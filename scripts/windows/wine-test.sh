#!/usr/bin/env bash
# Runs one cross-built test program under Wine; CTest's emulator for the Windows test build
# (tests/CMakeLists.txt). wine-test.sh QT_PREFIX PROGRAM.exe [ARGS...]
# Under Wine a Qt Test program's results never reach the captured stdout, so the program writes them to
# a file that is printed when it has ended; its exit code is returned. The prefix is the one
# scripts/windows/test.sh prepares.
source "$(dirname "$0")/common.sh"
qt=$1 program=$2
shift 2

# Wine's drive Z: is the root of this machine's file system.
windows_path() { local path; path=$(realpath -m "$1"); echo "Z:${path//\//\\}"; }

# A program that crashes or fails fatally ends at once: no debugger is started for it, which would wait
# minutes for a display.
export WINEPREFIX="$cache/wine-prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe=d"
[ -f "$WINEPREFIX/.zyq-ready" ] || { echo "no Wine prefix in $WINEPREFIX: scripts/windows/test.sh makes it" >&2; exit 1; }
WINEPATH="$(windows_path "$qt/bin");$(windows_path /usr/lib/gcc/x86_64-w64-mingw32/12-posix)"
WINEPATH+=";$(windows_path /usr/x86_64-w64-mingw32/lib)"
export WINEPATH
# Wine keeps QT_* variables from Windows programs and hands them WINEQT_* under the QT_* names instead.
export QT_PLUGIN_PATH="$(windows_path "$qt/plugins")"
for name in $(compgen -e); do
  case "$name" in QT_*) export "WINE$name=${!name}" ;; esac
done

results=$(mktemp --suffix=.txt)
trap 'rm -f "$results"' EXIT
status=0
wine "$program" -o "$(windows_path "$results"),txt" "$@" || status=$?
cat "$results"
[ -s "$results" ] || echo "$(basename "$program") wrote no results (exit status $status)" >&2
exit "$status"
