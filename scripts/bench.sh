#!/usr/bin/env bash
# Builds and runs the benchmarks (not part of the test suite). Figures vary
# with the machine; run it on an otherwise idle one.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${RDX450_BUILD_DIR:-$here/build}"
[ -f "$build/CMakeCache.txt" ] || cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

# Real-time charts: chart feed and cursor with a short history and with a
# day of samples at one a second.
cmake --build "$build" --target chartbench -j"$(nproc)"
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" "$build/chartbench"
