#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it in its game folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build
cmake --build build --parallel "$(nproc)" --target zorgant_folder
cd build/Зоргант
exec ./Зоргант
