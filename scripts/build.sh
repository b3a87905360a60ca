#!/usr/bin/env bash
# Configures and builds into build/ (or $RDX450_BUILD_DIR). RDX450_SANITIZE=1
# builds with AddressSanitizer and UndefinedBehaviorSanitizer into build-asan/.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
sanitize="${RDX450_SANITIZE:-0}"
if [ "$sanitize" = 1 ]; then build="${RDX450_BUILD_DIR:-$here/build-asan}"; else build="${RDX450_BUILD_DIR:-$here/build}"; fi
"$here/scripts/setup.sh"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRDX450_SANITIZE="$([ "$sanitize" = 1 ] && echo ON || echo OFF)" >/dev/null
cmake --build "$build" -j"$(nproc)"
