#!/usr/bin/env bash
# Builds everything (firmware images, simulator, tools, tests) and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh test
scripts/build.sh
ctest --preset host --parallel "$(nproc)"
