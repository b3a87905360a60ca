#!/usr/bin/env bash
# Builds and runs the whole test suite; exits non-zero on any failure.
# RDX450_SANITIZE=1 runs it on a sanitizer build (build-asan/).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
if [ "${RDX450_SANITIZE:-0}" = 1 ]; then build="${RDX450_BUILD_DIR:-$here/build-asan}"; else build="${RDX450_BUILD_DIR:-$here/build}"; fi
"$here/scripts/build.sh"
cd "$build"
# Leaks inside the window system libraries are not ours to fix.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
