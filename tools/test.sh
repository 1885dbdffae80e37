#!/usr/bin/env bash
# Sets up, builds and runs every test from nothing: the README's test command.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-ci}
bash tools/setup.sh
bash tools/check_format.sh
python3 tools/loc_check.py
cmake --preset "$preset"
cmake --build --preset "$preset" -j "$(nproc)"
ctest --preset "$preset" -j "$(nproc)"
