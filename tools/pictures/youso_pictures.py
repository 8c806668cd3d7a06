#!/usr/bin/env python3
"""Draws youso's small pictures (splash, menu marks, the four views beside the second station map) as PNG files.

    python3 tools/pictures/youso_pictures.py apps/youso/files

Standard library only; the pictures are committed, the build does not run this.
"""
import math
import os
import struct
import sys
import zlib


def png(path, w, h, pixel):
    rows = []
    for y in range(h):
        row = bytearray(b"\x00")
        for x in range(w):
            row += bytes(pixel(x, y))
        rows.append(bytes(row))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)


def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(int(a[i] + (b[i] - a[i]) * t) for i in range(3))


def sky_sea(w, h, horizon, sun=None, land=None):
    """A view: sky gradient, sea below the horizon, an optional sun and a land profile function."""
    def pixel(x, y):
        if land and y >= land(x / w) * h:
            return mix((70, 120, 60), (30, 70, 35), (y - land(x / w) * h) / (h * 0.5))
        if y < horizon * h:
            c = mix((120, 170, 230), (225, 235, 250), y / (horizon * h))
            if sun:
                d = math.hypot(x - sun[0] * w, y - sun[1] * h)
                if d < sun[2] * w:
                    return (255, 236, 150)
                c = mix((255, 240, 190), c, d / (sun[2] * w * 3))
            return c
        wave = 0.5 + 0.5 * math.sin(x * 0.35 + y * 0.9)
        return mix((30, 90, 150), (50, 120, 180), wave * (y - horizon * h) / (h * (1 - horizon)))
    return pixel


def splash1(x, y, w=193, h=129):
    # a thermometer against a warm sky
    bg = mix((255, 214, 150), (255, 245, 225), y / h)
    cx = w * 0.5
    if abs(x - cx) < 7 and 14 < y < h - 34:
        return (250, 250, 250) if abs(x - cx) > 3 or y < 50 else (220, 40, 40)
    if math.hypot(x - cx, y - (h - 26)) < 14:
        return (220, 40, 40)
    for k in range(6):
        if abs(y - (24 + k * 12)) < 1 and cx + 9 < x < cx + 17:
            return (90, 60, 40)
    return bg


def splash2(x, y, w=193, h=129):
    # rain over a gauge
    bg = mix((150, 165, 185), (215, 225, 235), y / h)
    if (x * 3 + y * 1) % 23 < 2 and y < h * 0.7:
        return (70, 110, 200)
    if h * 0.55 < y < h - 12 and abs(x - w * 0.5) < 18:
        return (200, 200, 205) if abs(x - w * 0.5) < 16 else (90, 90, 100)
    if y >= h - 12:
        return (110, 130, 90)
    return bg


def mark(x, y, w=57, h=57):
    # a small sun and cloud
    d = math.hypot(x - 22, y - 22)
    if d < 12:
        return (255, 190, 40)
    if math.hypot(x - 34, y - 36) < 12 or math.hypot(x - 22, y - 40) < 9 or (22 < x < 46 and 36 < y < 48):
        return (245, 245, 250)
    return (150, 190, 235)


def calendar(x, y, w=49, h=49):
    if 6 <= x < 43 and 8 <= y < 44:
        if y < 16:
            return (200, 40, 40)
        if (x - 6) % 9 == 0 or (y - 16) % 7 == 0:
            return (160, 160, 160)
        return (250, 250, 250)
    return (200, 200, 200)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "."
    os.makedirs(out, exist_ok=True)
    png(os.path.join(out, "yoso_splash1.png"), 193, 129, splash1)
    png(os.path.join(out, "yoso_splash2.png"), 193, 129, splash2)
    png(os.path.join(out, "yoso_menu.png"), 57, 57, mark)
    png(os.path.join(out, "yoso_month.png"), 49, 49, calendar)
    w, h = 268, 144
    views = [
        ("yoso_view1.png", sky_sea(w, h, 0.55, sun=(0.8, 0.2, 0.05),
                                   land=lambda t: 0.75 - 0.35 * math.exp(-((t - 0.35) / 0.15) ** 2))),
        ("yoso_view2.png", sky_sea(w, h, 0.5, land=lambda t: 0.95 - 0.5 * max(0.0, 1 - t * 1.6))),
        ("yoso_view3.png", sky_sea(w, h, 0.6, sun=(0.25, 0.25, 0.06),
                                   land=lambda t: 0.9 - 0.25 * math.exp(-((t - 0.7) / 0.12) ** 2))),
        ("yoso_view4.png", sky_sea(w, h, 0.45, land=lambda t: 0.55 + 0.3 * t)),
    ]
    for name, fn in views:
        png(os.path.join(out, name), w, h, fn)


if __name__ == "__main__":
    main()
