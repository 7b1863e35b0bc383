#!/usr/bin/env bash
# Builds the Debian package of the optimised build into build/package and checks it with lintian, which must find no
# error and no warning. The package's programs are stripped; their debug symbols go to build/package/debug, under the
# programs' build ids, where a debugger finds them (gdb -iex "set debug-file-directory build/package/debug").
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build.sh nevaro nevaro-server nevaro_packaging_files
rm -rf build/package
cpack --config build/CPackConfig.cmake -B build/package
for program in nevaro nevaro-server; do
    id=$(readelf --notes "build/bin/$program" | sed -n 's/^ *Build ID: *//p')
    mkdir -p "build/package/debug/.build-id/${id:0:2}"
    objcopy --only-keep-debug "build/bin/$program" "build/package/debug/.build-id/${id:0:2}/${id:2}.debug"
done
package=$(echo build/package/*.deb)
dpkg-deb --field "$package"
lintian --fail-on error,warning --display-info "$package"
echo "package: lintian found no error and no warning in $package"
