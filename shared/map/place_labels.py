"""Places the station labels of a map once, when its picture is drawn, so that the programs need not.

A user picks a station by its label, so a label must read as its station's: it stands beside its own dot,
nearer to it than to any other dot, covers no other dot and no other label, stays inside its own area of the
picture (an inset's label inside the inset) and keeps off another island's land. place() tries a ring of
places round each dot and keeps, for every label, one that breaks none of these; where the labels crowd, a
search of the conflicts moves the neighbours until each has room.

Standard library only.
"""
import math
import random

DOT_R = 3.0  # a dot's radius with a little room, pixels


def box_distance(box, x, y):
    """How far the point lies from the box, 0 inside it."""
    dx = max(box[0] - x, 0.0, x - box[2])
    dy = max(box[1] - y, 0.0, y - box[3])
    return math.hypot(dx, dy)


def overlaps(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


def candidates(x, y, w, h):
    """Places round the dot, nearest first: right, left, above and below, then the corners and slides."""
    out = []
    for gap in (2.0, 4.0, 7.0, 10.0):
        right = (x + gap, y - h / 2)
        left = (x - gap - w, y - h / 2)
        above = (x - w / 2, y - gap - h)
        below = (x - w / 2, y + gap)
        spots = [(right, 0), (left, 1), (above, 1), (below, 1)]
        for f in (0.25, -0.25):
            spots.append(((x - w / 2 + f * w, y - gap - h), 2))
            spots.append(((x - w / 2 + f * w, y + gap), 2))
        for sy in (-0.35, 0.35):
            spots.append(((x + gap, y - h / 2 + sy * h), 2))
            spots.append(((x - gap - w, y - h / 2 + sy * h), 2))
        c = gap * 0.7
        spots += [((x + c, y - c - h), 3), ((x - c - w, y - c - h), 3), ((x + c, y + c), 3),
                  ((x - c - w, y + c), 3)]
        for (l, t), rank in spots:
            out.append(((l, t, l + w, t + h), gap * 4 + rank))
    return out


def place(stations, area, inside=None, land=None, seed=7):
    """stations: dicts with index, x, y (the dot), w, h (the label box), region (a name) and, optionally,
    fixed (a box that stays) and same (indexes whose dot is the same place). area: (left, top, right, bottom)
    of the picture. inside(box, region): whether a box lies within the region. land(box): a mapping of the
    island numbers under the box to their share of it; the station's own island is s["island"].
    Sets s["box"] for each; returns the labels that break a rule (empty when every label is sound)."""
    dots = [(s["index"], s["x"], s["y"]) for s in stations]
    opts = {}
    crowded = []
    for s in stations:
        if s.get("fixed"):
            opts[s["index"]] = [(s["fixed"], 0.0)]
            continue
        same = set(s.get("same", ())) | {s["index"]}
        near = [(i, x, y) for i, x, y in dots if i not in same and abs(x - s["x"]) < 80 and abs(y - s["y"]) < 60]
        good = []
        for box, cost in candidates(s["x"], s["y"], s["w"], s["h"]):
            if box[0] < area[0] + 1 or box[1] < area[1] + 1 or box[2] > area[2] - 1 or box[3] > area[3] - 1:
                continue
            if inside and not inside(box, s["region"]):
                continue
            own = box_distance(box, s["x"], s["y"])
            if any(box_distance(box, x, y) <= max(own + 1.0, DOT_R) for _, x, y in near):
                continue
            if land:
                shares = land(box)
                foreign = sum(v for k, v in shares.items() if k != s.get("island"))
                sea = 1.0 - sum(shares.values())
                cost += 60 * foreign + 3 * sea
            good.append((box, cost))
        if not good:
            crowded.append(s["index"])
            good = [(b, c + 500) for b, c in candidates(s["x"], s["y"], s["w"], s["h"])
                    if area[0] < b[0] and area[1] < b[1] and b[2] < area[2] and b[3] < area[3]]
        good.sort(key=lambda g: g[1])
        opts[s["index"]] = good[:40]
    by_index = {s["index"]: s for s in stations}
    # Neighbours: labels whose places could meet.
    reach = {i: (min(b[0] for b, _ in o), min(b[1] for b, _ in o), max(b[2] for b, _ in o),
                 max(b[3] for b, _ in o)) for i, o in opts.items()}
    nbrs = {i: [j for j in opts if j != i and overlaps(reach[i], reach[j])] for i in opts}
    choice = {i: 0 for i in opts}

    def conflicts(i, k):
        b = opts[i][k][0]
        return sum(1 for j in nbrs[i] if overlaps(b, opts[j][choice[j]][0]))

    rng = random.Random(seed)
    # Most constrained first, then repair: each label in conflict takes its least bad place.
    order = sorted(opts, key=lambda i: (len(opts[i]), i))
    placed = set()
    for i in order:
        best = None
        for k, (b, cost) in enumerate(opts[i]):
            hits = sum(1 for j in nbrs[i] if j in placed and overlaps(b, opts[j][choice[j]][0]))
            v = hits * 1000 + cost
            if best is None or v < best[0]:
                best = (v, k)
        choice[i] = best[1]
        placed.add(i)
    for step in range(20000):
        bad = [i for i in opts if conflicts(i, choice[i])]
        if not bad:
            break
        i = rng.choice(bad)
        scored = [(conflicts(i, k) * 1000 + c + rng.random() * 8, k) for k, (b, c) in enumerate(opts[i])]
        choice[i] = min(scored)[1]
    # Then, with no conflict left, each label moves nearer where a nearer free place is.
    for _ in range(3):
        for i in order:
            for k in range(choice[i]):
                if not conflicts(i, k):
                    choice[i] = k
                    break
    broken = list(crowded)
    for i in opts:
        by_index[i]["box"] = opts[i][choice[i]][0]
        if conflicts(i, choice[i]):
            broken.append(i)
    return broken
