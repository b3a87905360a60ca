#!/usr/bin/env bash
# Checks that every C++ source of the repository (tracked files and new ones
# not yet added, not the ignored build folders) is formatted as .clang-format
# says. Prints each place that differs and exits 1 when one does.
# To format: git ls-files '*.cpp' '*.h' | xargs clang-format -i
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/setup.sh" clang-format
cd "$here"
git ls-files -z --cached --others --exclude-standard '*.cpp' '*.h' \
  | xargs -0 -r clang-format --dry-run --Werror
echo "format: every file is formatted" >&2
