#!/usr/bin/env bash
# Builds everything and starts the nearest runnable piece. The main program
# does not exist yet, so this starts the Dark theme's preview window (the
# application's theme, style-sheet dialect and fonts applied to a sample
# dialog). Without a display it saves the window's rendering to
# build/dark-theme-preview.png instead.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/build.sh"
preview="$here/build/bin/DarkThemePreview"
echo "No main program yet: starting the Dark theme preview."
if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
  exec "$preview"
fi
QT_QPA_PLATFORM=offscreen "$preview" --grab "$here/build/dark-theme-preview.png"
echo "No display: the preview was saved to build/dark-theme-preview.png"
