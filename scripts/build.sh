#!/usr/bin/env bash
# Configures and builds into build/ (or $RDX450_BUILD_DIR). Extra arguments go
# to CMake's configure step, e.g. -DRDX_SANITIZE=ON. RDX450_CMAKE_INIT names
# an initial-cache script for a new build folder (CI's: .ci/build.cmake).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${RDX450_BUILD_DIR:-$here/build}"
"$here/scripts/setup.sh"
init=()
[ -n "${RDX450_CMAKE_INIT:-}" ] && init=(-C "$RDX450_CMAKE_INIT")
cmake "${init[@]}" -S "$here" -B "$build" -DCMAKE_BUILD_TYPE="${RDX450_BUILD_TYPE:-RelWithDebInfo}" "$@" >/dev/null
cmake --build "$build" -j"$(nproc)"
