#!/usr/bin/env bash
# Builds the fuzz targets with clang, libFuzzer and the sanitizers, and runs each for a while:
#   scripts/fuzz.sh [SECONDS] [TARGET...]     (5 seconds each by default; every target)
# Targets: Settings Xml Picture TextConvert InputScript Network LevelTables.
# Each run starts from fuzz/corpus/<target> (seeds, and inputs that once broke a reader) and
# keeps what it learns in build-fuzz/corpus/<target>. A crash stops the script and leaves its
# input in fuzz/corpus/<target>/ as crash-<hash>: commit it with the fix, and every normal test
# run replays it from then on.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-5}"
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(Settings Xml Picture TextConvert InputScript Network LevelTables)
if ! command -v clang++ >/dev/null; then
    echo "fuzz: clang++ is not installed (scripts/install-deps.sh installs it)" >&2
    exit 1
fi

dir="$root/build-fuzz"
cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DRAILGAME_FUZZ=ON -DRAILGAME_SANITIZE=ON -DRAILGAME_BENCH=OFF >/dev/null
cmake --build "$dir" --parallel "$(nproc)" --target fuzz_all

export RAILGAME_SOURCE_DIR="$root"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
for t in "${targets[@]}"; do
    mkdir -p "$dir/corpus/$t"
    log="$dir/fuzz-$t.log"
    if ! "$dir/fuzz/fuzz_$t" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$root/fuzz/corpus/$t/" "$dir/corpus/$t" "$root/fuzz/corpus/$t" \
        >"$log" 2>&1; then
        tail -40 "$log"
        echo "fuzz: $t failed; its input is in fuzz/corpus/$t/ (replay: $dir/fuzz/replay_$t FILE)" >&2
        exit 1
    fi
    runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")"
    echo "fuzz: $t ran ${runs:-?} inputs in ${seconds} s without a fault"
done
