#!/usr/bin/env bash
# Installs what is needed, builds everything and runs every test, in five passes:
#   release  the normal build, the benchmarks included; every test
#   bench    each benchmark once at its smallest size, in the release tree, so that none
#            can rot unnoticed: one fails when it fails, hangs or ends without its figure
#   asan     one build with windows under AddressSanitizer and UndefinedBehaviorSanitizer:
#            the tests without windows and the window tests labelled asan-gui, offscreen
#   tsan     one build with windows under ThreadSanitizer: every test, offscreen
#   fuzz     the fuzz targets (clang, libFuzzer) on their corpora and a fixed-seed pass
# Every pass runs even when an earlier one failed; the closing lines sum up each pass and the
# tests of all of them, and the exit status is non-zero when any pass failed. A failing test
# fails: nothing is run again. SAFFREL_FUZZ_EXPLORE=0 skips the closing 30-second
# exploration, which only reports. SAFFREL_CCACHE=1 builds through ccache.
set -uo pipefail
cd "$(dirname "$0")/.."
if [ "${SAFFREL_SKIP_INSTALL:-0}" != "1" ]; then
  bash scripts/install-deps.sh || { echo "Installing the dependencies failed"; exit 1; }
fi
jobs=$(nproc)
launcher=()
if [ "${SAFFREL_CCACHE:-0}" = "1" ]; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
logs=build-logs
mkdir -p "$logs"

summary=()
total_passed=0
total_failed=0
any_failed=0

# Builds the given targets of a tree (all of it without any), going on past a failing one so
# that every test that can run still runs.
build_tree() {
  local dir=$1; shift
  local keep_going=(-k)
  if grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja' "$dir/CMakeCache.txt" 2>/dev/null; then
    keep_going=(-k 0)
  fi
  if [ $# -gt 0 ]; then
    cmake --build "$dir" -j "$jobs" --target "$@" -- "${keep_going[@]}"
  else
    cmake --build "$dir" -j "$jobs" -- "${keep_going[@]}"
  fi
}

# The names of the tests ctest would run in a tree with the given selection.
list_tests() {
  local dir=$1; shift
  ctest --test-dir "$dir" -N "$@" | sed -n 's/^ *Test *#[0-9]*: //p'
}

# The tests whose names are also targets of the tree (the rest, such as the export check of
# the preset library, run on what those targets build).
test_targets() {
  local dir=$1; shift
  local targets
  targets=$(cmake --build "$dir" --target help | sed -n 's/^\.\.\. \([^ ]*\).*/\1/p')
  local name
  for name in "$@"; do
    if grep -qx -- "$name" <<< "$targets"; then echo "$name"; fi
  done
}

# Runs ctest with the given arguments, adds its counts to the totals and records the pass.
# Missing executables count as failed tests, so a broken build cannot pass.
run_ctest() {
  local pass=$1 dir=$2 build_status=$3; shift 3
  local log="$logs/$pass-ctest.log"
  local status=0
  ctest --test-dir "$dir" --output-on-failure --no-tests=error -j "$jobs" "$@" 2>&1 \
    | tee "$log" || status=1
  local line failed=0 total=0
  line=$(grep -E 'tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -1)
  if [ -n "$line" ]; then
    failed=$(sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\1/' <<< "$line")
    total=$(sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\2/' <<< "$line")
  else
    failed=1
    status=1
  fi
  local passed=$((total > failed ? total - failed : 0))
  total_passed=$((total_passed + passed))
  total_failed=$((total_failed + failed))
  local verdict=passed
  if [ "$status" -ne 0 ] || [ "$build_status" -ne 0 ] || [ "$failed" -ne 0 ]; then
    verdict=FAILED
    any_failed=1
  fi
  local note=""
  if [ "$build_status" -ne 0 ]; then note=", build failed (see $logs/$pass-build.log)"; fi
  summary+=("$(printf '%-8s %-6s %d passed, %d failed%s' "$pass" "$verdict" "$passed" "$failed" "$note")")
}

# A pass whose configuration failed: nothing was built or run.
fail_pass() {
  local pass=$1 why=$2
  total_failed=$((total_failed + 1))
  any_failed=1
  summary+=("$(printf '%-8s %-6s %s' "$pass" "FAILED" "$why")")
}

section() { printf '\n===== %s =====\n' "$1"; }

# Release: everything, the benchmarks included; every test, then the benchmarks' quick runs
# (the tests labelled bench) as a pass of their own.
section "release: build"
if cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DSAFFREL_BENCH=ON "${launcher[@]}"; then
  status=0
  build_tree build 2>&1 | tee "$logs/release-build.log" || status=1
  section "release: tests"
  run_ctest release build "$status" -LE bench
  section "bench: quick pass"
  run_ctest bench build "$status" -L bench
else
  fail_pass release "configuration failed"
  fail_pass bench "configuration failed"
fi

# AddressSanitizer and UndefinedBehaviorSanitizer: one build with windows for the tests
# without windows and the window tests labelled asan-gui; only their targets are built.
section "asan: build"
if cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DSAFFREL_SANITIZE=ON -DSAFFREL_GUI=ON \
    "${launcher[@]}"; then
  mapfile -t asan_tests < <({ list_tests build-asan -LE gui; list_tests build-asan -L asan-gui; } \
                            | sort -u)
  mapfile -t asan_targets < <(test_targets build-asan "${asan_tests[@]}")
  status=0
  if cmake -B build-asan -DSAFFREL_BUILD_TOGETHER="$(IFS=';'; echo "${asan_targets[*]}")" > /dev/null; then
    build_tree build-asan saffrel_together 2>&1 | tee "$logs/asan-build.log" || status=1
  else
    status=1
  fi
  section "asan: tests"
  regex="^($(IFS='|'; echo "${asan_tests[*]}"))\$"
  ASAN_OPTIONS="detect_leaks=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}" \
    run_ctest asan build-asan "$status" -R "$regex"
else
  fail_pass asan "configuration failed"
fi

# ThreadSanitizer: one build with windows; every test, the window tests offscreen.
section "tsan: build"
if cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSAFFREL_TSAN=ON -DSAFFREL_GUI=ON \
    "${launcher[@]}"; then
  status=0
  build_tree build-tsan 2>&1 | tee "$logs/tsan-build.log" || status=1
  section "tsan: tests"
  TSAN_OPTIONS="second_deadlock_stack=1${TSAN_OPTIONS:+ $TSAN_OPTIONS}" \
    run_ctest tsan build-tsan "$status"
else
  fail_pass tsan "configuration failed"
fi

# The fuzz targets: corpora replayed and a fixed-seed pass each, then the exploration.
section "fuzz: build"
if cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
    -DCMAKE_CXX_COMPILER=clang++ -DSAFFREL_FUZZ=ON -DSAFFREL_GUI=OFF -DSAFFREL_TESTS=OFF \
    "${launcher[@]}"; then
  status=0
  build_tree build-fuzz 2>&1 | tee "$logs/fuzz-build.log" || status=1
  section "fuzz: tests"
  run_ctest fuzz build-fuzz "$status" -L fuzz
  cat build-fuzz/fuzz/findings/*/summary.txt 2>/dev/null || true
  if [ "${SAFFREL_FUZZ_EXPLORE:-1}" = "1" ] && [ "$status" -eq 0 ]; then
    section "fuzz: exploration (reports only)"
    for target in build-fuzz/fuzz/fuzz_*; do
      name=$(basename "$target")
      bash tests/fuzz/run_fuzz.sh explore "$target" "tests/fuzz/corpus/$name" \
        "tests/fuzz/regressions/$name" "build-fuzz/fuzz/findings/$name" &
    done
    wait
  fi
else
  fail_pass fuzz "configuration failed"
fi

section "summary"
printf '%s\n' "${summary[@]}"
if [ "$any_failed" -ne 0 ]; then
  echo "Some passes FAILED; the logs are in $logs/."
else
  echo "Every pass passed."
fi
echo "$total_passed passed, $total_failed failed"
exit "$any_failed"
