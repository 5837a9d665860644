#!/usr/bin/env bash
# Installs what is needed, builds Saffrel and starts it. SAFFREL_BUILD_DIR names another
# build folder (default: build); arguments are handed to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${SAFFREL_SKIP_INSTALL:-0}" != "1" ]; then bash scripts/install-deps.sh; fi
build_dir="${SAFFREL_BUILD_DIR:-build}"
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSAFFREL_TESTS=OFF
cmake --build "$build_dir" --target saffrel -j "$(nproc)"
exec "$build_dir/bin/saffrel" "$@"
