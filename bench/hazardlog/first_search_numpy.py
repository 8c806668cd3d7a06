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
    words = table[: len(table) // 48 * 48].view("<i2").reshape(-1, 24)
    word = lambda n: words[:, n - 1]  # noqa: E731
    hit = (word(9) == HEAVY_RAIN) | (word(10) == HEAVY_RAIN) | (word(11) == HEAVY_RAIN) | (word(12) == HEAVY_RAIN)
    hit &= (word(2) != 0) & (word(4) != 0)
    found = np.flatnonzero(hit)
    names = words[found][:, np.r_[8:17, 21:24]]
    found = found[((names >= 0) & (names <= 100)).all(1)]
    area, serial = word(2)[found].astype(np.int64) + 32768, word(4)[found].astype(np.int64) + 32768
    year = year_of_word(word(3)[found].astype(np.int64))
    order = np.argsort((area << 32) | ((year + 32768) << 16) | serial, kind="stable")
    return found[order]


def check(root):
    hits = search(root)
    if len(hits) != 50000:
        sys.exit(f"numpy peer: {len(hits)} hits, where the benchmark's table has 50 000")


if __name__ == "__main__":
    side_by_side.main(__doc__.splitlines()[0], os.path.join("bench", "bench_hazardlog"), "BM_FirstSearch100000",
                      search, check)
