#!/usr/bin/env bash
# Sets up, builds and runs every test. Arguments go on to CTest: ./test.sh -L codec
# CTEST_PARALLEL_LEVEL sets how many tests run at once (default: one a core).
set -euo pipefail
cd "$(dirname "$0")"

scripts/build.sh
exec ctest --preset "${NEVARO_PRESET:-default}" --parallel "${CTEST_PARALLEL_LEVEL:-$(nproc)}" "$@"
