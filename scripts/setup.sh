#!/usr/bin/env bash
# Installs the packages of packages.txt that are missing, without starting or enabling any service.
set -euo pipefail

readonly policy=/usr/sbin/policy-rc.d
# These bring a system service, which the tests replace with private instances.
declare -rA service_of=([squid]=squid [dante-server]=danted)

as_root() {
    if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

is_installed() {
    [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$1" 2>/dev/null) == installed* ]]
}

missing=()
while read -r package; do
    is_installed "$package" || missing+=("$package")
done < <(grep -vE '^\s*(#|$)' "$(dirname "$0")/packages.txt")
((${#missing[@]})) || exit 0

echo "Installing: ${missing[*]}"

# Exit status 101 tells a package's scripts not to start its service. An administrator's own policy stays.
if [[ ! -e $policy ]]; then
    trap 'as_root rm -f "$policy"' EXIT
    printf '#!/bin/sh\nexit 101\n' | as_root tee "$policy" >/dev/null
    as_root chmod +x "$policy"
fi

as_root apt-get update -qq
as_root env DEBIAN_FRONTEND=noninteractive apt-get install -qq -y --no-install-recommends "${missing[@]}"

for package in "${missing[@]}"; do
    service=${service_of[$package]:-}
    [[ -n $service ]] || continue
    as_root update-rc.d "$service" disable >/dev/null 2>&1 || true
    as_root sh -c "! command -v systemctl || systemctl disable --now $service" >/dev/null 2>&1 || true
done
