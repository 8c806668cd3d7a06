#!/usr/bin/python3
"""zaviderezu's rank table of the file's last station (BM_ReadLastStation) beside a plain numpy reader.

The reader takes the yearly rank file (krnk2005.txt: 21 stations, their items, hours, 25 levels and 13
months, one fixed-column line each, 79 879 800 bytes) in blocks of about 1 MiB of whole lines read into one
buffer that every block reuses, cuts each block into its lines, takes each line's station from its last three
digits (columns 10-12), stops at the first line of a station past the chosen one (991, the last, so the whole
file is read), keeps the chosen station's lines, and of them those of the item and hour asked for (7 at 21h,
as the benchmark asks) whose level is one of the 25 and whose month is 1 to 13, and reads their ten ranks
(value, remark digit and date) and their period's columns into arrays of month, level and rank. It makes no
texts. With --no-text it also looks into every line read for a control byte that no text holds (below 0x20 but
the tab, the line ends and the old end-of-file mark), as the suite's reader does to refuse a file that holds one.

    bench/zaviderezu/rank_file_numpy.py [BUILD] [--sweeps 5] [--min-time 0.5] [--no-text]
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import side_by_side  # noqa: E402

side_by_side.drop_openblas_settings()
import numpy as np  # noqa: E402

STATION, ITEM, HOUR = 991, 7, 21
LEVELS = np.array([0, 1000, 925, 900, 850, 800, 700, 600, 500, 400, 350, 300, 250, 200, 175, 150, 125, 100,
                   70, 50, 40, 30, 20, 15, 10, 5], np.int32)
RANKS = 10
# Rank k's value in columns 16k + 32 .. 16k + 38, its remark in 16k + 39, its date in 16k + 40 .. 16k + 47.
FIRST_RANK, RANK = 47, 16
WEIGHTS = 10 ** np.arange(7, -1, -1, dtype=np.int64)
ONES = np.ones(8, np.int32)


def numbers(fields):
    """Right-aligned whole numbers, an optional minus sign before the digits, blanks reading 0."""
    width = fields.shape[-1]
    digits = fields.astype(np.int16) - ord("0")
    minus = (digits == ord("-") - ord("0")).astype(np.int32) @ ONES[-width:]
    np.clip(digits, 0, 9, out=digits)
    value = digits.astype(np.int64) @ WEIGHTS[-width:]
    return np.where(minus > 0, -value, value)


BLOCK = 1 << 20
# The control bytes a text may hold: the tab, the line ends and the old end-of-file mark.
TEXT_CONTROLS = np.array([0x09, 0x0A, 0x0D, 0x1A], np.uint8)


def no_text(body):
    """Whether the bytes hold a control byte that no text holds."""
    low = body < 0x20
    return bool(low.any()) and bool(np.isin(body[low], TEXT_CONTROLS, invert=True).any())


NO_TEXT = "--no-text" in sys.argv
if NO_TEXT:
    sys.argv.remove("--no-text")
buffer = bytearray(BLOCK)


def read_table(root):
    global buffer
    chosen = []
    with open(os.path.join(root, "krnk2005.txt"), "rb", buffering=0) as f:
        first = f.read(4096)
        width = first.index(b"\n") + 1
        # The line's body, before its end (CR LF or LF).
        body = width - 2 if first[width - 2:width] == b"\r\n" else width - 1
        f.seek(0)
        size = BLOCK // width * width
        if len(buffer) < size:
            buffer = bytearray(size)
        view = memoryview(buffer)[:size]
        data = np.frombuffer(buffer, np.uint8, size)
        while True:
            n = f.readinto(view)
            n = n // width * width
            if n == 0:
                break
            lines = data[:n].reshape(-1, width)
            if NO_TEXT and no_text(lines[:, :body]):
                sys.exit("numpy peer: the rank file holds bytes of no text")
            digits = lines[:, 9:12].astype(np.int32) - ord("0")
            station = digits[:, 0] * 100 + digits[:, 1] * 10 + digits[:, 2]
            past = np.flatnonzero(station > STATION)
            end = past[0] if len(past) else len(lines)
            chosen.append(lines[:end][station[:end] == STATION].copy())
            if len(past) or n < size:
                break
    chosen = np.concatenate(chosen) if chosen else np.zeros((0, width), np.uint8)
    keep = chosen[(numbers(chosen[:, 1:3]) == ITEM) & (numbers(chosen[:, 14:16]) == HOUR)]
    level = np.searchsorted(-LEVELS[1:], -numbers(keep[:, 3:7])) + 1
    hpa = numbers(keep[:, 3:7])
    month = numbers(keep[:, 12:14])
    usable = (level <= 25) & (LEVELS[np.minimum(level, 25)] == hpa) & (month >= 1) & (month <= 13)
    keep, level, month = keep[usable], level[usable], month[usable]
    fields = keep[:, FIRST_RANK:FIRST_RANK + RANK * RANKS].reshape(-1, RANKS, RANK)
    value = np.zeros((14, 27, RANKS), np.int64)
    remark = np.zeros((14, 27, RANKS), np.int64)
    date = np.zeros((14, 27, RANKS), np.int64)
    period = np.zeros((14, 27, 12), np.uint8)
    # A later line of the same month and level overwrites an earlier one, as numpy's assignment does.
    value[month, level] = numbers(fields[:, :, 0:7])
    remark[month, level] = numbers(fields[:, :, 7:8])
    date[month, level] = numbers(fields[:, :, 8:16])
    period[month, level] = keep[:, 35:47]
    return value, remark, date, period


def check(root):
    value, remark, date, period = read_table(root)
    if not (remark[1:14, 1:26] == 8).all() or value[1, 1, 0] != 100 or date[13, 25, 9] != 19990115:
        sys.exit("numpy peer: the last station's ranks of item 7 at 21h not read")


if __name__ == "__main__":
    side_by_side.main(__doc__.splitlines()[0], os.path.join("bench", "bench_zaviderezu"), "BM_ReadLastStation",
                      read_table, check)
