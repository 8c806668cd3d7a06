#!/bin/sh
# Writes the demo disc as tools/run does, checks it with the station lists of the suite the build assembled
# beside the program, then changes one month's highest temperature against its days and expects the check to
# fail naming the file and the value; then a rank dated out of its month and an upper-air height below the
# level under it; and a snow season deeper than its months.
set -eu
demodisc=$1
disc=$(mktemp -d)
trap 'rm -rf "$disc"' EXIT
"$demodisc" "$disc/demo-disc" >/dev/null
suite=$(dirname "$demodisc")/../suite
if [ -d "$suite" ]; then
    "$demodisc" --check "$disc/demo-disc" "$suite"
else
    "$demodisc" --check "$disc/demo-disc"
fi
file="$disc/demo-disc/surface/10day_monthly/2004/s10dm2004.662"
# Line 8 is February's month line; columns 72-75 its highest temperature in tenths.
sed -i '8s/^\(.\{71\}\).\{4\}/\1 999/' "$file"
if "$demodisc" --check "$disc/demo-disc" >"$disc/out"; then
    echo "the check passed a disc with a changed value"
    exit 1
fi
cat "$disc/out"
grep -q 's10dm2004.662: month 2 period 4: highest temperature 99.9' "$disc/out"
# A rank dated out of its month: Tokyo's highest July mean moved to March.
rank="$disc/demo-disc/surface/rank/srank.662"
sed -i 's/^\( 09  66207.\{42\}\)../\103/' "$rank"
"$demodisc" --check "$disc/demo-disc" >"$disc/out" || true
grep -q 'srank.662: station 662 item 9 month 7: .*-03-.*not in the month it ranks' "$disc/out"
# An upper-air normal height below the level under it: 館野's January 5 hPa at 09h put at 25972 m.
normals="$disc/demo-disc/normal_upperair/monthly/nml_snd_m_47646.csv"
sed -i '/^41 47646 8000 24 1977 2000  9    5 /s/^\(.\{34\}\).\{7\}/\1  25972/' "$normals"
"$demodisc" --check "$disc/demo-disc" >"$disc/out" || true
grep -q 'nml_snd_m_47646.csv: time 9h month 1: 5 hPa at 25972 m, not above 10 hPa' "$disc/out"
# A snow season's deepest snow other than its months': 浜頓別's season 1999 put at 999 cm.
season="$disc/demo-disc/vovezo/1999/rsy9899.txt"
sed -i '1s/^\(.\{53\}\).\{5\}/\1  999/' "$season"
"$demodisc" --check "$disc/demo-disc" >"$disc/out" || true
grep -q "rsy9899.txt: station 11501: the season's deepest snow  *999 on" "$disc/out"
