#!/usr/bin/env bash
# Installs what the builds need, configures both presets (through ccache) and runs the host
# build, which brings the target build up to date first. Extra arguments go to the host build
# (for example --target rt1052-sim, which builds only the simulator and the images it carries).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh build
# Paths below the checkout are hashed relative to it, so that a fresh clone elsewhere (as CI
# makes) finds what an earlier build compiled.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake --preset target "${launcher[@]}" >/dev/null
cmake --preset host "${launcher[@]}" >/dev/null
cmake --build --preset host "$@"
