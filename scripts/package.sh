#!/usr/bin/env bash
# Builds the Debian package rdx450_<version>_<arch>.deb into build-deb/ (or
# $RDX450_PACKAGE_DIR) and checks it: desktop entry, AppStream metadata,
# manual pages against --help, and lintian. Installs the Debian packages it
# needs first (through sudo when not root).
#
#   scripts/package.sh && sudo apt install ./build-deb/rdx450_*.deb
#
# The programs are the same bytes whichever folder the sources are in: the
# compiler writes the source root as "." and the build folder as
# "./build-deb" (file prefix maps), and the embedded resources carry the time
# of the last commit (SOURCE_DATE_EPOCH) instead of the checkout's. (A build
# folder placed elsewhere changes the relative paths by which the moc's files
# include the headers, and with them the debug information the build id is
# computed over.)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${RDX450_PACKAGE_DIR:-$here/build-deb}"
mkdir -p "$build"
build="$(cd "$build" && pwd)"

"$here/scripts/setup.sh"
# dpkg-dev: build flags and shlibdeps; file: CPack's search for programs;
# desktop-file-utils, appstream and lintian: the checks below.
TOOLS=(dpkg-dev file desktop-file-utils appstream lintian)
missing=()
for p in "${TOOLS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  echo "Installing: ${missing[*]}" >&2
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
fi

# Debian's hardening flags (fortify, stack protector, relro, bindnow).
# dpkg-buildflags maps the folder it runs in to ".": it runs in the source
# root. The build folder's map comes last, so it wins inside the source root.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cd "$here"
prefix_maps="-ffile-prefix-map=$here=. -ffile-prefix-map=$build=./build-deb"
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH="$(git -C "$here" log -1 --format=%ct 2>/dev/null || stat -c %Y "$here/CMakeLists.txt")"
fi
export SOURCE_DATE_EPOCH
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr -DBUILD_TESTING=OFF \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS) $prefix_maps" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build "$build" -j"$(nproc)" --target rdx450 rdx450-cli rdx450-sim rdx450_packaging_docs
rm -f "$build"/rdx450_*.deb
(cd "$build" && cpack -G DEB)
deb=$(ls "$build"/rdx450_*.deb)

echo "== checks" >&2
desktop-file-validate "$here/packaging/rdx450.desktop"
appstreamcli validate --no-net "$build"/packaging/*.metainfo.xml
QT_QPA_PLATFORM=offscreen sh "$here/packaging/check-manpages.sh" "$here/packaging/man" "$build/rdx450" "$build/rdx450-cli" "$build/rdx450-sim"
# Lintian's errors fail the build; its warnings are shown.
lintian --fail-on error --info "$deb"
echo "$deb"
