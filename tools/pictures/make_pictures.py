#!/usr/bin/env python3
"""Draws the launchers' pictures: simple scenes of observation work, our own drawings.

Run once after changing a scene; the PNG files it writes are committed under the programs' files/ folders:

    python3 tools/pictures/make_pictures.py

Only the standard library is used (zlib for the PNG stream). Each scene is drawn at three times its size and
averaged down, so that edges come out smooth.
"""

import math
import os
import struct
import zlib

SS = 3  # supersampling factor


class Canvas:
    def __init__(self, w, h, color=(255, 255, 255)):
        self.w, self.h = w * SS, h * SS
        self.out_w, self.out_h = w, h
        self.px = [list(color) for _ in range(self.w * self.h)]

    # Coordinates are given in output pixels and scaled here.
    def _blend(self, i, color, alpha):
        p = self.px[i]
        if alpha >= 1:
            p[0], p[1], p[2] = color
        else:
            for k in range(3):
                p[k] = int(p[k] * (1 - alpha) + color[k] * alpha)

    def fill(self, inside, bbox, color, alpha=1.0):
        x0, y0, x1, y1 = bbox
        x0 = max(0, int(x0 * SS))
        y0 = max(0, int(y0 * SS))
        x1 = min(self.w, int(math.ceil(x1 * SS)) + 1)
        y1 = min(self.h, int(math.ceil(y1 * SS)) + 1)
        for y in range(y0, y1):
            fy = (y + 0.5) / SS
            row = y * self.w
            for x in range(x0, x1):
                if inside((x + 0.5) / SS, fy):
                    self._blend(row + x, color, alpha)

    def rect(self, x, y, w, h, color, alpha=1.0):
        self.fill(lambda px, py: x <= px < x + w and y <= py < y + h, (x, y, x + w, y + h), color, alpha)

    def vgradient(self, x, y, w, h, top, bottom):
        for yy in range(max(0, int(y * SS)), min(self.h, int((y + h) * SS))):
            t = (yy / SS - y) / max(1e-9, h)
            c = tuple(int(top[k] + (bottom[k] - top[k]) * t) for k in range(3))
            for xx in range(max(0, int(x * SS)), min(self.w, int((x + w) * SS))):
                self._blend(yy * self.w + xx, c, 1.0)

    def ellipse(self, cx, cy, rx, ry, color, alpha=1.0):
        self.fill(lambda px, py: ((px - cx) / rx) ** 2 + ((py - cy) / ry) ** 2 <= 1,
                  (cx - rx, cy - ry, cx + rx, cy + ry), color, alpha)

    def circle(self, cx, cy, r, color, alpha=1.0):
        self.ellipse(cx, cy, r, r, color, alpha)

    def ring(self, cx, cy, r, width, color):
        self.fill(lambda px, py: abs(math.hypot(px - cx, py - cy) - r) <= width / 2,
                  (cx - r - width, cy - r - width, cx + r + width, cy + r + width), color)

    def polygon(self, pts, color, alpha=1.0):
        xs = [p[0] for p in pts]
        ys = [p[1] for p in pts]

        def inside(px, py):
            c = False
            j = len(pts) - 1
            for i in range(len(pts)):
                xi, yi = pts[i]
                xj, yj = pts[j]
                if (yi > py) != (yj > py) and px < (xj - xi) * (py - yi) / (yj - yi) + xi:
                    c = not c
                j = i
            return c

        self.fill(inside, (min(xs), min(ys), max(xs), max(ys)), color, alpha)

    def line(self, x0, y0, x1, y1, width, color, alpha=1.0):
        dx, dy = x1 - x0, y1 - y0
        length = math.hypot(dx, dy) or 1e-9
        hw = width / 2

        def inside(px, py):
            t = ((px - x0) * dx + (py - y0) * dy) / (length * length)
            t = max(0.0, min(1.0, t))
            return math.hypot(px - (x0 + t * dx), py - (y0 + t * dy)) <= hw

        self.fill(inside, (min(x0, x1) - hw, min(y0, y1) - hw, max(x0, x1) + hw, max(y0, y1) + hw), color, alpha)

    def polyline(self, pts, width, color):
        for a, b in zip(pts, pts[1:]):
            self.line(a[0], a[1], b[0], b[1], width, color)

    def png(self):
        out = bytearray()
        for y in range(self.out_h):
            out.append(0)
            for x in range(self.out_w):
                acc = [0, 0, 0]
                for sy in range(SS):
                    row = (y * SS + sy) * self.w
                    for sx in range(SS):
                        p = self.px[row + x * SS + sx]
                        acc[0] += p[0]
                        acc[1] += p[1]
                        acc[2] += p[2]
                n = SS * SS
                out += bytes((acc[0] // n, acc[1] // n, acc[2] // n))

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        header = struct.pack(">IIBBBBB", self.out_w, self.out_h, 8, 2, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(out), 9))
                + chunk(b"IEND", b""))


SKY_TOP = (120, 170, 230)
SKY_LOW = (200, 225, 250)
GRASS = (110, 170, 80)
GRASS_DARK = (80, 140, 60)
WHITE = (255, 255, 255)
GREY = (120, 120, 125)
DARK = (60, 60, 70)


def sky_and_ground(c, ground_y, sky=(SKY_TOP, SKY_LOW), ground=GRASS):
    c.vgradient(0, 0, c.out_w, ground_y, sky[0], sky[1])
    c.rect(0, ground_y, c.out_w, c.out_h - ground_y, ground)


def cloud(c, x, y, s, color=WHITE, alpha=1.0):
    for dx, dy, r in ((0, 0, 1.0), (1.1, -0.5, 1.2), (2.3, 0, 1.0), (1.2, 0.3, 1.0)):
        c.circle(x + dx * s, y + dy * s, r * s, color, alpha)


def sun(c, x, y, r):
    for k in range(12):
        a = k * math.pi / 6
        c.line(x + math.cos(a) * r * 1.3, y + math.sin(a) * r * 1.3, x + math.cos(a) * r * 1.8,
               y + math.sin(a) * r * 1.8, 2.2, (250, 200, 40))
    c.circle(x, y, r, (255, 215, 60))


# --- the launcher: surface -------------------------------------------------------------------------------------

def instrument_screen(w, h):
    """A louvred instrument screen on its stand, in a summer field."""
    c = Canvas(w, h)
    sky_and_ground(c, h * 0.68)
    sun(c, w * 0.82, h * 0.2, h * 0.09)
    cloud(c, w * 0.12, h * 0.22, h * 0.07)
    bx, by, bw, bh = w * 0.33, h * 0.28, w * 0.3, h * 0.3
    for lx in (bx + bw * 0.15, bx + bw * 0.85):
        c.line(lx, by + bh, lx, h * 0.86, 3, (235, 235, 235))
    c.polygon([(bx - 6, by), (bx + bw / 2, by - h * 0.1), (bx + bw + 6, by)], (245, 245, 245))
    c.rect(bx, by, bw, bh, (250, 250, 250))
    for k in range(1, 8):
        yy = by + bh * k / 8
        c.line(bx + 3, yy, bx + bw - 3, yy, 1.1, (190, 190, 195))
    c.line(bx + bw / 2, by + 2, bx + bw / 2, by + bh - 2, 1.2, (170, 170, 175))
    for k in range(9):
        x = w * 0.05 + k * w * 0.12
        c.polygon([(x, h * 0.68), (x + 4, h * 0.6), (x + 8, h * 0.68)], GRASS_DARK)
    return c


def rain_gauge(w, h):
    """A rain gauge on the lawn under a passing shower."""
    c = Canvas(w, h)
    sky_and_ground(c, h * 0.7, sky=((150, 160, 180), (205, 210, 220)))
    cloud(c, w * 0.18, h * 0.2, h * 0.1, (235, 238, 242))
    cloud(c, w * 0.55, h * 0.16, h * 0.12, (225, 228, 235))
    for k in range(22):
        x = (k * 37) % int(w * 0.9) + w * 0.05
        y = h * 0.32 + (k * 23) % int(h * 0.3)
        c.line(x, y, x - 3, y + 8, 1.2, (70, 110, 200))
    gx, gw = w * 0.4, w * 0.2
    c.rect(gx, h * 0.45, gw, h * 0.35, (200, 205, 210))
    c.rect(gx + gw * 0.08, h * 0.45, gw * 0.12, h * 0.35, (235, 238, 240))
    c.ellipse(gx + gw / 2, h * 0.45, gw / 2, h * 0.04, (150, 155, 160))
    c.ellipse(gx + gw / 2, h * 0.45, gw / 2 - 2, h * 0.03, (60, 90, 150))
    c.ellipse(gx + gw / 2, h * 0.8, gw / 2, h * 0.035, (170, 175, 180))
    c.ellipse(w * 0.25, h * 0.86, w * 0.12, h * 0.03, (120, 150, 200), 0.6)
    return c


def anemometer(w, h):
    """Cup anemometer and vane on top of a mast."""
    c = Canvas(w, h)
    c.vgradient(0, 0, w, h, (90, 150, 225), (190, 220, 250))
    cloud(c, w * 0.65, h * 0.7, h * 0.09)
    cloud(c, w * 0.08, h * 0.55, h * 0.06)
    mx = w * 0.42
    c.line(mx, h * 0.42, mx, h * 1.05, 4, (210, 210, 215))
    for k in range(1, 6):
        y = h * 0.42 + k * h * 0.11
        c.line(mx - 5, y, mx + 5, y - h * 0.05, 1.2, (180, 180, 185))
    # cups
    c.line(mx, h * 0.3, mx, h * 0.42, 2.5, GREY)
    for k in range(3):
        a = k * 2 * math.pi / 3 + 0.4
        ex, ey = mx + math.cos(a) * w * 0.13, h * 0.3 + math.sin(a) * h * 0.06
        c.line(mx, h * 0.3, ex, ey, 1.6, DARK)
        c.circle(ex, ey, h * 0.045, (240, 240, 240))
        c.ring(ex, ey, h * 0.045, 1.2, DARK)
    # vane
    vx = w * 0.72
    c.line(vx, h * 0.3, vx, h * 1.05, 3, (210, 210, 215))
    c.line(vx - w * 0.12, h * 0.28, vx + w * 0.1, h * 0.28, 2, DARK)
    c.polygon([(vx + w * 0.1, h * 0.28), (vx + w * 0.06, h * 0.24), (vx + w * 0.06, h * 0.32)], DARK)
    c.polygon([(vx - w * 0.12, h * 0.28), (vx - w * 0.18, h * 0.18), (vx - w * 0.16, h * 0.28)], (200, 60, 50))
    return c


# --- the launcher: network --------------------------------------------------------------------------------------

def automatic_station(w, h):
    """An unattended station: mast, solar panel and logger box below the mountains."""
    c = Canvas(w, h)
    sky_and_ground(c, h * 0.7)
    c.polygon([(0, h * 0.7), (w * 0.22, h * 0.3), (w * 0.45, h * 0.7)], (130, 150, 170))
    c.polygon([(w * 0.3, h * 0.7), (w * 0.6, h * 0.22), (w * 0.95, h * 0.7)], (110, 130, 155))
    c.polygon([(w * 0.53, h * 0.33), (w * 0.6, h * 0.22), (w * 0.67, h * 0.33)], WHITE)
    c.polygon([(w * 0.17, h * 0.38), (w * 0.22, h * 0.3), (w * 0.27, h * 0.38)], WHITE)
    mx = w * 0.55
    c.line(mx, h * 0.18, mx, h * 0.9, 3, (200, 200, 205))
    c.line(mx - w * 0.08, h * 0.2, mx + w * 0.08, h * 0.2, 2, DARK)
    c.circle(mx - w * 0.08, h * 0.2, 3, DARK)
    c.circle(mx + w * 0.08, h * 0.2, 3, DARK)
    c.polygon([(mx + 2, h * 0.42), (mx + w * 0.18, h * 0.36), (mx + w * 0.2, h * 0.5), (mx + 4, h * 0.55)],
              (40, 60, 130))
    for k in range(1, 4):
        c.line(mx + 2 + k * w * 0.045, h * 0.42 - k * 1.5, mx + 4 + k * w * 0.045, h * 0.55 - k * 1.6, 0.8,
               (150, 170, 220))
    c.rect(mx - w * 0.1, h * 0.62, w * 0.09, h * 0.14, (235, 235, 230))
    c.rect(mx - w * 0.09, h * 0.65, w * 0.07, h * 0.03, (120, 160, 120))
    return c


def station_network(w, h):
    """A map-like sketch: stations as dots joined into a network over islands."""
    c = Canvas(w, h, (175, 210, 240))
    c.polygon([(w * 0.55, h * 0.05), (w * 0.75, h * 0.1), (w * 0.72, h * 0.25), (w * 0.58, h * 0.22)],
              (215, 230, 190))
    c.polygon([(w * 0.6, h * 0.3), (w * 0.68, h * 0.34), (w * 0.58, h * 0.6), (w * 0.42, h * 0.72),
               (w * 0.2, h * 0.8), (w * 0.14, h * 0.74), (w * 0.36, h * 0.6), (w * 0.5, h * 0.45)], (215, 230, 190))
    c.polygon([(w * 0.1, h * 0.82), (w * 0.2, h * 0.84), (w * 0.16, h * 0.95), (w * 0.07, h * 0.92)],
              (215, 230, 190))
    pts = [(0.64, 0.12), (0.66, 0.2), (0.62, 0.36), (0.55, 0.47), (0.47, 0.55), (0.4, 0.63), (0.3, 0.7),
           (0.2, 0.76), (0.13, 0.88), (0.52, 0.58), (0.58, 0.42)]
    pts = [(x * w, y * h) for x, y in pts]
    for a, b in zip(pts, pts[1:]):
        c.line(a[0], a[1], b[0], b[1], 1.0, (90, 120, 170))
    for x, y in pts:
        c.circle(x, y, 3.2, (210, 50, 60))
        c.ring(x, y, 3.2, 1.0, WHITE)
    return c


def snow_gauge(w, h):
    """A snow stake and a depth sensor on its arm over a snowy field."""
    c = Canvas(w, h)
    sky_and_ground(c, h * 0.62, sky=((160, 185, 215), (225, 235, 245)), ground=(245, 248, 252))
    for k in range(30):
        x = (k * 53) % w
        y = (k * 29) % int(h * 0.6)
        c.circle(x, y, 1.3, WHITE)
    c.polygon([(0, h * 0.62), (w * 0.3, h * 0.55), (w * 0.7, h * 0.6), (w, h * 0.56), (w, h * 0.7), (0, h * 0.72)],
              (232, 238, 246))
    sx = w * 0.3
    c.rect(sx - 3, h * 0.2, 6, h * 0.6, (250, 250, 250))
    for k in range(8):
        if k % 2 == 0:
            c.rect(sx - 3, h * 0.2 + k * h * 0.06, 6, h * 0.06, (220, 60, 50))
    mx = w * 0.65
    c.line(mx, h * 0.15, mx, h * 0.85, 3.5, (180, 180, 190))
    c.line(mx, h * 0.22, mx - w * 0.15, h * 0.22, 2.5, (180, 180, 190))
    c.rect(mx - w * 0.17, h * 0.22, w * 0.05, h * 0.06, DARK)
    c.line(mx - w * 0.145, h * 0.29, mx - w * 0.145, h * 0.6, 1, (90, 140, 220), 0.7)
    return c


# --- the launcher: upper air ------------------------------------------------------------------------------------

def balloon(w, h):
    """A sounding balloon rising with its instrument."""
    c = Canvas(w, h)
    c.vgradient(0, 0, w, h, (50, 100, 190), (170, 205, 245))
    cloud(c, w * 0.08, h * 0.75, h * 0.08)
    cloud(c, w * 0.7, h * 0.82, h * 0.07)
    bx, by = w * 0.5, h * 0.28
    c.ellipse(bx, by, w * 0.13, h * 0.2, (250, 250, 250))
    c.ellipse(bx - w * 0.04, by - h * 0.07, w * 0.03, h * 0.05, (255, 255, 255))
    c.polygon([(bx - 4, by + h * 0.19), (bx + 4, by + h * 0.19), (bx, by + h * 0.23)], (230, 230, 230))
    c.line(bx, by + h * 0.22, bx + w * 0.02, h * 0.72, 0.9, (230, 230, 230))
    c.rect(bx + w * 0.02 - 5, h * 0.72, 10, 12, (250, 250, 245))
    c.rect(bx + w * 0.02 - 5, h * 0.72, 10, 3, (220, 70, 60))
    return c


def profiler(w, h):
    """A wind-profiler antenna field with its beams reaching up."""
    c = Canvas(w, h)
    sky_and_ground(c, h * 0.75, sky=((70, 120, 200), (190, 215, 245)))
    base_y = h * 0.78
    for k in range(5):
        x = w * 0.3 + k * w * 0.1
        c.line(x, base_y, x, h * 0.92, 2, (120, 120, 120))
    c.polygon([(w * 0.27, base_y), (w * 0.73, base_y), (w * 0.78, h * 0.84), (w * 0.22, h * 0.84)],
              (150, 150, 160))
    for k in range(6):
        x = w * 0.25 + k * w * 0.1
        c.line(x, base_y + 1, x + 2, h * 0.84 - 1, 0.8, (210, 210, 215))
    for dx, col in ((-0.25, (250, 210, 90)), (0.0, (250, 170, 80)), (0.25, (250, 210, 90))):
        c.polygon([(w * 0.5 - 3, base_y), (w * 0.5 + 3, base_y), (w * (0.5 + dx) + 10, h * 0.05),
                   (w * (0.5 + dx) - 10, h * 0.05)], col, 0.35)
    for k in range(5):
        y = h * 0.12 + k * h * 0.13
        c.line(w * 0.1, y, w * 0.17, y - 3, 1.4, WHITE)
        c.line(w * 0.17, y - 3, w * 0.15, y - 8, 1.2, WHITE)
    return c


def temperature_profile(w, h):
    """A sounding plotted: temperature falling with height, wind barbs at the side."""
    c = Canvas(w, h, (250, 250, 245))
    for k in range(6):
        y = h * 0.1 + k * h * 0.16
        c.line(w * 0.1, y, w * 0.8, y, 0.7, (200, 205, 215))
    for k in range(6):
        x = w * 0.1 + k * w * 0.14
        c.line(x, h * 0.1, x, h * 0.9, 0.7, (200, 205, 215))
    c.line(w * 0.1, h * 0.9, w * 0.8, h * 0.9, 1.5, DARK)
    c.line(w * 0.1, h * 0.1, w * 0.1, h * 0.9, 1.5, DARK)
    temp = [(0.7, 0.9), (0.62, 0.78), (0.52, 0.62), (0.42, 0.48), (0.3, 0.34), (0.22, 0.22), (0.24, 0.1)]
    dew = [(0.62, 0.9), (0.5, 0.78), (0.36, 0.62), (0.3, 0.48), (0.18, 0.34), (0.14, 0.22), (0.13, 0.1)]
    c.polyline([(x * w, y * h) for x, y in temp], 2.2, (210, 50, 50))
    c.polyline([(x * w, y * h) for x, y in dew], 1.8, (40, 120, 60))
    for k in range(5):
        y = h * 0.18 + k * h * 0.16
        x = w * 0.9
        c.line(x, y, x, y - h * 0.1, 1.2, (30, 60, 140))
        for b in range(1 + k % 3):
            c.line(x, y - h * 0.1 + b * 4, x + 7, y - h * 0.12 + b * 4, 1.2, (30, 60, 140))
    return c


# --- the normals menu ---------------------------------------------------------------------------------------

def climograph(w, h):
    """Monthly bars of precipitation and a line of temperature, the picture of a normals table."""
    c = Canvas(w, h, (252, 252, 248))
    rain = [45, 60, 110, 125, 140, 180, 155, 170, 210, 195, 95, 50]
    temp = [5.2, 5.7, 8.7, 13.9, 18.2, 21.4, 25.0, 26.4, 22.8, 17.5, 12.1, 7.6]
    x0, y0, x1, y1 = w * 0.1, h * 0.1, w * 0.95, h * 0.88
    c.line(x0, y1, x1, y1, 1.4, DARK)
    c.line(x0, y0, x0, y1, 1.4, DARK)
    bw = (x1 - x0) / 12
    for i, r in enumerate(rain):
        bh = (y1 - y0) * r / 230
        c.rect(x0 + i * bw + bw * 0.15, y1 - bh, bw * 0.7, bh, (110, 160, 225))
    pts = [(x0 + (i + 0.5) * bw, y1 - (y1 - y0) * (t + 2) / 32) for i, t in enumerate(temp)]
    c.polyline(pts, 2.0, (215, 70, 50))
    for x, y in pts:
        c.circle(x, y, 2.4, (215, 70, 50))
    return c


def rainy_season(w, h):
    """Hydrangeas and an umbrella in the rain of early summer."""
    c = Canvas(w, h)
    c.vgradient(0, 0, w, h, (150, 165, 185), (210, 218, 228))
    for k in range(40):
        x = (k * 47) % w
        y = (k * 31) % h
        c.line(x, y, x - 2, y + 7, 1.0, (90, 120, 190), 0.8)
    c.polygon([(w * 0.3, h * 0.45), (w * 0.55, h * 0.22), (w * 0.8, h * 0.45)], (200, 40, 70))
    for k in range(4):
        x = w * 0.3 + k * w * 0.125
        c.ellipse(x + w * 0.0625, h * 0.45, w * 0.0625, h * 0.03, (150, 160, 180))
    c.line(w * 0.55, h * 0.22, w * 0.55, h * 0.72, 2, DARK)
    c.polyline([(w * 0.55, h * 0.72), (w * 0.57, h * 0.76), (w * 0.6, h * 0.74)], 2, DARK)
    c.rect(0, h * 0.8, w, h * 0.2, (70, 120, 70))
    for k, col in enumerate([(120, 120, 220), (170, 110, 210), (100, 150, 230), (150, 100, 200)]):
        cx, cy = w * (0.12 + k * 0.25), h * 0.8
        for j in range(9):
            a = j * 2 * math.pi / 9
            c.circle(cx + math.cos(a) * 7, cy + math.sin(a) * 5, 5, col)
        c.circle(cx, cy, 5, tuple(min(255, v + 40) for v in col))
    return c


def blossoms(w, h):
    """A flowering cherry branch, the sign of a phenological date."""
    c = Canvas(w, h)
    c.vgradient(0, 0, w, h, (170, 205, 245), (235, 242, 252))
    c.polyline([(0, h * 0.75), (w * 0.3, h * 0.62), (w * 0.55, h * 0.55), (w * 0.9, h * 0.35)], 4, (110, 75, 55))
    c.polyline([(w * 0.3, h * 0.62), (w * 0.42, h * 0.4), (w * 0.5, h * 0.25)], 2.5, (110, 75, 55))
    c.polyline([(w * 0.55, h * 0.55), (w * 0.7, h * 0.7), (w * 0.8, h * 0.78)], 2.5, (110, 75, 55))
    spots = [(0.2, 0.66), (0.34, 0.55), (0.42, 0.4), (0.5, 0.25), (0.55, 0.5), (0.68, 0.44), (0.78, 0.38),
             (0.88, 0.33), (0.7, 0.68), (0.8, 0.76), (0.46, 0.33), (0.62, 0.6)]
    for x, y in spots:
        cx, cy = x * w, y * h
        for j in range(5):
            a = j * 2 * math.pi / 5 - math.pi / 2
            c.circle(cx + math.cos(a) * 4.5, cy + math.sin(a) * 4.5, 3.8, (250, 200, 215))
        c.circle(cx, cy, 2.0, (230, 120, 150))
    return c


def four_seasons(w, h):
    """Four bands top to bottom: spring, summer, autumn and winter."""
    c = Canvas(w, h)
    band = h / 4
    c.vgradient(0, 0, w, band, (245, 215, 225), (250, 235, 240))
    for k in range(8):
        c.circle(w * (0.1 + 0.11 * k), band * (0.35 + 0.3 * (k % 2)), 5, (240, 160, 185))
    c.vgradient(0, band, w, band, (90, 160, 230), (170, 210, 245))
    sun(c, w * 0.25, band * 1.45, band * 0.15)
    c.rect(0, band * 1.8, w, band * 0.2, (80, 160, 80))
    c.vgradient(0, 2 * band, w, band, (240, 200, 150), (250, 225, 190))
    for k in range(7):
        x = w * (0.08 + 0.13 * k)
        y = band * (2.3 + 0.35 * (k % 2))
        c.polygon([(x, y - 7), (x + 6, y), (x, y + 7), (x - 6, y)], (210, 90 + 15 * (k % 3), 40))
    c.vgradient(0, 3 * band, w, band, (200, 215, 235), (240, 244, 250))
    c.polygon([(0, h), (w * 0.35, 3.3 * band), (w * 0.7, h)], (235, 240, 248))
    c.polygon([(w * 0.4, h), (w * 0.75, 3.45 * band), (w, 3.7 * band), (w, h)], (225, 232, 244))
    for k in range(14):
        c.circle((k * 37) % w, 3 * band + (k * 13) % int(band * 0.6) + 4, 1.6, WHITE)
    return c


def px(twips):
    return round(twips / 15)


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    launch = os.path.join(root, "apps", "launchpad", "files", "pictures")
    menu = os.path.join(root, "apps", "normshub", "files", "pictures")
    lw, lh = px(1575) * 2, px(1095) * 2
    jobs = [
        (launch, "image1.png", instrument_screen, lw, lh),
        (launch, "image2.png", rain_gauge, lw, lh),
        (launch, "image3.png", anemometer, lw, lh),
        (launch, "image4.png", automatic_station, lw, lh),
        (launch, "image5.png", station_network, lw, lh),
        (launch, "image6.png", snow_gauge, lw, lh),
        (launch, "image7.png", balloon, lw, lh),
        (launch, "image8.png", profiler, lw, lh),
        (launch, "image9.png", temperature_profile, lw, lh),
        (menu, "image2.png", rainy_season, px(3135), px(2295)),
        (menu, "image3.png", climograph, px(3135), px(2295)),
        (menu, "image5.png", blossoms, px(3135), px(2295)),
        (menu, "image7.png", four_seasons, px(3135), px(4335)),
    ]
    for folder, name, scene, w, h in jobs:
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, name), "wb") as f:
            f.write(scene(w, h).png())
        print(os.path.join(folder, name))


if __name__ == "__main__":
    main()
