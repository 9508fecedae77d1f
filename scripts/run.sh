#!/usr/bin/env bash
# Builds everything and starts the nearest runnable piece. No window program
# exists yet, so this runs the foundation's test program.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/build.sh"
echo "No window program yet: running the foundation's tests."
exec "$here/build/bin/XylFoundationTests"
