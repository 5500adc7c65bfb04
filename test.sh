#!/usr/bin/env bash
# Installs what is missing, builds into build/ with the sanitizers on and runs every test through CTest.
# test.sh --windows [CTEST ARGUMENTS...] cross-builds the tests for Windows instead and runs them under
# Wine (scripts/windows/test.sh).
set -euo pipefail
cd "$(dirname "$0")"
if [ "${1:-}" = "--windows" ]; then
  shift
  exec scripts/windows/test.sh "$@"
fi
scripts/install-deps.sh
preset=dev
[ "${CI:-}" = "true" ] && preset=ci
cmake --preset "$preset" >/dev/null
cmake --build build
ctest --test-dir build --output-on-failure --timeout 600 "$@"
