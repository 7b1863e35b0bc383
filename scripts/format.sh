#!/usr/bin/env bash
# Formats every C++ file in place; with --check, only reports the ones that are not formatted.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=(-i)
[[ ${1:-} == --check ]] && mode=(--dry-run --Werror)

find src tests bench fuzz \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 -r -n 32 -P "$(nproc)" clang-format "${mode[@]}"
