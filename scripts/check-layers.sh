#!/usr/bin/env bash
# Fails when a folder includes a header from a layer above it or beside it (see docs/architecture.md).
set -euo pipefail
cd "$(dirname "$0")/../src"

# One row per layer, lowest first. Folders joined by "+" may include each other.
readonly layers=(
    "base"
    "session/wire session/codec platform"
    "settings audio/protocol"
    "net"
    "web"
    "filetransfer"
    "session/communicator server audio/library"
    "session/presenter session/viewer audio/engine"
    "controller+ui+scheduler+whiteboard+video+audio/ui+filetransfer/ui"
    "app"
)

status=0
grep -rnE '^#include "[a-z]+/' . --include='*.h' --include='*.cpp' | awk -F'[:"]' -v table="$(IFS=';'; echo "${layers[*]}")" '
    function folderOf(path,    folder, best) {
        for (folder in level)
            if (index(path, folder "/") == 1 && length(folder) > length(best)) best = folder
        return best
    }
    BEGIN {
        for (row = split(table, rows, ";"); row > 0; row--)
            for (g = split(rows[row], groups, " "); g > 0; g--)
                for (f = split(groups[g], folders, "+"); f > 0; f--) {
                    level[folders[f]] = row
                    group[folders[f]] = groups[g]
                }
    }
    {
        from = folderOf(substr($1, 3))
        to = folderOf($4)
        if (group[from] != group[to] && level[to] >= level[from]) {
            print "src/" substr($1, 3) ":" $2 ": " from " must not include " $4
            failed = 1
        }
    }
    END { exit failed }' || status=1

if grep -rnE '^#include <(X11|xcb)/' . | grep -v '^\./platform/x11/'; then
    echo "Only src/platform/x11 may include X headers."
    status=1
fi
exit "$status"
