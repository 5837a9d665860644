#!/usr/bin/env bash
# Runs one fuzz target: run_fuzz.sh replay|seeded|explore <target> <corpus> <regressions>
# <work folder> [inputs of the seeded pass].
#   replay   every committed corpus and regression input, once each
#   seeded   a fixed seed and a fixed number of inputs grown from the corpus: how much is
#            tried does not depend on the machine's speed
#   explore  30 seconds of free fuzzing; reports what it finds and never fails, its new
#            inputs are kept in the work folder for review before any joins the corpus
# A crash, a leak (beyond the preset library's designed retention) or a broken property
# fails the run; libFuzzer prints the reproducer and writes it to the work folder.
set -euo pipefail
mode=$1 target=$2 corpus=$3 regressions=$4 work=$5 runs=${6:-100000}
source_dir=${SAFFREL_SOURCE_DIR:-$(cd "$(dirname "$0")/../.." && pwd)}
name=$(basename "$target")
mkdir -p "$work"

# Scratch files of the targets go to memory where possible: the settings target saves a file
# (with fsync) for every input.
scratch=$(mktemp -d -p /dev/shm "$name.XXXXXX" 2>/dev/null || mktemp -d -p "$work")
trap 'rm -rf "$scratch"' EXIT
export TMPDIR=$scratch HOME=$scratch
# Nothing logged: log lines carry the time, which would steer the fuzzer differently from
# run to run.
export SAFFREL_LOG_LEVEL=0
export LSAN_OPTIONS="suppressions=$source_dir/tests/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export ASAN_OPTIONS="detect_leaks=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
common=(-timeout=60 -rss_limit_mb=4096 -max_len=4096 -reload=0 -artifact_prefix="$work/")

case $mode in
replay)
  shopt -s nullglob
  inputs=("$corpus"/* "$regressions"/*)
  if [ ${#inputs[@]} -eq 0 ]; then echo "$name: no inputs"; exit 1; fi
  "$target" "${common[@]}" "${inputs[@]}"
  echo "$name: ${#inputs[@]} inputs replayed"
  ;;
seeded)
  rm -rf "$work/seeded"
  mkdir -p "$work/seeded"
  status=0
  "$target" "${common[@]}" -seed=1 -runs="$runs" -print_final_stats=1 \
    "$work/seeded" "$corpus" > "$work/seeded.log" 2>&1 || status=$?
  if [ "$status" -ne 0 ]; then
    tail -n 80 "$work/seeded.log"
    exit "$status"
  fi
  grep -E "^#[0-9]+[[:space:]]+DONE" "$work/seeded.log" | sed "s/^/$name: /" \
    | tee "$work/summary.txt" || true
  ;;
explore)
  mkdir -p "$work/explore"
  if "$target" "${common[@]}" -max_total_time=30 -print_final_stats=1 "$work/explore" "$corpus" \
      > "$work/explore.log" 2>&1; then
    echo "$name: $(grep -E '^#[0-9]+[[:space:]]+DONE' "$work/explore.log" | tail -1)"
  else
    echo "$name: FOUND A PROBLEM, see $work/explore.log and the crash-* file in $work"
    grep -E "^(==[0-9]+==ERROR|SUMMARY|property broken)" "$work/explore.log" | head -5 || true
  fi
  echo "$name: $(ls "$work/explore" | wc -l) inputs in $work/explore to review"
  ;;
*)
  echo "unknown mode $mode" >&2
  exit 2
  ;;
esac
