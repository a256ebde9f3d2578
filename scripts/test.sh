#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the full
# suite (each test in a process of its own), then each test program once more
# as one process with its tests in a shuffled order (every test must pass
# whatever ran before it), then the tests of outside-input decoders again,
# the dialogs' among them, under AddressSanitizer and UndefinedBehaviorSanitizer,
# then the download transfers and the font manager's worker threads under
# ThreadSanitizer.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
# As many compile jobs as the available memory holds.
jobs=$(bash "$root/scripts/jobs.sh")

cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$root/build" -j "$jobs"
(cd "$root/build" && ctest --output-on-failure -j "$jobs")

# A failing order is run again with the same program and seed.
while read -r program; do
    seed=$((RANDOM % 99999 + 1))
    echo "== $(basename "$program") --gtest_shuffle --gtest_random_seed=$seed"
    QT_QPA_PLATFORM=offscreen "$program" --gtest_shuffle --gtest_random_seed="$seed" --gtest_brief=1
done < "$root/build/test_programs.txt"

cmake -S "$root" -B "$root/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZORV_SANITIZE=ON \
      -DZORV_BUILD_APP=OFF -DZORV_BUILD_BENCH=OFF
cmake --build "$root/build-asan" -j "$jobs" --target test_platform test_foundation test_printer_link \
      test_support_frames test_dialogs_parameters test_dialogs_wireless test_dialogs_downloads
(cd "$root/build-asan" && ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure -j "$jobs" -L decoder)
# The dialogs' decoders: parameter blocks and setting answers, Wi-Fi values and
# scan lists, RFID answers, certificate files, font and file listings, pack
# acknowledgements.
while read -r program filter; do
    QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 \
        "$root/build-asan/tests/dialogs/$program/test_dialogs_$program" --gtest_filter="$filter" --gtest_brief=1
done <<'DECODERS'
parameters BlockFields.*:BlockCodecs.*:ArabicModeAnswer.*
wireless RfidReplies.*:PemBlock.*:Pkcs12Split.*:WifiValues.*:WifiItems.*:TObj_Ult_WifiAManage.*:ParseDecimalReply.*:DecodeWifiScanReply.*
downloads CrcPack*:SumPack*:FontList.*:EscAnswers.*:RasterBytes.*:Parse*
DECODERS

# The packet transfers, the font manager's worker threads and the dialogs that
# drive them. Qt is not instrumented: the calls it makes are not watched
# (tests/tsan.supp).
cmake -S "$root" -B "$root/build-tsan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZORV_TSAN=ON \
      -DZORV_BUILD_APP=OFF -DZORV_BUILD_BENCH=OFF
cmake --build "$root/build-tsan" -j "$jobs" --target test_dialogs_downloads
QT_QPA_PLATFORM=offscreen TSAN_OPTIONS="suppressions=$root/tests/tsan.supp halt_on_error=1" \
    "$root/build-tsan/tests/dialogs/downloads/test_dialogs_downloads" \
    --gtest_filter='CrcPack*:SumPack*:FontTransferWorkers.*:FontManager.*:EscFontDialog.*'
