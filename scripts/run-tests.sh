#!/usr/bin/env bash
# Installs what is needed, builds everything and runs every test: once as a normal build,
# once more for the non-GUI tests under AddressSanitizer and UndefinedBehaviorSanitizer, once
# under ThreadSanitizer, then the fuzz targets (clang, libFuzzer) on their corpora and a
# fixed-seed pass. SAFFREL_FUZZ_EXPLORE=0 skips the closing 30-second exploration, which
# only reports.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${SAFFREL_SKIP_INSTALL:-0}" != "1" ]; then bash scripts/install-deps.sh; fi
jobs=$(nproc)
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DSAFFREL_BENCH=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DSAFFREL_SANITIZE=ON -DSAFFREL_GUI=OFF
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 ctest --test-dir build-asan --output-on-failure -j "$jobs"
# Window tests under the same sanitizers, offscreen: those labelled asan-gui, built alone.
cmake -S . -B build-asan-gui -DCMAKE_BUILD_TYPE=Debug -DSAFFREL_SANITIZE=ON -DSAFFREL_GUI=ON
mapfile -t asan_gui_tests < <(ctest --test-dir build-asan-gui -N -L asan-gui | sed -n 's/^ *Test *#[0-9]*: //p')
if [ "${#asan_gui_tests[@]}" -gt 0 ]; then
  cmake --build build-asan-gui -j "$jobs" --target "${asan_gui_tests[@]}"
  ASAN_OPTIONS=detect_leaks=1 ctest --test-dir build-asan-gui --output-on-failure -j "$jobs" -L asan-gui
fi
cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSAFFREL_TSAN=ON -DSAFFREL_GUI=OFF
cmake --build build-tsan -j "$jobs"
TSAN_OPTIONS="second_deadlock_stack=1${TSAN_OPTIONS:+ $TSAN_OPTIONS}" \
  ctest --test-dir build-tsan --output-on-failure -j "$jobs"
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
  -DCMAKE_CXX_COMPILER=clang++ -DSAFFREL_FUZZ=ON -DSAFFREL_GUI=OFF -DSAFFREL_TESTS=OFF
cmake --build build-fuzz -j "$jobs"
ctest --test-dir build-fuzz --output-on-failure -j "$jobs" -L fuzz
cat build-fuzz/fuzz/findings/*/summary.txt
if [ "${SAFFREL_FUZZ_EXPLORE:-1}" = "1" ]; then
  for target in build-fuzz/fuzz/fuzz_*; do
    name=$(basename "$target")
    bash tests/fuzz/run_fuzz.sh explore "$target" "tests/fuzz/corpus/$name" \
      "tests/fuzz/regressions/$name" "build-fuzz/fuzz/findings/$name" &
  done
  wait
fi
