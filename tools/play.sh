#!/usr/bin/env bash
# Sets up, builds and starts the game in a window: the README's play command.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake --preset release
cmake --build --preset release -j "$(nproc)"
exec build/release/app/scrapheart "$@"
