#!/usr/bin/env bash
# Configures and builds into build/ (or $RDX450_BUILD_DIR). Extra arguments go
# to CMake's configure step, e.g. -DRDX_SANITIZE=ON.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${RDX450_BUILD_DIR:-$here/build}"
"$here/scripts/setup.sh"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE="${RDX450_BUILD_TYPE:-RelWithDebInfo}" "$@" >/dev/null
cmake --build "$build" -j"$(nproc)"
