#!/usr/bin/env bash
# Builds and runs the whole test suite; exits non-zero on any failure.
# Warnings are errors. With --sanitize the suite is built into build-asan/
# and run under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
flags=(-DRDX_WARNINGS_AS_ERRORS=ON)
if [ "${1:-}" = "--sanitize" ]; then
  export RDX450_BUILD_DIR="${RDX450_BUILD_DIR:-$here/build-asan}"
  flags+=(-DRDX_SANITIZE=ON)
  # Qt keeps some allocations for the life of the process; leaks are not
  # what this run looks for.
  export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
fi
build="${RDX450_BUILD_DIR:-$here/build}"
"$here/scripts/build.sh" "${flags[@]}"
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
