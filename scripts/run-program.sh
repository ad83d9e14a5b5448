#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/ensure-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVAXO_BUILD_TESTS=OFF
cmake --build build -j"$(nproc)"
exec build/bin/Vaxo2018NG "$@"
