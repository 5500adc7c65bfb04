#!/usr/bin/env bash
# Cross-builds the test programs for Windows into build/windows and runs those that do not need Linux
# under Wine, through CTest (scripts/windows/wine-test.sh is its emulator). test.sh [CTEST ARGUMENTS...]
# No display is needed: the tests draw on Qt's offscreen platform, and the prefix is made without one.
source "$(dirname "$0")/common.sh"
start=$(date +%s)
"$windows_scripts/build.sh" tests
built=$(date +%s)
# The prefix is made here, once, before the tests start in parallel.
wine_env "$(mingw_qt)"
status=0
ctest --test-dir "$root/build/windows" --output-on-failure --timeout 600 "$@" || status=$?
echo "Windows tests: built in $((built - start)) s, run under Wine in $(($(date +%s) - built)) s"
exit "$status"
