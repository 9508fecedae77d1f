#!/bin/sh
# Runs a test program on a screen of its own: an Xvfb server with a
# compositing manager, so that translucent windows blend over what lies
# below them as on a desktop, and screen grabs read real pixels.
exec xvfb-run -a -s "-screen 0 1280x1024x24 +extension Composite" sh -c '
  xcompmgr >/dev/null 2>&1 &
  manager=$!
  sleep 0.5
  "$@"
  result=$?
  kill $manager 2>/dev/null
  exit $result' under-xvfb "$@"
