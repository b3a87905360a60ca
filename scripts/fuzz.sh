#!/usr/bin/env bash
# Builds one libFuzzer target of fuzz/ into build-fuzz/ (clang, AddressSanitizer)
# and runs it for SECONDS on a copy of its seed corpus; new inputs it finds are
# kept in build-fuzz/corpus/TARGET, crashes in build-fuzz/findings/.
#   scripts/fuzz.sh fuzz_tqv 600
# Targets: fuzz_tqv fuzz_answers fuzz_decoders fuzz_passwords.
# Extra arguments after SECONDS go to the fuzzer (e.g. -runs=1000000).
set -euo pipefail
if [ $# -lt 2 ]; then
  echo "usage: $0 TARGET SECONDS [libFuzzer options...]" >&2
  exit 2
fi
target="$1"
seconds="$2"
shift 2
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${RDX450_FUZZ_BUILD_DIR:-$here/build-fuzz}"
if [ ! -f "$here/fuzz/$target.cpp" ]; then
  echo "No fuzz target $target (fuzz/$target.cpp)." >&2
  exit 2
fi

"$here/scripts/setup.sh"
# clang and libFuzzer's runtime.
need=()
for p in clang-14 libclang-rt-14-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need+=("$p")
done
if [ ${#need[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${need[@]}" >&2
fi

# Only the fuzz targets and the logic libraries they link are built.
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++-14 -DRDX_FUZZ=ON -DBUILD_TESTING=OFF -DRDX_TRANSLATION_UPDATE=OFF >/dev/null
nice -n 10 cmake --build "$build" -j"${RDX450_FUZZ_JOBS:-$(nproc)}" --target "$target"

corpus="$build/corpus/$target"
findings="$build/findings/$target"
mkdir -p "$corpus" "$findings"
if [ -d "$here/fuzz/corpus/$target" ]; then
  cp -n "$here/fuzz/corpus/$target"/* "$corpus/" 2>/dev/null || true
fi
exec "$build/fuzz/$target" -max_total_time="$seconds" -artifact_prefix="$findings/" \
  -print_final_stats=1 "$@" "$corpus"
