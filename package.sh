#!/usr/bin/env bash
# Makes the Debian package: installs what is missing, makes the release build in build/release, packs
# zyq-rumbel_<version>_<arch>.deb into this folder and checks what it holds.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build build/release
rm -f build/release/zyq-rumbel_*.deb
cpack --config build/release/CPackConfig.cmake -B build/release
deb=$(ls build/release/zyq-rumbel_*.deb)
cp "$deb" .
scripts/check-install.sh "$(basename "$deb")"
