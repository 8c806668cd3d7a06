#!/bin/sh
# Writes the demo disc as tools/run does and checks it with the station lists of the suite the build assembled
# beside the program; then plants each contradiction of plants/*.tsv in a fresh copy of the disc (one file
# changed by a sed script) and expects the check to fail, saying what the plant's pattern says.
# A line of a plant table: what is planted, TAB, the file, TAB, the sed script, TAB, the grep pattern.
# The plants are checked side by side, each on a copy of the disc made of hard links (sed -i writes the
# changed file anew, so the disc as written stays as it is), one at a time a core.
set -eu
if [ "${1:-}" = "--plant" ]; then
    # One plant: --plant DEMODISC DISC SUITE WORK N WHAT FILE SCRIPT PATTERN; prints what went wrong, if anything.
    demodisc=$2 disc=$3 suite=$4 work=$5 n=$6 what=$7 file=$8 script=$9
    shift 9
    pattern=$1
    copy="$work/plant-$n"
    cp -al "$disc" "$copy"
    target="$copy/$file"
    if [ ! -f "$target" ]; then
        echo "plant \"$what\": no file $file on the disc"
    else
        # Byte for byte: the records are binary and the registers in code page 932.
        LC_ALL=C sed -i "$script" "$target"
        if cmp -s "$target" "$disc/$file"; then
            echo "plant \"$what\": the sed script changed nothing in $file"
        elif "$demodisc" --check "$copy" $suite >"$copy.out" 2>&1; then
            echo "plant \"$what\" in $file: the check passed"
        elif ! grep -q -- "$pattern" "$copy.out"; then
            echo "plant \"$what\" in $file: the check did not say \"$pattern\"; it said:"
            head -20 "$copy.out"
        fi
    fi
    rm -rf "$copy" "$copy.out"
    exit 0
fi
# check-test.sh DEMODISC [DISC]: with DISC, a disc demodisc has written already (the roads' fixture) is checked
# instead of a fresh one. DEMODISC_PLANTS_SAMPLE=N plants only N of the contradictions, spread evenly over the
# tables (every plant is the fast build's; the sanitizer build looks with a sample for faults in the reading).
demodisc=$1
here=$(dirname "$0")
if [ -n "${2:-}" ]; then
    # Beside the disc, so that the plants' copies can be hard links to it.
    work=$(mktemp -d "$(dirname "$2")/check.XXXXXX")
    disc=$2
else
    work=$(mktemp -d)
    disc=$work/demo-disc
fi
trap 'rm -rf "$work"' EXIT
[ -n "${2:-}" ] || "$demodisc" "$disc" >/dev/null
suite=$(dirname "$demodisc")/../suite
[ -d "$suite" ] || suite=""
"$demodisc" --check "$disc" $suite
tab=$(printf '\t')
planted=0
: >"$work/plants"
for table in "$here"/plants/*.tsv; do
    while IFS="$tab" read -r what file script pattern; do
        case "$what" in ''|'#'*) continue ;; esac
        planted=$((planted + 1))
        # One NUL-separated argument list a plant, for xargs.
        printf '%s\0' "$0" --plant "$demodisc" "$disc" "$suite" "$work" "$planted" "$what" "$file" \
            "$script" "$pattern" >>"$work/plants"
    done <"$table"
done
sample=${DEMODISC_PLANTS_SAMPLE:-0}
if [ "$sample" -gt 0 ] && [ "$sample" -lt "$planted" ]; then
    # Every k-th plant, k rounded up, so that each table keeps a share.
    k=$(( (planted + sample - 1) / sample ))
    tr '\0' '\036' <"$work/plants" | awk -v RS='\036' -v ORS='\036' -v k="$k" \
        '{ n = int((NR - 1) / 11); if (n % k == 0) print }' | tr '\036' '\0' >"$work/sampled"
    mv "$work/sampled" "$work/plants"
    planted="$(( (planted + k - 1) / k )) of $planted"
fi
xargs -0 -n 11 -P "$(nproc)" sh <"$work/plants" >"$work/faults"
cat "$work/faults"
echo "$planted contradictions planted"
[ ! -s "$work/faults" ]
