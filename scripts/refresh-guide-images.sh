#!/usr/bin/env bash
# Renders every page, dialog and message box in English and in Russian at 1024 x 600 (the screenshot
# test, which also measures that no text is cut) into docs/images/screens/, and refreshes the operator
# guide's pictures from them. Run after ./test.sh has built build/.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build build --target tst_screenshots
out="$PWD/docs/images/screens"
rm -rf "$out"
mkdir -p "$out"
SCREENSHOT_DIR="$out" QT_QPA_PLATFORM=offscreen build/tests/tst_screenshots
# The guide's picture, from the screenshot of the same view.
while read -r shot picture; do
  cp "$out/$shot.png" "docs/images/$picture.png"
done <<'LIST'
Form1-0-WelcomePage start-page
Form1-1-HardwareSetupPage hardware-setup
ru-Form1-1-HardwareSetupPage hardware-setup-ru
Form2 countdown
Journal journal
UnitsBoard units-board
StatusLine-no-reader status-no-reader
StatusLine-reason status-reason
ru-StatusLine-reason status-reason-ru
Trainer-over-main-window trainer
Trainer-main-window trainer-main-window
LIST
