#!/bin/sh
# Writes the demo disc as tools/run does, then changes one number of one file at random in a copy of it (its
# leading digit raised by five: a value that leaves its climate), PER_KIND changes for every kind of file,
# and expects the check to fail naming the changed file in at least PERCENT of the changes.
# changes-test.sh DEMODISC PER_KIND SEED PERCENT [DISC]
set -eu
demodisc=$1 per_kind=$2 seed=$3 percent=$4
disc=${5:-}
# The copies are hard links to the disc's files: beside a disc given, which may lie on another file system
# than the temporary folder.
if [ -n "$disc" ]; then
    work=$(mktemp -d -p "$(dirname "$disc")" changes.XXXXXX)
else
    work=$(mktemp -d)
fi
trap 'rm -rf "$work"' EXIT
if [ -z "$disc" ]; then
    disc="$work/demo-disc"
    "$demodisc" "$disc" >/dev/null
fi
suite=$(dirname "$demodisc")/../suite
[ -d "$suite" ] || suite=""
"$demodisc" --check "$disc" $suite >/dev/null
jobs=$(nproc)
[ "$jobs" -le 6 ] || jobs=6
"$demodisc" --random-changes "$disc" "$suite" "$work" "$per_kind" "$seed" "$jobs" "$percent"
