#!/usr/bin/env bash
# Installs what is missing, builds into build/ with the sanitizers on and runs every test through CTest.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
preset=dev
[ "${CI:-}" = "true" ] && preset=ci
cmake --preset "$preset" >/dev/null
cmake --build build
ctest --test-dir build --output-on-failure --timeout 600 "$@"
