#!/usr/bin/env bash
# Builds everything (firmware images, simulator, tools, tests) and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh
cmake --preset target
cmake --build --preset target
cmake --preset host
cmake --build --preset host
ctest --preset host --parallel "$(nproc)"
