#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZORV_BUILD_TESTS=OFF -DZORV_BUILD_BENCH=OFF
cmake --build "$root/build" -j "$(bash "$root/scripts/jobs.sh")" --target ZorvUtility
# Without a display the program runs offscreen (it still starts and waits for input).
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
    echo "start.sh: no display, so the program runs without a visible window (stop it with Ctrl+C);" \
         "start it from a desktop session, or under xvfb-run to try it on a server." >&2
fi
exec "$root/build/bin/ZorvUtility" "$@"
