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
    """Places round the dot with their costs: beside it first, then above and below it (slid along), then
    farther off; last, over the dot itself, with the dot at one end of the label."""
    out = []
    for gap in (1.0, 3.0, 5.0, 8.0, 12.0):
        far = gap * 4
        for sy, rank in ((0.0, 0), (-0.3, 2), (0.3, 2)):
            out.append(((x + gap, y - h / 2 + sy * h), far + rank))
            out.append(((x - gap - w, y - h / 2 + sy * h), far + rank + 1))
        for f, rank in ((0.5, 1), (0.3, 2), (0.7, 2), (0.1, 3), (0.9, 3)):
            out.append(((x - f * w, y - gap - h), far + rank))
            out.append(((x - f * w, y + gap), far + rank))
    for f in (0.12, 0.88):
        out.append(((x - f * w, y - h / 2), 60))
    # On whole pixels, so that boxes which touch still touch in the windows' twips.
    return [((round(l), round(t), round(l) + w, round(t) + h), cost) for (l, t), cost in out]


def fill_ids(grid, rings, number, clip):
    """Even-odd fill of one island's rings into the grid of island numbers, one sample a pixel."""
    x0c, y0c, x1c, y1c = clip
    edges = []
    for r in rings:
        for (ax, ay), (bx, by) in zip(r, r[1:] + r[:1]):
            if ay != by:
                edges.append((ax, ay, bx, by))
    if not edges:
        return
    ymin = max(int(min(min(e[1], e[3]) for e in edges)), int(y0c), 0)
    ymax = min(int(max(max(e[1], e[3]) for e in edges)) + 1, int(y1c), len(grid) - 1)
    for py in range(ymin, ymax + 1):
        y = py + 0.5
        xs = sorted(ax + (y - ay) * (bx - ax) / (by - ay) for ax, ay, bx, by in edges if (ay > y) != (by > y))
        for a, b in zip(xs[0::2], xs[1::2]):
            for px in range(max(int(a + 0.5), int(x0c), 0), min(int(b + 0.5), int(x1c), len(grid[0]))):
                grid[py][px] = number


def land_under(island):
    """land(box) for place(): the share of the box each island takes, from a grid of island numbers (0:
    sea), every other pixel sampled."""
    h, w = len(island), len(island[0])

    def land(box):
        counts = {}
        n = 0
        for y in range(int(box[1]), int(math.ceil(box[3])), 2):
            for x in range(int(box[0]), int(math.ceil(box[2])), 2):
                if 0 <= x < w and 0 <= y < h:
                    n += 1
                    k = island[y][x]
                    if k:
                        counts[k] = counts.get(k, 0) + 1
        return {k: v / max(n, 1) for k, v in counts.items()}

    return land


def own_island(island, x, y):
    """The island under a dot, or the nearest within a few pixels (a cape's dot, a small island's)."""
    h, w = len(island), len(island[0])
    best = None
    for dy in range(-4, 5):
        for dx in range(-4, 5):
            qx, qy = int(x) + dx, int(y) + dy
            if 0 <= qx < w and 0 <= qy < h and island[qy][qx]:
                d = dx * dx + dy * dy
                if best is None or d < best[0]:
                    best = (d, island[qy][qx])
    return best[1] if best else 0


def sound_places(s, dots, area, inside=None, land=None):
    """The places round the dot of s that break no rule of its own (inside the area and its region, beside its
    dot, nearer it than any other dot and over none), with their costs. dots: (index, x, y) of every dot."""
    same = set(s.get("same", ())) | {s["index"]}
    near = [(i, x, y) for i, x, y in dots if i not in same and abs(x - s["x"]) < 80 and abs(y - s["y"]) < 60]
    good = []
    for box, cost in candidates(s["x"], s["y"], s["w"], s["h"]):
        if box[0] < area[0] + 1 or box[1] < area[1] + 1 or box[2] > area[2] - 1 or box[3] > area[3] - 1:
            continue
        if inside and not inside(box, s["region"]):
            continue
        own = box_distance(box, s["x"], s["y"])
        if own > s["h"]:
            continue  # within a label's height of its dot
        if any(box_distance(box, x, y) <= max(own + 2.0, DOT_R) for _, x, y in near):
            continue
        if land:
            shares = land(box)
            foreign = sum(v for k, v in shares.items() if k != s.get("island"))
            sea = 1.0 - sum(shares.values())
            cost += 60 * foreign + 3 * sea
        good.append((box, cost))
    return good


def place(stations, area, inside=None, land=None, seed=7):
    """stations: dicts with index, x, y (the dot), w, h (the label box), region (a name) and, optionally,
    fixed (a box that stays) and same (indexes whose dot is the same place). area: (left, top, right, bottom)
    of the picture. inside(box, region): whether a box lies within the region. land(box): a mapping of the
    island numbers under the box to their share of it; the station's own island is s["island"].
    Sets s["box"] for each; returns the labels that break a rule (empty when every label is sound)."""
    dots = [(s["index"], s["x"], s["y"]) for s in stations if not s.get("obstacle")]
    opts = {}
    crowded = []
    for s in stations:
        if s.get("fixed"):
            opts[s["index"]] = [(s["fixed"], 0.0)]
            continue
        good = sound_places(s, dots, area, inside, land)
        if not good:
            crowded.append(s["index"])
            good = [(b, c + 500) for b, c in candidates(s["x"], s["y"], s["w"], s["h"])
                    if area[0] < b[0] and area[1] < b[1] and b[2] < area[2] and b[3] < area[3]]
        good.sort(key=lambda g: g[1])
        opts[s["index"]] = good[:60]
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
    bad = {i for i in opts if conflicts(i, choice[i])}
    for step in range(150000):
        if not bad:
            break
        i = rng.choice(sorted(bad))
        if rng.random() < 0.1:
            choice[i] = rng.randrange(len(opts[i]))
        else:
            scored = [(conflicts(i, k) * 1000 + c + rng.random() * 8, k) for k, (b, c) in enumerate(opts[i])]
            choice[i] = min(scored)[1]
        for j in [i] + nbrs[i]:
            if conflicts(j, choice[j]):
                bad.add(j)
            else:
                bad.discard(j)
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
        if conflicts(i, choice[i]) and i not in broken:
            broken.append(i)
    return broken


def place_shrinking(stations, fonts, area, inside=None, land=None):
    """place(), and where the labels crowd, the crowded ones take a smaller font (and box) until each has a
    sound place. fonts: (points, width by caption, height), largest first; sets s["font"], the index of the
    font each label takes. Returns the labels that break a rule even so."""
    for s in stations:
        s["font"] = 0
    broken = []
    for round_ in range(5 * len(fonts)):
        broken = place(stations, area, inside, land, seed=round_)
        if not broken:
            break
        for s in stations:
            if s["index"] in broken and s["font"] + 1 < len(fonts) and not s.get("fixed"):
                s["font"] += 1
                s["w"], s["h"] = fonts[s["font"]][1](s["name"]), fonts[s["font"]][2]
    return broken


def nearest_on_box(box, x, y):
    """The point of the box nearest the point (x, y)."""
    return min(max(x, box[0]), box[2]), min(max(y, box[1]), box[3])


def segment_distance(a, b, x, y):
    """How far the point lies from the segment a-b."""
    dx, dy = b[0] - a[0], b[1] - a[1]
    t = 0.0 if dx == dy == 0 else max(0.0, min(1.0, ((x - a[0]) * dx + (y - a[1]) * dy) / (dx * dx + dy * dy)))
    return math.hypot(a[0] + t * dx - x, a[1] + t * dy - y)


def segment_meets_box(a, b, box, steps=64):
    """Whether the segment a-b passes through the box (sampled along its length)."""
    for k in range(steps + 1):
        t = k / steps
        x, y = a[0] + t * (b[0] - a[0]), a[1] + t * (b[1] - a[1])
        if box[0] < x < box[2] and box[1] < y < box[3]:
            return True
    return False


LEADER_CLEAR = 5.0  # pixels a leader keeps from every other dot
LEADER_NEARER = 4.0  # what each pixel by which another dot stands nearer the label than its own dot costs
LEADER_SEA = 10.0  # what a label wholly over the sea gains


def place_with_leader(s, others, dots, area, inside=None, land=None, reach=60):
    """A place for a label at its full size where it has no room beside its dot: farther off, joined to its dot
    by a leader line. The label covers no dot and no other label (others: the boxes placed), the leader runs
    from the dot to the label's nearest point without crossing a label or passing near another dot. A reader
    takes a label for the dot it stands by, the line only confirming it: so the leader is kept short, and
    every other dot the label stands nearer than its own counts against the place by how much nearer it is
    (LEADER_NEARER a pixel), a place over the sea counting for it and land of another island against it.
    dots: (index, x, y) of every dot. Returns (cost, box), or None where no place has room."""
    x, y, w, h = s["x"], s["y"], s["w"], s["h"]
    other_dots = [(dx, dy) for i, dx, dy in dots if i != s["index"]]
    places = []
    for top in range(int(y - reach - h), int(y + reach) + 1):
        for left in range(int(x - reach - w), int(x + reach) + 1):
            box = (left, top, left + w, top + h)
            end = nearest_on_box(box, x, y)
            length = math.hypot(end[0] - x, end[1] - y)
            if h < length <= reach:
                places.append((length, box, end))
    places.sort(key=lambda p: p[0])
    best = None
    for length, box, end in places:
        if best is not None and length - LEADER_SEA >= best[0]:
            break
        if box[0] < area[0] + 1 or box[1] < area[1] + 1 or box[2] > area[2] - 1 or box[3] > area[3] - 1:
            continue
        if any(overlaps(box, o) for o in others):
            continue
        if any(box_distance(box, dx, dy) <= LEADER_CLEAR for dx, dy in other_dots):
            continue
        if any(segment_distance((x, y), end, dx, dy) <= LEADER_CLEAR for dx, dy in other_dots):
            continue
        if any(segment_meets_box((x, y), end, o) for o in others):
            continue
        if inside and not inside(box, s["region"]):
            continue
        cost = length + LEADER_NEARER * sum(max(length - box_distance(box, dx, dy), 0.0) for dx, dy in other_dots)
        if land:
            shares = land(box)
            cost += 60 * sum(v for k, v in shares.items() if k != s.get("island"))
            cost -= LEADER_SEA * (1.0 - sum(shares.values()))
        if best is None or cost < best[0]:
            best = (cost, box)
    return best


def place_with_leader_moving_one(s, stations, area, inside=None, land=None, near=30):
    """place_with_leader() among the placed labels of `stations`, letting at most one neighbour (a label within
    `near` pixels of the dot) move to another of its own sound places where that makes the room. Sets s["box"]
    and s["leader"] (and the moved neighbour's box); returns whether a place was found."""
    dots = [(o["index"], o["x"], o["y"]) for o in stations if not o.get("obstacle")]
    others = [o for o in stations if o is not s]
    best = None
    found = place_with_leader(s, [o["box"] for o in others], dots, area, inside, land)
    if found:
        best = (found[0], found[1], None, None)
    for n in others:
        if n.get("fixed") or box_distance(n["box"], s["x"], s["y"]) > near:
            continue
        rest = [o["box"] for o in others if o is not n]
        own = [c for b, c in sound_places(n, dots, area, inside, land) if b == n["box"]]
        was = own[0] if own else 0.0
        for box, cost in sound_places(n, dots, area, inside, land):
            if box == n["box"] or any(overlaps(box, o) for o in rest):
                continue
            extra = max(cost - was, 0.0) * 4  # a neighbour moved counts against the place it makes
            if best is not None and extra >= best[0]:
                continue
            found = place_with_leader(s, rest + [box], dots, area, inside, land)
            if found and (best is None or found[0] + extra < best[0]):
                best = (found[0] + extra, found[1], n, box)
    if best is None:
        return False
    s["box"], s["leader"] = best[1], True
    if best[2] is not None:
        best[2]["box"] = best[3]
    return True


def inset_beside(label, w, h, area, taken, gap=2):
    """Where a small inset of w x h pixels goes when its label stands at a fixed place (the label box given):
    the inset's centre, its island's dot, lies within a label's height of the label, so the inset touches the
    label above it, else to its left, right or below, inside the area and clear of the boxes taken (the other
    labels and insets). Returns the inset's box, or None where no side has room."""
    l, t, r, b = label
    cx, cy = (l + r) / 2, (t + b) / 2
    for x, y in ((cx, t - gap - h / 2), (l - gap - w / 2, cy), (r + gap + w / 2, cy), (cx, b + gap + h / 2)):
        box = (round(x - w / 2), round(y - h / 2), round(x - w / 2) + w, round(y - h / 2) + h)
        if box[0] < area[0] + 1 or box[1] < area[1] + 1 or box[2] > area[2] - 1 or box[3] > area[3] - 1:
            continue
        if box_distance(label, (box[0] + box[2]) / 2, (box[1] + box[3]) / 2) > b - t:
            continue
        if not any(overlaps(box, o) for o in taken):
            return box
    return None


def check_fixed(labels, dots):
    """The rules a label at a fixed place must keep with the picture drawn under it: within a label's height
    of its own dot, nearer its own dot than any other and over no other dot. labels: {index: box}; dots:
    {index: (x, y)}. Returns the broken ones as text."""
    bad = []
    for i, box in labels.items():
        own = box_distance(box, *dots[i])
        if own > box[3] - box[1]:
            bad.append("%d stands %.1f px from its dot" % (i, own))
        for j, (x, y) in dots.items():
            if j != i and box_distance(box, x, y) <= max(own, DOT_R):
                bad.append("%d is as near %d as its own dot" % (i, j))
    return bad


def twips_row(s, fonts, twips=15):
    """A placed label as the layouts write it: its box (left, top, width, height) and its dot (x, y) in
    twips, and its font in hundredths of a point."""
    b = s["box"]
    return (round(b[0] * twips), round(b[1] * twips), round((b[2] - b[0]) * twips), round((b[3] - b[1]) * twips),
            round(s["x"] * twips), round(s["y"] * twips), round(fonts[s["font"]][0] * 100))
