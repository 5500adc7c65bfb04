#!/usr/bin/env bash
# Cross-builds the test programs for Windows into build/windows and runs those that do not need Linux
# under Wine, through CTest (scripts/windows/wine-test.sh is its emulator). test.sh [CTEST ARGUMENTS...]
# The Wine prefix is made once in the cache. No display is needed: the tests draw on Qt's offscreen
# platform, and wineboot makes a prefix without one.
source "$(dirname "$0")/common.sh"

# The prefix, made once: without the Mono and Gecko installers' prompts, and with Arial and Arial Narrow
# as the Liberation fonts the Linux run measures with (Tahoma is Wine's own). Two runs at once make it
# once: the second waits for the first.
prepare_wine_prefix() {
  export WINEPREFIX="$cache/wine-prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  exec {lock}>"$cache/wine-prefix.lock"
  flock "$lock"
  if [ ! -f "$WINEPREFIX/.zyq-ready" ]; then
    echo "Preparing the Wine prefix $WINEPREFIX"
    wineboot -i >/dev/null 2>&1
    wineserver -w
    mkdir -p "$WINEPREFIX/drive_c/windows/Fonts"
    cp /usr/share/fonts/truetype/liberation/Liberation*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
    local key='HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes'
    wine reg add "$key" /v Arial /d "Liberation Sans" /f >/dev/null
    wine reg add "$key" /v "Arial Narrow" /d "Liberation Sans Narrow" /f >/dev/null
    wineserver -w
    touch "$WINEPREFIX/.zyq-ready"
  fi
  flock -u "$lock"
}

start=$(date +%s)
"$windows_scripts/build.sh" tests
built=$(date +%s)
prepare_wine_prefix
status=0
ctest --test-dir "$root/build/windows" --output-on-failure --timeout 600 "$@" || status=$?
echo "Windows tests: built in $((built - start)) s, run under Wine in $(($(date +%s) - built)) s"
exit "$status"
