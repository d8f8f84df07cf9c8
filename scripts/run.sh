#!/usr/bin/env bash
# Builds and starts one program (kvx or bankwright) on the demo machine in real windows.
set -euo pipefail
cd "$(dirname "$0")/.."
prog=${1:-kvx}
case "$prog" in kvx|bankwright) ;; *) echo "usage: scripts/run.sh [kvx|bankwright]" >&2; exit 2;; esac
bash scripts/deps.sh
cmake -S . -B build >/dev/null
cmake --build build -j "$(nproc)" --target "$prog"
exec ./build/src/apps/"$prog"
