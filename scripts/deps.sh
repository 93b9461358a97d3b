#!/usr/bin/env bash
# Installs the Debian packages the builds need (`deps.sh build`) or the builds and the tests
# need (`deps.sh test`, the default), only when some are missing. Needs root (or sudo) on a fresh
# machine.
set -euo pipefail

build_packages=(
  cmake ninja-build g++ pkg-config ccache
  gcc-arm-none-eabi libnewlib-arm-none-eabi libstdc++-arm-none-eabi-newlib binutils-arm-none-eabi
  libgtest-dev libgmock-dev
  libpng-dev
  libsdl2-dev
  libunicorn-dev
)
# Only tests run these: QEMU's Arm system emulator runs the kernel's and the start-up's target
# code on a Cortex-M7, valgrind checks one whole-board run.
test_packages=(
  valgrind
  qemu-system-arm
)

case "${1:-test}" in
  build) packages=("${build_packages[@]}") ;;
  test) packages=("${build_packages[@]}" "${test_packages[@]}") ;;
  *) echo "usage: $0 [build|test]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "deps: installing ${missing[*]}"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -q
  "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
