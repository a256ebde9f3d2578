#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test, in two
# builds made side by side:
#  - build-asan: the program, the benchmarks and the tests, by clang, with
#    AddressSanitizer (leaks checked) and UndefinedBehaviorSanitizer. It serves
#    every run: the full suite, each test in a process of its own (the tests
#    of outside-input decoders among them), then each test program once more
#    with its tests in a shuffled order in one process, so every test must
#    pass whatever ran before it. Developers build with gcc; this build keeps
#    the sources building with clang too.
#  - build-tsan: the same sources and tests by gcc with ThreadSanitizer, so
#    they keep building with gcc too; the download transfers, the font
#    manager's worker threads and the dialogs that drive them run there,
#    beside the shuffled pass.
# The program as shipped (no sanitizer) is built by scripts/start.sh.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
# As many compile jobs as the available memory holds, shared by the two
# builds. A test process needs less memory than a compile, so more of them
# run at once.
jobs=$(bash "$root/scripts/jobs.sh")
tsan_jobs=$(((jobs + 1) / 2))
asan_jobs=$((jobs > tsan_jobs ? jobs - tsan_jobs : 1))
test_jobs=$(bash "$root/scripts/jobs.sh" 768)

cmake -S "$root" -B "$root/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZORV_SANITIZE=ON \
      -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
cmake -S "$root" -B "$root/build-tsan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZORV_TSAN=ON \
      -DZORV_BUILD_APP=OFF -DZORV_BUILD_BENCH=OFF
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
cmake --build "$root/build-tsan" -j "$tsan_jobs" >"$logs/tsan-build.log" 2>&1 &
tsan_build=$!
cmake --build "$root/build-asan" -j "$asan_jobs"
if ! wait "$tsan_build"; then
    cat "$logs/tsan-build.log"
    exit 1
fi
built=$SECONDS

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1
cd "$root/build-asan"
ctest --output-on-failure -j "$test_jobs"

# The packet transfers and the font manager's workers. Qt is not
# instrumented: the calls it makes are not watched (tests/tsan.supp).
TSAN_OPTIONS="suppressions=$root/tests/tsan.supp halt_on_error=1" \
    "$root/build-tsan/tests/dialogs/downloads/test_dialogs_downloads" \
    --gtest_filter='CrcPack*:SumPack*:FontTransferWorkers.*:FontManager.*:EscFontDialog.*' --gtest_brief=1 \
    >"$logs/tsan.log" 2>&1 &
tsan_run=$!

# The shuffled pass: every program once more as one process with its tests
# in a shuffled order of its own, the programs side by side. A failing one
# prints the command that runs the same tests in the same order.
run_shuffled() {
    local program=$1 seed=$((RANDOM % 99999 + 1))
    local log="$logs/$(basename "$program").log"
    local again="$program --gtest_shuffle --gtest_random_seed=$seed"
    if "$program" --gtest_shuffle --gtest_random_seed="$seed" --gtest_brief=1 >"$log" 2>&1; then
        echo "== passed: $again"
    else
        echo "== FAILED: $again"
        cat "$log"
        return 1
    fi
}
export -f run_shuffled
export logs
failed=0
xargs -P "$test_jobs" -L 1 bash -c 'run_shuffled "$@"' _ <test_programs.txt || failed=1

if wait "$tsan_run"; then
    echo "== passed under ThreadSanitizer"
else
    echo "== FAILED under ThreadSanitizer"
    cat "$logs/tsan.log"
    failed=1
fi
echo "== set-up and builds $built s, tests $((SECONDS - built)) s"
exit $failed
