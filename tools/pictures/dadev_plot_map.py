#!/usr/bin/env python3
"""Draws the distribution map of dadev: Japan's coastlines as thin white lines on black, 741 x 493 pixels, in
the distribution map's own projection (x = (lon - 124) x 290 + 1200 and y = 7500 - (lat - 23) x 319 twips of
a 10455 x 7455 twip picture box), with the coastline reader of the shared map tool.

    python3 tools/pictures/dadev_plot_map.py COUNTRIES_10M_JSON apps/dadev/files/plot_map.png

COUNTRIES_10M_JSON is countries-10m.json of the npm package world-atlas (Natural Earth's public-domain
coastlines). Natural Earth's 10m countries carry no prefecture borders, so none are drawn. Standard library
only; the picture is committed, the build does not run this.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "shared", "map"))
import draw_map  # noqa: E402

WIDTH, HEIGHT = 741, 493
BOX_W, BOX_H = 10455, 7455  # twips of the picture box the picture fills
WHITE = (255, 255, 255)


def project(lon, lat):
    x = (lon - 124) * 290 + 1200
    y = 7500 - (lat - 23) * 319
    return x * WIDTH / BOX_W, y * HEIGHT / BOX_H


def main():
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    polys = draw_map.read_japan(sys.argv[1])
    canvas = [[(0, 0, 0)] * WIDTH for _ in range(HEIGHT)]
    draw_map.WIDTH, draw_map.HEIGHT = WIDTH, HEIGHT
    for poly in polys:
        for ring in poly:
            pts = [project(lon, lat) for lon, lat in ring]
            for (ax, ay), (bx, by) in zip(pts, pts[1:] + pts[:1]):
                draw_map.line(canvas, ax, ay, bx, by, WHITE)
    draw_map.write_png(sys.argv[2], canvas)


if __name__ == "__main__":
    main()
