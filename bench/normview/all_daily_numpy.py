#!/usr/bin/python3
"""normview's all-station daily table (BM_AllStationDaily) beside a plain numpy reader of the same files.

The reader reads each of the 160 stations' daily normals files with a plain read into one buffer that every pass
reuses, then in one numpy pass over all of them cuts them into their fixed-width lines, keeps the lines of kind 15 for the element asked for
(500, as the benchmark asks) and reads their month, their period and their 31 day cells (a right-aligned number
of six columns and its flag: 8 the value, 0 missing, 6 not applicable) into one array of stations, months and
days. It makes no texts: the suite's table also writes every cell's text into its grid.

    bench/normview/all_daily_numpy.py [BUILD] [--sweeps 5] [--min-time 0.5]
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import side_by_side  # noqa: E402

side_by_side.drop_openblas_settings()
import numpy as np  # noqa: E402

STATIONS = [str(47400 + i) for i in range(1, 161)]
ELEMENT = b"0500"
MISSING, NOT_APPLICABLE = 999999, 888888
# Day d's value in columns 31 + 9(d - 1) .. 36 + 9(d - 1), its flag in column 38 + 9(d - 1) (1-based).
FIRST_CELL, CELL, DAYS = 30, 9, 31
WEIGHTS = 10 ** np.arange(5, -1, -1, dtype=np.int32)
ONES = np.ones(6, np.int32)


def numbers(fields):
    """Right-aligned whole numbers, an optional minus sign before the digits, blanks reading 0."""
    digits = fields.astype(np.int16) - ord("0")
    minus = (digits == ord("-") - ord("0")).astype(np.int32) @ ONES[-fields.shape[-1]:]
    np.maximum(digits, 0, out=digits)
    value = digits.astype(np.int32) @ WEIGHTS[-fields.shape[-1]:]
    return np.where(minus > 0, -value, value)


buffer = bytearray(1 << 23)


def read_table(root):
    global buffer
    element = np.frombuffer(ELEMENT, np.uint8)
    counts, width, end = [], 0, 0
    view = memoryview(buffer)
    for station in STATIONS:
        with open(os.path.join(root, "normal_surface", "daily", f"nml_sfc_d_{station}.csv"), "rb",
                  buffering=0) as f:
            size = os.fstat(f.fileno()).st_size
            if end + size > len(buffer):
                buffer = buffer + bytearray(end + size)
                view = memoryview(buffer)
            got = f.readinto(view[end:end + size])
        line_end = buffer.find(b"\n", end, end + got)
        width = width or line_end + 1 - end
        if line_end + 1 - end != width:
            sys.exit(f"numpy peer: station {station}'s lines are not {width} bytes long")
        # The whole lines of the file, one after another's.
        counts.append(got // width)
        end += got // width * width
    lines = np.frombuffer(buffer, np.uint8, end).reshape(-1, width)
    head = lines[:, :13]
    test = (head[:, 0] == ord("1")) & (head[:, 1] == ord("5")) & (head[:, 9:13] == element).all(1)
    lines = lines[test, : FIRST_CELL + CELL * DAYS]
    rows = np.repeat(np.arange(1, len(STATIONS) + 1), counts)[test]
    month = numbers(lines[:, 27:29])
    usable = (month >= 1) & (month <= 12)
    lines, rows, month = lines[usable], rows[usable], month[usable]
    days = lines[:, FIRST_CELL:].reshape(-1, DAYS, CELL)
    value = numbers(days[:, :, 0:6])
    flag = days[:, :, 7]
    cells = np.full((len(STATIONS) + 1, 13, 35), MISSING, np.int32)
    old = cells[rows, month, 1:DAYS + 1]
    cells[rows, month, 1:DAYS + 1] = np.where(
        flag == ord("8"), value,
        np.where(flag == ord("0"), MISSING, np.where(flag == ord("6"), NOT_APPLICABLE, old)))
    years = numbers(lines[:, 14:16])
    dec = np.flatnonzero(years >= 8)
    # The last line of a station with a period gives it, as the table reads its lines in turn.
    cells[rows[dec], 12, 32] = years[dec]
    cells[rows[dec], 12, 33] = numbers(lines[dec, 17:21])
    cells[rows[dec], 12, 34] = numbers(lines[dec, 22:26])
    return cells


def check(root):
    cells = read_table(root)
    if (cells[1:, 1, 1:32] == MISSING).any():
        sys.exit("numpy peer: a station's January of element 500 not read")


if __name__ == "__main__":
    side_by_side.main(__doc__.splitlines()[0], os.path.join("bench", "bench_normview"), "BM_AllStationDaily",
                      read_table, check)
