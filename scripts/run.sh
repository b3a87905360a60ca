#!/usr/bin/env bash
# Builds and starts the tool. With no argument it starts the built-in module
# simulator on a pseudo-terminal and points the tool at it; with a device
# (e.g. /dev/ttyUSB0) or a serial device server's address (tcp://HOST:PORT)
# it uses that port as COM1. Further arguments go to rdx450.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${RDX450_BUILD_DIR:-$here/build}"
"$here/scripts/build.sh"
if [ $# -gt 0 ] && [[ "$1" != -* ]]; then
  port="$1"; shift
  exec "$build/rdx450" --port "$port" "$@"
fi
exec "$build/rdx450" --simulate "$@"
