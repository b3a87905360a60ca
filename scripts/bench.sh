#!/usr/bin/env bash
# Builds and runs the benchmarks (not part of the test suite) and prints one
# table of their rows: what was measured, the figure, the reference it is
# compared with, the ratio, the goal and whether it was met. Exits 1 when a
# row misses its goal or a benchmark program fails.
#
# Release build in build-bench/ (or $RDX450_BENCH_DIR) with -DRDX_BENCH=ON;
# the programs are those of bench/CMakeLists.txt, run in turn. Their progress
# goes to build-bench/bench.log. Figures vary with the machine: run it on an
# otherwise idle one. RDX_BENCH_POLL_SECONDS shortens the 60 s polling row
# (for trying the script out; the table then says so).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${RDX450_BENCH_DIR:-$here/build-bench}"

# What the benchmarks need beyond the build: Debian's mbpoll (the reference
# Modbus master), a virtual X server for the window benchmarks and libxcb's
# headers (the GUI start rows ask the X server when a window is drawn).
"$here/scripts/setup.sh"
EXTRA=(mbpoll xvfb xauth libxcb1-dev)
missing=()
for p in "${EXTRA[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "Missing packages: ${missing[*]}; run this as root or install sudo." >&2; exit 1; }
    SUDO="sudo"
  fi
  echo "Installing: ${missing[*]}" >&2
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
fi

cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DRDX_BENCH=ON >/dev/null
cmake --build "$build" --target benchmarks -j"$(nproc)" >/dev/null

# The figures depend on what else the machine runs: the table states the
# load average (1, 5 and 15 minutes) as the runs began and as they ended.
load_start="$(cut -d' ' -f1-3 /proc/loadavg)"
log="$build/bench.log"
rows="$build/bench.rows"
: >"$log"
: >"$rows"
failed=0
# The window benchmarks run on a virtual X server (a real window system:
# the login window is mapped, not only exposed offscreen) unless a display
# is given.
run=()
if [ -z "${DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  run=(xvfb-run -a -s "-screen 0 1280x800x24")
fi
while IFS= read -r program; do
  [ -n "$program" ] || continue
  name="$(basename "$program")"
  echo "== $name" | tee -a "$log" >&2
  set +e
  "${run[@]}" "$program" 2>>"$log" | tee -a "$log" | grep '^ROW	' >>"$rows"
  rc=${PIPESTATUS[0]}
  set -e
  if [ "$rc" -ne 0 ]; then
    printf 'ROW\t%s\tprogram failed (exit %s, see %s)\t-\t-\t-\tMISS\n' "$name" "$rc" "$log" >>"$rows"
    failed=1
  fi
done <"$build/bench/benchmarks.txt"

cpu="$(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')"
echo
echo "Machine: ${cpu:-unknown CPU}, $(nproc) cores, Linux $(uname -r), $(date -u '+%Y-%m-%d %H:%M UTC')"
echo "Load average (1, 5, 15 min): ${load_start} as the runs began, $(cut -d' ' -f1-3 /proc/loadavg) as they ended"
echo
{
  printf 'ROW\tmeasured\tfigure\treference\tratio\tgoal\tresult\n'
  cat "$rows"
} | awk -F'\t' '
  { for (i = 2; i <= NF; ++i) { cell[NR, i] = $i; if (length($i) > w[i]) w[i] = length($i) } n = NR; if (NF > nf) nf = NF }
  END {
    for (r = 1; r <= n; ++r) {
      line = ""
      for (i = 2; i <= nf; ++i) line = line sprintf("%-" w[i] "s", cell[r, i]) (i < nf ? "  " : "")
      print line
      if (r == 1) { sep = ""; for (i = 2; i <= nf; ++i) { s = sprintf("%" w[i] "s", ""); gsub(/ /, "-", s); sep = sep s (i < nf ? "  " : "") } print sep }
    }
  }'
if grep -q '	MISS$' "$rows"; then
  failed=1
fi
exit "$failed"
