#!/usr/bin/env bash
# Installs the Debian packages the build needs, and any named as arguments
# (scripts/package.sh names its own); does nothing when all are present.
set -euo pipefail

packages=(cmake ninja-build g++ libgtest-dev qt6-base-dev libqt6svg6 libxkbcommon-dev fonts-liberation2
          libcli11-dev nlohmann-json3-dev libcsv-dev libnova-dev libbenchmark-dev libinih-dev clang-14 libclang-rt-14-dev xvfb xauth poppler-utils git)
# Manual pages from --help, and the checks of the desktop files and the completion.
packages+=(help2man desktop-file-utils appstream bash-completion)
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "Run as root to install: ${missing[*]}" >&2; exit 1; }
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
