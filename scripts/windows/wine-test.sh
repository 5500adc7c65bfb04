#!/usr/bin/env bash
# Runs one cross-built test program under Wine; CTest's emulator for the Windows test build
# (tests/CMakeLists.txt). wine-test.sh QT_PREFIX PROGRAM.exe [ARGS...]
# Under Wine a Qt Test program's results never reach the captured stdout, so the program writes them to
# a file that is printed when it has ended; its exit code is returned. The prefix is made by
# scripts/windows/test.sh before the tests run.
source "$(dirname "$0")/common.sh"
qt=$1 program=$2
shift 2
wine_env "$qt"
# A program that crashes or fails fatally ends at once: no debugger is started for it, which would wait
# minutes for a display.
export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winedbg.exe=d"
# Wine makes this machine's file names from Windows's in LC_CTYPE's character set: UTF-8, so that a name
# beyond ASCII can be made whatever the test's language (LANG, LC_MESSAGES) is.
export LC_CTYPE=C.UTF-8
# What a program logs outside its test functions (a fatal error before they start) goes to stderr, which
# Wine passes on, instead of the debugger's channel of a program without a console.
export QT_FORCE_STDERR_LOGGING=1
# Wine keeps QT_* variables from Windows programs, and hands them WINEQT_* under the QT_* names instead.
for name in $(compgen -e); do
  case "$name" in QT_*) export "WINE$name=${!name}" ;; esac
done

results=$(mktemp --suffix=.txt)
trap 'rm -f "$results"' EXIT
status=0
wine "$program" -o "$(wine_path "$results"),txt" "$@" || status=$?
cat "$results"
[ -s "$results" ] || echo "$(basename "$program") wrote no results (exit status $status)" >&2
exit "$status"
