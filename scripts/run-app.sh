#!/usr/bin/env bash
# Installs what is needed, builds Saffrel and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${SAFFREL_SKIP_INSTALL:-0}" != "1" ]; then bash scripts/install-deps.sh; fi
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSAFFREL_TESTS=OFF
cmake --build build -j "$(nproc)"
if [ -x build/bin/saffrel ]; then
  exec build/bin/saffrel "$@"
fi
echo "Saffrel's libraries are built; the application window is not there yet."
