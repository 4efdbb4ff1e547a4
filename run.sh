#!/usr/bin/env bash
# Installs what is missing, builds (Release) and starts Quorvane. With no display the program is
# started under Xvfb. Arguments are passed on: Records files and List files to use.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j "$jobs"

# The program will not start without its default Records file beside it; a fresh one is made once.
records="build/src/app/Zoglets Records.zog"
if [ ! -e "$records" ]; then
  echo "Creating the default Records file \"$records\"."
  build/src/cli/quorvane-cli records create "$records" >/dev/null
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting Quorvane under Xvfb."
  exec xvfb-run -a -s "-screen 0 1280x1024x24" build/src/app/quorvane "$@"
fi
exec build/src/app/quorvane "$@"
