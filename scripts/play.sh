#!/usr/bin/env bash
# Sets up, builds and plays the game. Extra arguments go to railgame (see railgame --help).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$root/build" >/dev/null
exec "$root/build/app/railgame" "$@"
