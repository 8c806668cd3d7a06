#!/bin/sh
# planted_crash.sh SUITE_DRIVE SEED: the monkey finds the crash planted in the sample program (a grid click once
# the bold box has been clicked, with SAMPLE_PLANTED_CRASH set), from seed SEED on, and a second run with the seed it
# printed fails on the same action after the same actions. Runs on the X display in DISPLAY.
set -u
drive=$1 seed=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/disc" "$work/tmp"
export SAMPLE_PLANTED_CRASH=1 TMPDIR="$work/tmp"
run() {
    "$drive" --desktop --monkey 60 --seed "$seed" --disc "$work/disc" sample >"$work/$1" 2>&1
    echo $?
}
# The crash takes a click on the box and then one on the grid: a seed finds it within a minute or two.
for try in 1 2 3 4 5 6; do
    rc=$(run first)
    [ "$rc" = 0 ] || break
    grep "actions sent" "$work/first"
    seed=$((seed + 1))
done
cat "$work/first"
[ "$rc" = 1 ] || { echo "FAIL: the run exited $rc, not 1 (a fault found)"; exit 1; }
grep -q "the program ended by a signal\|a sanitizer reported a fault" "$work/first" ||
    { echo "FAIL: the run found no crash"; exit 1; }
grep -q "FAILED, seed $seed" "$work/first" || { echo "FAIL: the failure does not name the seed"; exit 1; }
rc=$(run second)
[ "$rc" = 1 ] || { cat "$work/second"; echo "FAIL: the replay exited $rc, not 1"; exit 1; }
# The actions shown, from the first to the fatal one, are the same in both runs.
actions() { sed -n '/^the last 50 actions:/,/^replay:/p' "$work/$1"; }
actions second >"$work/second.actions"
if ! actions first | cmp -s - "$work/second.actions"; then
    echo "--- the replay's actions:"; cat "$work/second.actions"
    echo "FAIL: the replay did not repeat the run's actions"; exit 1
fi
echo "the crash was found and its seed replays it: $(actions first | grep -c '^  ') actions shown"
