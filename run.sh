#!/usr/bin/env bash
# Installs what is missing, makes the release build (no sanitizers) in build/release and starts
# zyq-rumbel with this script's arguments.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
[ -f build/release/CMakeCache.txt ] || cmake --preset release >/dev/null
cmake --build build/release
exec build/release/bin/zyq-rumbel "$@"
