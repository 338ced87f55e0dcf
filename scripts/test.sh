#!/usr/bin/env bash
# Sets up, builds and runs every test twice: a normal build, then one with AddressSanitizer
# and UndefinedBehaviorSanitizer. Both must pass, and the includes must keep to the layering.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
jobs="$(nproc)"
"$root/scripts/install-deps.sh"

# Window tests draw into a virtual display when there is no real one.
xvfb_pid=""
if [ -z "${DISPLAY:-}" ] && command -v Xvfb >/dev/null; then
    export DISPLAY=":97"
    Xvfb "$DISPLAY" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    trap '[ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true' EXIT
    # Wait for the display to take connections, so window tests do not start before it.
    for _ in $(seq 50); do
        [ -S "/tmp/.X11-unix/X${DISPLAY#:}" ] && break
        sleep 0.1
    done
fi

run_suite() {
    local dir="$1"
    shift
    echo "== build $dir"
    "$root/scripts/build.sh" "$dir" "$@"
    echo "== test $dir"
    ctest --test-dir "$dir" --output-on-failure -j "$jobs" --timeout 300
    # Once more, each program as one process in shuffled order: no test may lean on another's
    # leftovers (the seed is printed, for --gtest_random_seed).
    echo "== each test program as one shuffled process"
    for program in "$dir"/tests/test_*; do
        [ -f "$program" ] && [ -x "$program" ] || continue
        if ! (cd "$root" && RAILGAME_SOURCE_DIR="$root" "$program" --gtest_shuffle --gtest_brief=1); then
            echo "== $(basename "$program") fails when its tests share one process" >&2
            exit 1
        fi
    done
}

# The normal build uses clang when it is there; the Release and sanitizer builds use the
# default compiler (GCC), so the code keeps building with both.
clang=()
if command -v clang++ >/dev/null; then clang=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++); fi
run_suite "$root/build" -DRAILGAME_SANITIZE=OFF "${clang[@]}"
# Players and the benchmarks get the Release build: it must build cleanly with its optimiser's
# warnings as errors too.
echo "== build $root/build-release"
"$root/scripts/build.sh" "$root/build-release" -DCMAKE_BUILD_TYPE=Release -DRAILGAME_SANITIZE=OFF
echo "== layering"
"$root/scripts/check-layers.sh" "$root/build"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
run_suite "$root/build-asan" -DRAILGAME_SANITIZE=ON -DRAILGAME_BENCH=OFF
# A few seconds per reader of outside input; scripts/fuzz.sh SECONDS runs them longer.
if [ ${#clang[@]} -gt 0 ]; then
    echo "== fuzz"
    "$root/scripts/fuzz.sh" 5
fi
echo "== all tests passed in both builds"
