#!/usr/bin/env bash
# Installs what is missing, then configures and builds the target preset and the host preset.
# Extra arguments go to the host build (for example --target rt1052-sim).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh
cmake --preset target
cmake --build --preset target
cmake --preset host
cmake --build --preset host "$@"
