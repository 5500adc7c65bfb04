#!/usr/bin/env bash
# Renders the windows at 1024 x 600 with the screenshot test (in the test build, build/) and copies the
# pictures that the operator's guide shows into docs/images/.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build/CMakeCache.txt ] || cmake --preset dev >/dev/null
cmake --build build --target tst_screenshots
ctest --test-dir build -R '^tst_screenshots$' --output-on-failure
mkdir -p docs/images
copy() {
  local found=(build/screenshots/$1)
  [ -f "${found[0]}" ] || { echo "refresh-guide-images: no screenshot $1" >&2; exit 1; }
  cp "${found[0]}" "docs/images/$2"
  echo "docs/images/$2 <- ${found[0]}"
}
copy 'Form1-*-WelcomePage.png' start-page.png
copy 'Form1-*-HardwareSetupPage.png' hardware-setup.png
copy 'ru-Form1-*-HardwareSetupPage.png' hardware-setup-ru.png
copy 'Form2.png' countdown.png
copy 'StatusLine-no-reader.png' status-no-reader.png
copy 'StatusLine-reason.png' status-reason.png
copy 'ru-StatusLine-reason.png' status-reason-ru.png
copy 'Journal.png' journal.png
copy 'UnitsBoard.png' units-board.png
copy 'Trainer.png' trainer.png
copy 'Trainer-main-window.png' trainer-main-window.png
