#!/usr/bin/env bash
# Sets up, builds and plays the game. Extra arguments go to railgame (see railgame --help).
# Builds only the game itself, showing the build's progress; RAILGAME_JOBS limits the build's
# parallel jobs (default: every core).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
jobs="${RAILGAME_JOBS:-$(nproc)}"
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
    echo "play.sh: RAILGAME_JOBS must be a whole number of 1 or more, got '$jobs'" >&2
    exit 2
fi
echo "play.sh: building railgame with $jobs jobs (set RAILGAME_JOBS to change)" >&2
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build" --target railgame --parallel "$jobs" >&2
exec "$root/build/app/railgame" "$@"
