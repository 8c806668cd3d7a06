#!/usr/bin/env python3
"""Finds the knots of the mountain map's bent projection (PROJECTION in mountain_map.py), once:

    python3 tools/pictures/mountain_map_knots.py > knots.txt

A knot at every summit's longitude and latitude; the x and y steps between the knots are sought by simulated
annealing so that, at the smallest label font, no label box overlaps another, the buttons or the picture's
edge and no summit lies under another's label, while the steps keep near even and change gently (the
coasts keep their shape as far as the labels let them). The search is seeded, so it finds the same knots
each time (a few minutes). Standard library only.
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import mountain_map as mmap  # noqa: E402

SEED, STEPS, FONT, EVEN, GENTLE = 6, 80000, len(mmap.FONTS) - 1, 6.0, 6.0
X0, X1, Y0, Y1 = 4, 730, 4, 543  # the picture's margin, pixels
LON = sorted(set([128.5, 146.2] + [m[3] for m in mmap.MOUNTAINS]))
LAT = sorted(set([45.7, 30.2] + [m[2] for m in mmap.MOUNTAINS]), reverse=True)
D_LON = [b - a for a, b in zip(LON, LON[1:])]
D_LAT = [a - b for a, b in zip(LAT, LAT[1:])]
AT_LON = {v: i for i, v in enumerate(LON)}
AT_LAT = {v: i for i, v in enumerate(LAT)}
_, CW, HH = mmap.FONTS[FONT]


def knots(steps, degrees, lo, hi):
    seg = [s * d for s, d in zip(steps, degrees)]
    total, out = sum(seg), [lo]
    for s in seg:
        out.append(out[-1] + s * (hi - lo) / total)
    return out


def label_box(caption, x, y):
    w = CW * len(caption) + 4
    side = (w - CW * len(caption)) / 2 + CW / 2
    left = x - side if caption.startswith(mmap.MARK) else x - w + side
    return (left, y - HH / 2, left + w, y + HH / 2)


def overlap(a, b):
    dx, dy = min(a[2], b[2]) - max(a[0], b[0]), min(a[3], b[3]) - max(a[1], b[1])
    return dx * dy if dx > 0 and dy > 0 else 0


def cost(sx, sy):
    kx, ky = knots(sx, D_LON, X0, X1), knots(sy, D_LAT, Y0, Y1)
    placed = []
    for _, caption, lat, lon in mmap.MOUNTAINS:
        x, y = kx[AT_LON[lon]], ky[AT_LAT[lat]]
        placed.append((x, y, label_box(caption, x, y)))
    c = 0
    for i, (xi, yi, bi) in enumerate(placed):
        for xj, yj, bj in placed[i + 1:]:
            if abs(xi - xj) > 80 or abs(yi - yj) > 20:
                continue
            c += overlap(bi, bj)
            for x, y, b in ((xj, yj, bi), (xi, yi, bj)):
                e = (b[0] - 2, b[1] - 2, b[2] + 2, b[3] + 2)
                if e[0] < x < e[2] and e[1] < y < e[3]:
                    c += 20 * min(x - e[0], e[2] - x, y - e[1], e[3] - y)
        c += (overlap(bi, mmap.BUTTONS) + overlap(bi, (-100, -100, 0, 1000)) * 3 +
              overlap(bi, (mmap.W, -100, mmap.W + 100, 1000)) * 3 + overlap(bi, (-100, mmap.H, 1000, mmap.H + 100)) * 3)
    even = sum(math.log(s) ** 2 for s in sx + sy)
    gentle = sum((math.log(a) - math.log(b)) ** 2 for s in (sx, sy) for a, b in zip(s, s[1:]))
    return c + EVEN * even + GENTLE * gentle


def main():
    rng = random.Random(SEED)
    sx, sy = [1.0] * len(D_LON), [1.0] * len(D_LAT)
    c, t = cost(sx, sy), 200.0
    best = (c, sx[:], sy[:])
    for _ in range(STEPS):
        nx, ny = sx[:], sy[:]
        steps = nx if rng.random() < 0.5 else ny
        i = rng.randrange(len(steps))
        steps[i] = min(max(steps[i] * math.exp(rng.gauss(0, 0.3)), 0.35), 6.0)
        nc = cost(nx, ny)
        if nc < c or rng.random() < math.exp((c - nc) / t):
            sx, sy, c = nx, ny, nc
            if c < best[0]:
                best = (c, sx[:], sy[:])
        t = max(t * 0.9998, 0.3)
    kx, ky = knots(best[1], D_LON, X0, X1), knots(best[2], D_LAT, Y0, Y1)
    print("lon=%s\nx=%s\nlat=%s\ny=%s" % (LON, [round(v, 1) for v in kx], LAT, [round(v, 1) for v in ky]))


if __name__ == "__main__":
    main()
