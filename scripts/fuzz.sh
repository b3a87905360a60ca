#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ into build-fuzz/ (clang, AddressSanitizer
# and UndefinedBehaviorSanitizer) and runs them, one target at a time, under
# nice so that a fuzzing run does not starve other work on the machine.
#
#   scripts/fuzz.sh fuzz_tqv 600                  # one target for 600 seconds
#   scripts/fuzz.sh all 300                       # every target, 300 seconds each
#   scripts/fuzz.sh fuzz_tqv --runs 1000000       # one target for 10^6 inputs
#   scripts/fuzz.sh all --runs 1000000            # every target for 10^6 inputs
#   scripts/fuzz.sh --smoke                       # every target briefly on its seeds (CI)
#   scripts/fuzz.sh --smoke fuzz_record fuzz_sim  # the same for some targets
#   scripts/fuzz.sh --build                       # build every target, run nothing
#
# A run starts from the seeds in fuzz/corpus/TARGET; the inputs it learns are
# kept in build-fuzz/corpus/TARGET, a failing input is written to
# build-fuzz/findings/TARGET/ (reproduce with build-fuzz/fuzz/TARGET FILE).
# Each run ends with a line "fuzz.sh: TARGET: N inputs, E exec/s, S s, ok"
# (or "FAILED"). Arguments after the amount go to libFuzzer.
#
# --smoke first runs every seed, then fuzzes for RDX450_FUZZ_SMOKE_SECONDS
# (default 10) in a scratch copy of the seeds: the seed corpus is not changed
# and nothing is kept. The exit code is 0 only when every target passed.
#
# Environment: RDX450_FUZZ_BUILD_DIR (default build-fuzz), RDX450_FUZZ_JOBS
# (build jobs, default 2), RDX450_FUZZ_NICE (default 19), RDX450_CMAKE_INIT
# (an initial-cache script for a new build folder, as for scripts/build.sh).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${RDX450_FUZZ_BUILD_DIR:-$here/build-fuzz}"
niceness="${RDX450_FUZZ_NICE:-19}"

usage() {
  sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//' >&2
  exit 2
}

all_targets() {
  for f in "$here"/fuzz/fuzz_*.cpp; do basename "$f" .cpp; done
}

mode=run
case "${1:-}" in
  --smoke) mode=smoke; shift ;;
  --build) mode=build; shift ;;
  -h | --help | "") usage ;;
esac

targets=()
if [ "$mode" = run ]; then
  [ $# -ge 2 ] || usage
  if [ "$1" = all ]; then mapfile -t targets < <(all_targets); else targets=("$1"); fi
  shift
  if [ "$1" = --runs ]; then
    [ $# -ge 2 ] || usage
    limit=(-runs="$2")
    shift 2
  else
    limit=(-max_total_time="$1")
    shift
  fi
else
  if [ $# -gt 0 ]; then targets=("$@"); else mapfile -t targets < <(all_targets); fi
  set --
fi
for t in "${targets[@]}"; do
  if [ ! -f "$here/fuzz/$t.cpp" ]; then
    echo "No fuzz target $t (fuzz/$t.cpp). Targets: $(all_targets | tr '\n' ' ')" >&2
    exit 2
  fi
done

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
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
[ -n "${RDX450_CMAKE_INIT:-}" ] && launcher+=(-C "$RDX450_CMAKE_INIT")
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
  -DRDX_FUZZ=ON -DBUILD_TESTING=OFF -DRDX_TRANSLATION_UPDATE=OFF "${launcher[@]}" >/dev/null
nice -n 10 cmake --build "$build" -j"${RDX450_FUZZ_JOBS:-2}" --target "${targets[@]}"
[ "$mode" = build ] && exit 0

# Runs one target; prints the summary line; returns the fuzzer's exit code.
run_one() {
  local target="$1" corpus="$2"
  shift 2
  local findings="$build/findings/$target" log
  mkdir -p "$findings"
  log="$(mktemp)"
  local start end rc=0
  start=$(date +%s)
  nice -n "$niceness" "$build/fuzz/$target" -artifact_prefix="$findings/" -print_final_stats=1 \
    "$@" "$corpus" 2>&1 | tee "$log" >&2 || rc=$?
  end=$(date +%s)
  local runs eps
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  eps=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  rm -f "$log"
  echo "fuzz.sh: $target: ${runs:-?} inputs, ${eps:-?} exec/s, $((end - start)) s, $([ "$rc" -eq 0 ] && echo ok || echo FAILED)"
  return "$rc"
}

failed=()
for t in "${targets[@]}"; do
  seeds="$here/fuzz/corpus/$t"
  if [ "$mode" = smoke ]; then
    scratch="$(mktemp -d)"
    [ -d "$seeds" ] && cp "$seeds"/* "$scratch/" 2>/dev/null || true
    run_one "$t" "$scratch" -max_total_time="${RDX450_FUZZ_SMOKE_SECONDS:-10}" -timeout=10 || failed+=("$t")
    rm -rf "$scratch"
  else
    corpus="$build/corpus/$t"
    mkdir -p "$corpus"
    [ -d "$seeds" ] && cp -n "$seeds"/* "$corpus/" 2>/dev/null || true
    run_one "$t" "$corpus" "${limit[@]}" "$@" || failed+=("$t")
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz.sh: failed: ${failed[*]}" >&2
  exit 1
fi
