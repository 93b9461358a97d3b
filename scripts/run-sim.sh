#!/usr/bin/env bash
# Builds the simulator and the firmware images it carries, then boots the firmware in it.
# Arguments go to rt1052-sim (see README.md). Without any: with a display, the panel in a window
# with the mouse as the finger, until the window is closed; without one, 10 s of virtual time,
# writing the start-up picture and the last screen as PNG files and saying where they are.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build.sh --target rt1052-sim
sim=build/host/rt1052-sim
if (($#)); then
  exec "$sim" "$@"
fi
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$sim" --window
fi

screens="$PWD/build/screens"
mkdir -p "$screens"
rm -f "$screens/start-up.png" "$screens/last-screen.png"
status=0
# The start-up picture shows from the first frames until 5 s.
"$sim" --screenshot "ms:2500:$screens/start-up.png" --screenshot "ms:10000:$screens/last-screen.png" || status=$?
for picture in start-up last-screen; do
  if [ -f "$screens/$picture.png" ]; then
    echo "run-sim: $picture: $screens/$picture.png"
  fi
done
exit "$status"
