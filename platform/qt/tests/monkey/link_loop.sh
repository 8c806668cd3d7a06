#!/bin/sh
# link_loop.sh SUITE_DRIVE: the monkey runs on a disc that holds a link leading to itself and one leading nowhere,
# and finds the disc unchanged. Runs on the X display in DISPLAY.
set -u
drive=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/disc/sub" "$work/tmp"
echo "47401,1995" >"$work/disc/sub/data.csv"
ln -s loop "$work/disc/loop"
ln -s nowhere "$work/disc/sub/gone.csv"
TMPDIR="$work/tmp" "$drive" --desktop --monkey 2 --seed 1 --disc "$work/disc" sample >"$work/out" 2>&1
rc=$?
cat "$work/out"
[ "$rc" = 0 ] || { echo "FAIL: the run exited $rc, not 0"; exit 1; }
[ -L "$work/disc/loop" ] && [ -L "$work/disc/sub/gone.csv" ] || { echo "FAIL: the links are gone"; exit 1; }
echo "the monkey ran on a disc with a link loop"
