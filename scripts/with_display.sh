#!/usr/bin/env bash
# with_display.sh COMMAND...
# Runs the command on a virtual display with a window manager.
set -euo pipefail
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
exec xvfb-run --auto-servernum --server-args "-screen 0 1280x960x24 -dpi 96" \
    bash -c 'openbox >/dev/null 2>&1 & trap "kill $!" EXIT; sleep 1; "$@"' bash "$@"
