#!/usr/bin/python3
"""hazardlog's first search over 100 000 entries (BM_FirstSearch100000) beside a plain numpy reader.

The reader takes the search table (sgtable.stb, 24 little-endian 16-bit words an entry) as bytes, keeps the
entries of the benchmark's condition (大雨, code 1, in one of words 9 to 12) that have an area and a serial
and whose name codes are all known (0 to 100), and orders the hits by area, year and serial, a stable sort
keeping the table's order among equals (by number; the suite's list orders by the numbers' texts, which for
these positive numbers of equal widths is the same). It makes no texts: the suite's search also shows its list.

    bench/hazardlog/first_search_numpy.py [BUILD] [--sweeps 5] [--min-time 0.5]
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import side_by_side  # noqa: E402

side_by_side.drop_openblas_settings()
import numpy as np  # noqa: E402

HEAVY_RAIN = 1


def year_of_word(v):
    return np.where(v < 50, 2000 + v, np.where(v <= 99, 1900 + v, v))


def search(root):
    table = np.fromfile(os.path.join(root, "data", "sgtable.stb"), np.uint8)
    words = table[: len(table) // 48 * 48].view("<i2").reshape(-1, 24)  # word n in column n - 1
    hit = (words[:, 8] == HEAVY_RAIN) | (words[:, 9] == HEAVY_RAIN) | (words[:, 10] == HEAVY_RAIN)
    hit |= words[:, 11] == HEAVY_RAIN
    hit &= (words[:, 1] != 0) & (words[:, 3] != 0)
    found = np.flatnonzero(hit)
    # The name codes of words 9-17 and 22-24 from 0 to 100: read unsigned, a negative one is over 100.
    names = words[found].view(np.uint16)
    known = names[:, 8] <= 100
    for n in (*range(10, 18), 22, 23, 24):
        known &= names[:, n - 1] <= 100
    found = found[known]
    area, year, serial = (words[found, n - 1].astype(np.int64) for n in (2, 3, 4))
    key = (area + 32768) << 32 | (year_of_word(year) + 32768) << 16 | (serial + 32768)
    return found[np.argsort(key, kind="stable")]


def check(root):
    hits = search(root)
    if len(hits) != 50000:
        sys.exit(f"numpy peer: {len(hits)} hits, where the benchmark's table has 50 000")


if __name__ == "__main__":
    side_by_side.main(__doc__.splitlines()[0], os.path.join("bench", "bench_hazardlog"), "BM_FirstSearch100000",
                      search, check)
