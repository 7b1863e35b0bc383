#!/usr/bin/env bash
# Runs clang-tidy with the project's .clang-tidy over every source in src/, and exits non-zero on any finding.
#
#   scripts/tidy.sh                  all of src/
#   scripts/tidy.sh src/base src/net only the sources under these folders
#
# It reads the compile database of the default build (build/), after generating the Qt sources that the code includes.
# TIDY_JOBS sets how many files are checked at once (default: all cores).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
# An existing build keeps its settings; ninja reconfigures it when the CMake files change.
[[ -f build/build.ninja ]] || cmake --preset default --log-level=WARNING >/dev/null
# Only the moc and uic outputs are needed, not a build.
mapfile -t generators < <(ninja -C build -t targets all | sed -n 's/^\([A-Za-z0-9_.-]*_autogen\): .*/\1/p')
cmake --build build --target "${generators[@]}" >/dev/null

# clang cannot read GCC's precompiled headers, so the database that it reads leaves them out: each file is then
# checked with only the headers that it includes itself. Options that only GCC knows go too.
readonly database=build/tidy
mkdir -p "$database"
python3 - build/compile_commands.json "$database/compile_commands.json" <<'EOF'
import json, shlex, sys
entries = json.load(open(sys.argv[1]))
for entry in entries:
    words = shlex.split(entry["command"])
    kept = []
    for word in words:
        if word == "-Winvalid-pch" or word.endswith("cmake_pch.hxx"):
            if kept and kept[-1] == "-include":
                kept.pop()
            continue
        if word.startswith("-fvect-cost-model="):
            continue
        kept.append(word)
    entry["command"] = shlex.join(kept)
json.dump(entries, open(sys.argv[2], "w"), indent=0)
EOF

folders=("${@:-src}")
pattern="^$PWD/($(IFS='|'; echo "${folders[*]%/}"))/"
run-clang-tidy -quiet -p "$database" -j "${TIDY_JOBS:-$(nproc)}" "$pattern"
