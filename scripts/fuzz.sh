#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer, UBSan) in build-fuzz
# and runs each one on its committed seed corpus for a bounded time, all at
# once. A crash, a leak, a hang or running out of memory fails the run; the
# fuzzer's report and the failing input (hex and base64) go to the log, and
# the input stays in build-fuzz/fuzz-findings/.
#   FUZZ_SECONDS   time per target (default 30)
#   FUZZ_TARGETS   blank-separated target names (default: all)
#   FUZZ_JOBS      targets run at the same time (default: the number of cores,
#                  capped by the available memory at 2 GiB per target)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-fuzz"
seconds=${FUZZ_SECONDS:-30}
jobs=${FUZZ_JOBS:-$(bash "$root/scripts/jobs.sh" 2048)}

if ! command -v clang++ >/dev/null; then
    echo "fuzz.sh: clang++ is missing (scripts/install-deps.sh installs it)" >&2
    exit 1
fi

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DZORV_FUZZ=ON \
      -DZORV_BUILD_APP=OFF -DZORV_BUILD_TESTS=OFF -DZORV_BUILD_BENCH=OFF
cmake --build "$build" -j "$(bash "$root/scripts/jobs.sh")" --target fuzz_all

targets=${FUZZ_TARGETS:-$(cd "$build/fuzz" && ls fuzz_* | sort)}
findings="$build/fuzz-findings"
logs="$build/fuzz-logs"
rm -rf "$findings" "$logs"
mkdir -p "$findings" "$logs"

# One target: a scratch copy of its seeds (new finds stay out of the tree),
# a hang after 10 s of one input, 2 GiB of memory, leaks checked.
run_one() {
    local name=$1
    local work="$build/fuzz-work/$name"
    rm -rf "$work"
    mkdir -p "$work"
    cp -r "$root/tests/fuzz/corpus/$name/." "$work/" 2>/dev/null || true
    mkdir -p "$findings/$name"
    ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 QT_QPA_PLATFORM=offscreen \
        "$build/fuzz/$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$findings/$name/" "$work" >"$logs/$name.log" 2>&1
}
# The picture and list targets write their input to a scratch file each run.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    export TMPDIR=/dev/shm
fi
export -f run_one
export build root seconds findings logs

failed=0
# shellcheck disable=SC2086
printf '%s\n' $targets | xargs -P "$jobs" -I{} bash -c 'run_one {} || touch "$logs/{}.failed"' || true

for name in $targets; do
    log="$logs/$name.log"
    stats=$(grep -E '^#[0-9]+.*(DONE|cov:)' "$log" | tail -1 || true)
    if [ -e "$logs/$name.failed" ]; then
        failed=1
        echo "=== $name FAILED"
        cat "$log"
        for input in "$findings/$name"/*; do
            [ -e "$input" ] || continue
            echo "--- input $(basename "$input") ($(stat -c %s "$input") bytes)"
            od -A x -t x1z -v "$input" | head -64
            echo "--- base64"
            base64 -w 0 "$input"
            echo
        done
    else
        echo "=== $name ok: $stats"
    fi
done

total=$(printf '%s\n' $targets | wc -l)
bad=$(find "$logs" -name '*.failed' | wc -l)
echo "fuzz: $((total - bad)) passed, $bad failed"
exit $failed
