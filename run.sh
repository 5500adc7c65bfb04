#!/usr/bin/env bash
# Installs what is missing, builds into build/ and starts zyq-rumbel with this script's arguments.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
[ -f build/CMakeCache.txt ] || cmake --preset dev >/dev/null
cmake --build build
exec build/bin/zyq-rumbel "$@"
