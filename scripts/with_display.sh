#!/usr/bin/env bash
# with_display.sh COMMAND...
# Runs the command on a virtual display with a window manager.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/common.sh"

if [[ $1 != --inside ]]; then
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY
    exec xvfb-run --auto-servernum --server-args "-screen 0 1280x960x24 -dpi 96 -noreset" "$0" --inside "$@"
fi
openbox >/dev/null 2>&1 &
trap "kill $!" EXIT
wait_for "the window manager" xdotool get_num_desktops
"${@:2}"
