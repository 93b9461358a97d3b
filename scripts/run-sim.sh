#!/usr/bin/env bash
# Builds the firmware and the board simulator, then boots the firmware in the simulator.
# Arguments go to rt1052-sim (see README.md); without any it runs 10 s of virtual time.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build.sh --target rt1052-sim
exec build/host/rt1052-sim "$@"
