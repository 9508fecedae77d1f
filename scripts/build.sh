#!/usr/bin/env bash
# Configures and builds the tree in build/ (Ninja, ccache) and installs the
# neural models.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/install-deps.sh"
# The optimised build type, also for a build folder first configured otherwise.
cmake -S "$here" -B "$here/build" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
cmake --build "$here/build"
# The neural models the effects run; without network they stay missing and
# the program says so when one is needed.
"$here/scripts/install-models.sh" "$here/build"
