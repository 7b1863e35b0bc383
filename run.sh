#!/usr/bin/env bash
# Sets up, builds and starts Nevaro against a local server on this machine.
#
#   ./run.sh            the client, with your own settings
#   ./run.sh --guest    a second client with a settings folder of its own, to join a meeting with
#
# Without a display it holds a short meeting between two clients on virtual displays instead (scripts/demo.py):
# screenshots of both go to build/demo/, and it exits 0 only when the viewer saw the presenter's screen.
#
# The server listens on loopback only and keeps its data in build/run/server. On first use an account with a random
# password is made there; its login and password are in build/run/account (owner only). Whatever this script
# started ends with it. Further arguments go on to the client.
set -euo pipefail
cd "$(dirname "$0")"

guest=false
if [[ ${1:-} == --guest ]]; then
    guest=true
    shift
fi

if [[ -z ${DISPLAY:-}${WAYLAND_DISPLAY:-} ]]; then
    # No desktop: hold a short meeting between two clients on virtual displays instead, and say how it went. The demo
    # finds the buttons it clicks by their pictures, which render_icons draws.
    $guest && { echo "run.sh --guest needs a desktop: no display is set." >&2; exit 1; }
    scripts/build.sh nevaro nevaro-server render_icons
    exec python3 scripts/demo.py --bin build/bin --out build/demo
fi

scripts/build.sh nevaro nevaro-server

readonly run=build/run
readonly web_port=8470
mkdir -p "$run"
chmod 700 "$run"

children=()
cleanup() {
    for pid in "${children[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
}
trap cleanup EXIT
trap 'exit 130' INT TERM

server_answers() {
    (exec 3<>"/dev/tcp/127.0.0.1/$web_port") 2>/dev/null
}

if ! server_answers; then
    build/bin/nevaro-server --data "$run/server" --listen 127.0.0.1 >"$run/server.log" 2>&1 &
    children+=("$!")
    for _ in $(seq 100); do
        server_answers && break
        kill -0 "${children[-1]}" 2>/dev/null || { cat "$run/server.log" >&2; exit 1; }
        sleep 0.1
    done
    server_answers || { echo "The local server did not come up; see $run/server.log." >&2; exit 1; }
fi

if [[ ! -s $run/account ]]; then
    login="meeting-$(od -An -N3 -tx1 /dev/urandom | tr -d ' \n')"
    password="$(od -An -N12 -tx1 /dev/urandom | tr -d ' \n')"
    (umask 077; printf 'login=%s\npassword=%s\n' "$login" "$password" >"$run/account")
    printf '%s\n' "$password" | build/bin/nevaro-server --data "$run/server" add-account "$login" >/dev/null
fi
echo "Local server: http://127.0.0.1:$web_port; account login and password: $run/account"

if $guest; then
    # A home of its own gives the guest its own settings folder, so it runs beside the first client.
    mkdir -p "$run/guest-home"
    HOME="$PWD/$run/guest-home" build/bin/nevaro "$@" &
else
    build/bin/nevaro "$@" &
fi
children+=("$!")
wait "${children[-1]}"
