#!/usr/bin/env bash
# Sets up, builds and runs every test. Arguments go on to CTest: ./test.sh -L codec
set -euo pipefail
cd "$(dirname "$0")"

scripts/build.sh
exec ctest --preset "${NEVARO_PRESET:-default}" --parallel "$(nproc)" "$@"
