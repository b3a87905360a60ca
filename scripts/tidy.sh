#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over the sources of the logic
# and widget layers (their own headers included, through .clang-tidy's
# HeaderFilterRegex; Qt's and the moc's files are not checked). Any finding is
# an error: it prints them and exits 1.
#
# Uses the compile commands of a build folder, build/ (or $RDX450_BUILD_DIR):
# configured by scripts/build.sh, which also makes the files the moc generates.
#   scripts/tidy.sh                 # every layer
#   scripts/tidy.sh config/x.cpp    # only the files given
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${RDX450_BUILD_DIR:-$here/build}"
"$here/scripts/setup.sh" clang-tidy
if [ ! -f "$build/compile_commands.json" ]; then
  echo "No $build/compile_commands.json: build first (scripts/build.sh)." >&2
  exit 2
fi
cd "$here"
# The layers: the logic libraries, their ui/ folders, the editor and the shell.
LAYERS=(common link curves config monitor sim shell editor)
if [ $# -gt 0 ]; then
  files=("$@")
else
  mapfile -t files < <(git ls-files --cached --others --exclude-standard -- "${LAYERS[@]/%//*.cpp}")
fi
# Each file is checked on its own (in parallel), its findings kept apart so
# that the report reads file by file. gcc's flags come from the compile
# commands; clang's own compiler warnings are off (the build reports the
# compiler's warnings), only the checks count.
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
# A build with precompiled headers (RDX_PCH) has gcc's in its commands,
# which clang cannot read: clang-tidy gets the commands without them.
mkdir "$out/db"
sed -E 's# -Winvalid-pch -include [^ "]*/cmake_pch\.hxx##g' "$build/compile_commands.json" >"$out/db/compile_commands.json"
printf '%s\0' "${files[@]}" \
  | xargs -0 -r -P "${RDX450_TIDY_JOBS:-$(nproc)}" -I{} sh -c \
      'clang-tidy -p "$1" --quiet --extra-arg=-Wno-everything "$2" >"$3/$(printf %s "$2" | tr / _).log" 2>/dev/null || true' \
      sh "$out/db" {} "$out"
cat "$out"/*.log >"$build/tidy.log"
cat "$build/tidy.log"
if grep -q ': error: ' "$build/tidy.log"; then
  echo "tidy: $(grep -c ': error: ' "$build/tidy.log") finding(s), see above" >&2
  exit 1
fi
echo "tidy: ${#files[@]} files, no finding" >&2
