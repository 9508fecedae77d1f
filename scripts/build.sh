#!/usr/bin/env bash
# Configures and builds the tree in build/ (Ninja, ccache).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/install-deps.sh"
cmake -S "$here" -B "$here/build" -G Ninja "$@" >/dev/null
cmake --build "$here/build"
