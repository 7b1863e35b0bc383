#!/usr/bin/env bash
# Sets up, builds and starts Nevaro. Arguments go on to the program.
set -euo pipefail
cd "$(dirname "$0")"

scripts/build.sh
if [[ ! -x build/bin/nevaro ]]; then
    echo "The nevaro program is not part of this build yet; the libraries and tests are built." >&2
    exit 1
fi
exec build/bin/nevaro "$@"
