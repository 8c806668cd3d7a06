#!/bin/sh
# Runs as tools/desktop-session's command: the window manager has got past its start before the command runs,
# so the keyboard is on its own check window (openbox gives it there at the end of its screen's set-up).
check=$(xprop -root _NET_SUPPORTING_WM_CHECK | sed -n 's/.*window id # //p')
focus=$(xdpyinfo | sed -n 's/^focus: *//p')
case "$focus" in
"window $check,"*)
    echo "the window manager had finished its start"
    exit 0
    ;;
esac
echo "the command started before the window manager had finished its start: the keyboard is on ${focus:-nothing}," \
    "the check window is ${check:-none}"
exit 1
