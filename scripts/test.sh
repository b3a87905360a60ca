#!/usr/bin/env bash
# Builds and runs the whole test suite; exits non-zero on any failure.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${RDX450_BUILD_DIR:-$here/build}"
"$here/scripts/build.sh"
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
