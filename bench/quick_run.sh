#!/usr/bin/env bash
# Runs one benchmark once, at its smallest size, for the test command's quick pass. It fails
# when the benchmark fails or when its output does not end with its figure, a positive ratio
# ("figure: <what> ratio <number>"); CTest's time limit fails one that hangs.
set -uo pipefail
out=$(mktemp)
trap 'rm -f "$out"' EXIT
"$@" > "$out"
status=$?
cat "$out"
if [ "$status" -ne 0 ]; then
  echo "quick run: $1 ended with status $status"
  exit 1
fi
last=$(grep -v '^[[:space:]]*$' "$out" | tail -n 1)
if ! grep -Eq '^figure: .+ ratio (0\.0*[1-9][0-9]*|[1-9][0-9]*\.[0-9]+)$' <<< "$last"; then
  echo "quick run: $1 did not end with its figure (a positive ratio)"
  exit 1
fi
