#!/usr/bin/env bash
# Builds the Debian package rdx450_<version>_<arch>.deb into build-deb/ (or
# $RDX450_PACKAGE_DIR) and checks it: desktop entry, AppStream metadata,
# manual pages against --help, and lintian. Installs the Debian packages it
# needs first (through sudo when not root).
#
#   scripts/package.sh && sudo apt install ./build-deb/rdx450_*.deb
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${RDX450_PACKAGE_DIR:-$here/build-deb}"

"$here/scripts/setup.sh"
TOOLS=(dpkg-dev file desktop-file-utils appstream lintian librsvg2-bin)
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
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr -DBUILD_TESTING=OFF \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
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
