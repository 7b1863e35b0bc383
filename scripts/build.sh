#!/usr/bin/env bash
# Installs what is missing, then configures and builds. Arguments are the targets to build (default: all).
# NEVARO_PRESET chooses the CMake preset: default, asan or tsan.
set -euo pipefail
cd "$(dirname "$0")/.."

readonly preset=${NEVARO_PRESET:-default}

scripts/setup.sh
cmake --preset "$preset" --log-level=WARNING
cmake --build --preset "$preset" --target "${@:-all}"
