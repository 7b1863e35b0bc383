#!/usr/bin/env bash
# Sets up, builds and starts Nevaro. Arguments go on to the program.
set -euo pipefail
cd "$(dirname "$0")"

scripts/build.sh nevaro nevaro-server
exec build/bin/nevaro "$@"
