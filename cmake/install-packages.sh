#!/usr/bin/env bash
# Installs whatever is missing of packages.txt: its [play] section for "play", all of it for "check".
set -euo pipefail

list="$(dirname "$0")/../packages.txt"
case "${1-}" in
play) wanted=$(sed -n '/^\[check\]/q; /^[a-z0-9]/p' "$list") ;;
check) wanted=$(sed -n '/^[a-z0-9]/p' "$list") ;;
*) echo "usage: $0 play|check" >&2; exit 2 ;;
esac

if ! command -v dpkg-query >/dev/null; then
    echo "This is not a Debian system: install the equivalents of packages.txt yourself." >&2
    exit 0
fi

missing=()
for package in $wanted; do
    status=$(dpkg-query --show --showformat='${db:Status-Status}' "$package" 2>/dev/null || true)
    [[ $status == installed* ]] || missing+=("$package")
done
((${#missing[@]})) || exit 0

echo "Installing ${missing[*]}"
as_root=(env DEBIAN_FRONTEND=noninteractive)
((EUID == 0)) || as_root=(sudo "${as_root[@]}")
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
