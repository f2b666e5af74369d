#!/usr/bin/env bash
# Installs what building and testing need on Debian or Ubuntu, quickly when all is present.
# Usage: deps.sh [native|windows|fuzz|all]
set -eu
what=${1:-all}
native=(cmake ninja-build g++ googletest libgtest-dev libgmock-dev libbenchmark-dev libcairo2-dev fonts-dejavu-core
        gcc-mingw-w64-i686-posix binutils-mingw-w64-i686 python3)
windows=(cmake ninja-build g++-mingw-w64-i686 binutils-mingw-w64-i686 googletest wine wine32:i386 xvfb x11-utils xdotool
         imagemagick librsvg2-bin fonts-dejavu-core python3)
fuzz=(cmake ninja-build clang libcairo2-dev)
case $what in
  native) wanted=("${native[@]}") ;;
  windows) wanted=("${windows[@]}") ;;
  fuzz) wanted=("${fuzz[@]}") ;;
  *) wanted=("${native[@]}" "${windows[@]}") ;;
esac

missing=()
for package in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=
[ "$(id -u)" -eq 0 ] || sudo=sudo
if printf '%s\n' "${missing[@]}" | grep -q ':i386$' && ! dpkg --print-foreign-architectures | grep -qx i386; then
  $sudo dpkg --add-architecture i386
fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
