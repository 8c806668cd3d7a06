#!/bin/sh
# Writes the demo disc as tools/run does and checks it with the station lists of the suite the build assembled
# beside the program; then plants each contradiction of plants/*.tsv in a fresh copy of the disc (one file
# changed by a sed script) and expects the check to fail, saying what the plant's pattern says.
# A line of a plant table: what is planted, TAB, the file, TAB, the sed script, TAB, the grep pattern.
set -eu
demodisc=$1
here=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$demodisc" "$work/demo-disc" >/dev/null
suite=$(dirname "$demodisc")/../suite
[ -d "$suite" ] || suite=""
"$demodisc" --check "$work/demo-disc" $suite
tab=$(printf '\t')
failed=0
planted=0
for table in "$here"/plants/*.tsv; do
    while IFS="$tab" read -r what file script pattern; do
        case "$what" in ''|'#'*) continue ;; esac
        planted=$((planted + 1))
        target="$work/demo-disc/$file"
        if [ ! -f "$target" ]; then
            echo "plant \"$what\": no file $file on the disc"; failed=1; continue
        fi
        cp "$target" "$work/pristine"
        # Byte for byte: the records are binary and the registers in code page 932.
        LC_ALL=C sed -i "$script" "$target"
        if cmp -s "$target" "$work/pristine"; then
            echo "plant \"$what\": the sed script changed nothing in $file"; failed=1
        elif "$demodisc" --check "$work/demo-disc" $suite >"$work/out" 2>&1; then
            echo "plant \"$what\" in $file: the check passed"; failed=1
        elif ! grep -q -- "$pattern" "$work/out"; then
            echo "plant \"$what\" in $file: the check did not say \"$pattern\"; it said:"
            head -20 "$work/out"; failed=1
        fi
        # The next plant sees the disc as written.
        cp "$work/pristine" "$target"
    done <"$table"
done
echo "$planted contradictions planted"
exit "$failed"
