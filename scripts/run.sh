#!/usr/bin/env bash
# Builds the editor and starts it; file names given are opened.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh

cmake --preset release >/dev/null
cmake --build --preset release --target raduzudu-cli raduzudu

if [ -x build/release/app/raduzudu ]; then
  if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found: the editor needs a desktop session. Without one, use build/release/cli/raduzudu-cli --help."
    exit 1
  fi
  exec build/release/app/raduzudu "$@"
fi
echo "The editor is not built yet; the command-line tool is ready: build/release/cli/raduzudu-cli --help"
