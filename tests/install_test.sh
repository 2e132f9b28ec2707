#!/usr/bin/env bash
# Installs the build into a scratch prefix and validates what a desktop needs.
# Usage: install_test.sh BUILD_DIR
set -euo pipefail
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$1" --prefix "$prefix" >/dev/null

for file in bin/quorb bin/quorb-cli share/applications/de.quorb.Quorb.desktop \
    share/metainfo/de.quorb.Quorb.metainfo.xml share/icons/hicolor/32x32/apps/de.quorb.Quorb.xpm; do
    [ -e "$prefix/$file" ] || { echo "not installed: $file"; exit 1; }
done
desktop-file-validate "$prefix/share/applications/de.quorb.Quorb.desktop"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/de.quorb.Quorb.metainfo.xml"
"$prefix/bin/quorb-cli" --check 25 | grep -qx 'magic: yes'
echo "installed and valid"
