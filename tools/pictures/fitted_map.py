"""What the maps drawn under labels at fixed places share (zaviderezu's and aloftnorms' station maps, baiu's
region map): the projection fitted to the labels, the far islands' insets beside their labels, and the table of
the dots' places that the test of the windows' labels reads.

Standard library only, with the drawing helpers of shared/map/draw_map.py.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "shared", "map"))
import draw_map as dm  # noqa: E402
import place_labels as pl  # noqa: E402


def fit(xs, ys):
    """Least squares of y on x: slope and intercept."""
    n = len(xs)
    mx, my = sum(xs) / n, sum(ys) / n
    b = sum((x - mx) * (y - my) for x, y in zip(xs, ys)) / sum((x - mx) ** 2 for x in xs)
    return b, my - b * mx


def fit_projection(points, clip):
    """The transform of draw_map.project() that puts each (lon, lat, x, y) nearest its (x, y): x fitted on the
    longitude and y on the latitude."""
    kx, ox = fit([p[0] for p in points], [p[2] for p in points])
    ky, oy = fit([p[1] for p in points], [p[3] for p in points])
    # project(): ox + (lon - lon0) * kx, oy + (lat0 - lat) * ky
    return dict(lon0=0.0, lat0=0.0, kx=kx, ky=-ky, ox=ox, oy=oy, clip=clip)


def frame(canvas, box, color):
    for px in range(max(box[0], 0), min(box[2] + 1, dm.WIDTH)):
        for py in (box[1], box[3]):
            if 0 <= py < dm.HEIGHT:
                canvas[py][px] = color
    for py in range(max(box[1], 0), min(box[3] + 1, dm.HEIGHT)):
        for px in (box[0], box[2]):
            if 0 <= px < dm.WIDTH:
                canvas[py][px] = color


def island_inset(canvas, japan, main_t, lon, lat, box, land, coast, frame_color, fill=True):
    """Draws the island at (lon, lat) at the main map's scale centred in the box, framed (a filled island too
    small to show gets a spot of land); returns its dot and the rings of its land."""
    cx, cy = (box[0] + box[2]) / 2, (box[1] + box[3]) / 2
    t = dict(lon0=lon, lat0=lat, kx=main_t["kx"], ky=main_t["ky"], ox=cx, oy=cy, clip=box)
    rings = [[dm.project(t, x, y) for x, y in r] for poly in japan for r in poly
             if any(abs(x - lon) < 1.5 and abs(y - lat) < 1.5 for x, y in r)]
    if fill:
        dm.fill_rings(canvas, rings, land, box)
    dm.draw_outline(canvas, rings, coast, box)
    if fill:
        rings = rings + dm.spot_station_island(canvas, japan, t, lon, lat, box, land)
    frame(canvas, box, frame_color)
    return dm.project(t, lon, lat), rings


def write_places(path, dots, scale=(15.0, 15.0)):
    """The dots' places for the test of the window's labels: twips from the picture's corner on the window
    (scale: twips a pixel)."""
    with open(path, "w", encoding="utf-8") as f:
        f.write("// Written by tools/pictures/%s with the picture: each label's own place (its station's dot, "
                "its region), twips from the picture's corner.\n" % os.path.basename(sys.argv[0]))
        for i in sorted(dots):
            f.write("{%d, %d, %d},\n" % (i, round(dots[i][0] * scale[0]), round(dots[i][1] * scale[1])))


def land_mask(rings_by_clip):
    """Which pixels are land: the rings filled, each list inside its clip."""
    mask = [[(0, 0, 0)] * dm.WIDTH for _ in range(dm.HEIGHT)]
    for rings, clip in rings_by_clip:
        dm.fill_rings(mask, rings, (255, 255, 255), clip, ss=1)
    return [[px[0] > 0 for px in row] for row in mask]


def check(boxes, dots, land=None):
    """Stops the tool where a label breaks a rule, or a dot lies more than a few pixels off the land."""
    bad = pl.check_fixed(boxes, dots)
    for i, (x, y) in dots.items():
        if land and not any(land[int(y) + dy][int(x) + dx] for dy in range(-4, 5) for dx in range(-4, 5)
                            if 0 <= int(x) + dx < dm.WIDTH and 0 <= int(y) + dy < dm.HEIGHT):
            bad.append("%d lies off the land" % i)
    if bad:
        raise SystemExit("labels off their stations: " + "; ".join(bad))
