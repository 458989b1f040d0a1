#!/usr/bin/python3
"""Draws the pictures of QavApp's compiled-in resource tree into app/resources/.

Every picture is a small PNG drawn from simple shapes (frames, sashes, arrows, documents, coins,
people ...) so that each command and view has its own, recognisable icon. The pictures that the
core library compiles in itself are not drawn here. Run it after changing a drawing and commit the
PNG files together with the resource list it writes (app/resources/qav_app.qrc.in); the build
only packs them.

Needs Debian's python3-pil and the Noto CJK and DejaVu fonts.
Usage: tools/make_app_icons.py [output folder]   (default: app/resources)
"""
import hashlib
import math
import sys
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

SS = 4  # supersampling factor: shapes are drawn large and scaled down for smooth edges

BLUE = (31, 95, 191)
LBLUE = (214, 231, 251)
GLASS = (176, 214, 242)
GREY = (88, 96, 105)
LGREY = (226, 230, 235)
WHITE = (255, 255, 255)
BLACK = (30, 30, 30)
GREEN = (40, 160, 70)
RED = (214, 50, 60)
ORANGE = (232, 128, 30)
YELLOW = (246, 196, 40)
GOLD = (222, 165, 20)
TEAL = (0, 140, 130)
PURPLE = (128, 70, 170)
BROWN = (150, 92, 40)
PROFILE = (150, 155, 165)

FONT_LATIN = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
FONT_CJK = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"


class Canvas:
    """A drawing surface in its own units (32 across for icons), written out at a pixel size."""

    def __init__(self, width, height, units=32.0):
        self.width, self.height = width, height
        self.k = width * SS / units
        self.img = Image.new("RGBA", (width * SS, height * SS), (0, 0, 0, 0))
        self.d = ImageDraw.Draw(self.img)

    def _p(self, pts):
        return [(x * self.k, y * self.k) for x, y in pts]

    def _w(self, w):
        return max(1, int(round(w * self.k)))

    def line(self, pts, color=BLUE, w=2.0):
        self.d.line(self._p(pts), fill=color, width=self._w(w), joint="curve")
        r = w * self.k / 2  # round caps
        for x, y in (pts[0], pts[-1]):
            x, y = x * self.k, y * self.k
            self.d.ellipse((x - r, y - r, x + r, y + r), fill=color)

    def dashed(self, pts, color=BLUE, w=1.5, dash=3.0, gap=2.0):
        for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
            length = math.hypot(x1 - x0, y1 - y0)
            t = 0.0
            while t < length:
                t1 = min(length, t + dash)
                a, b = t / length, t1 / length
                self.d.line(self._p([(x0 + (x1 - x0) * a, y0 + (y1 - y0) * a),
                                     (x0 + (x1 - x0) * b, y0 + (y1 - y0) * b)]),
                            fill=color, width=self._w(w))
                t += dash + gap

    def rect(self, x0, y0, x1, y1, outline=BLUE, fill=None, w=2.0, r=0.0):
        box = self._p([(x0, y0), (x1, y1)])
        if r:
            self.d.rounded_rectangle(box, radius=r * self.k, outline=outline, fill=fill,
                                     width=self._w(w) if outline else 0)
        else:
            self.d.rectangle(box, outline=outline, fill=fill, width=self._w(w) if outline else 0)

    def ellipse(self, x0, y0, x1, y1, outline=BLUE, fill=None, w=2.0):
        self.d.ellipse(self._p([(x0, y0), (x1, y1)]), outline=outline, fill=fill,
                       width=self._w(w) if outline else 0)

    def circle(self, cx, cy, r, outline=BLUE, fill=None, w=2.0):
        self.ellipse(cx - r, cy - r, cx + r, cy + r, outline, fill, w)

    def arc(self, cx, cy, r, a0, a1, color=BLUE, w=2.0):
        """Arc from a0 to a1 degrees, clockwise on screen (0 = east, 90 = south)."""
        self.d.arc(self._p([(cx - r, cy - r), (cx + r, cy + r)]), a0, a1, fill=color,
                   width=self._w(w))

    def pieslice(self, cx, cy, r, a0, a1, fill=BLUE, outline=None, w=1.0):
        self.d.pieslice(self._p([(cx - r, cy - r), (cx + r, cy + r)]), a0, a1, fill=fill,
                        outline=outline, width=self._w(w) if outline else 0)

    def poly(self, pts, outline=BLUE, fill=None, w=2.0):
        self.d.polygon(self._p(pts), fill=fill, outline=outline, width=self._w(w) if outline else 0)

    def text(self, x, y, s, color=BLACK, size=10.0, anchor="mm", font=None):
        cjk = any(ord(ch) > 0x2E80 for ch in s)
        face = ImageFont.truetype(font or (FONT_CJK if cjk else FONT_LATIN), int(size * self.k))
        self.d.text((x * self.k, y * self.k), s, fill=color, font=face, anchor=anchor)

    def arrow(self, x0, y0, x1, y1, color=BLUE, w=2.0, head=4.0):
        ang = math.atan2(y1 - y0, x1 - x0)
        bx, by = x1 - head * 0.8 * math.cos(ang), y1 - head * 0.8 * math.sin(ang)
        self.line([(x0, y0), (bx, by)], color, w)
        left = (x1 - head * math.cos(ang - 0.5), y1 - head * math.sin(ang - 0.5))
        right = (x1 - head * math.cos(ang + 0.5), y1 - head * math.sin(ang + 0.5))
        self.poly([(x1, y1), left, right], outline=None, fill=color)

    def arc_arrow(self, cx, cy, r, a0, a1, color=BLUE, w=2.0, head=4.5):
        """Arc from a0 to a1 (clockwise, degrees) with an arrow head at a1."""
        self.arc(cx, cy, r, a0, a1 - 8, color, w)
        t = math.radians(a1)
        tip = (cx + r * math.cos(t), cy + r * math.sin(t))
        tangent = t + math.pi / 2  # clockwise direction on screen
        back = (tip[0] - head * math.cos(tangent), tip[1] - head * math.sin(tangent))
        nx, ny = math.cos(t), math.sin(t)
        self.poly([tip, (back[0] + nx * head / 2, back[1] + ny * head / 2),
                   (back[0] - nx * head / 2, back[1] - ny * head / 2)], outline=None, fill=color)

    def save(self, path):
        path.parent.mkdir(parents=True, exist_ok=True)
        out = self.img.resize((self.width, self.height), Image.LANCZOS)
        out.save(path, optimize=True)


# ---------------------------------------------------------------- shared motifs (32-unit grid)

def frame(c, x0=4, y0=4, x1=28, y1=28, color=GREY, glass=True):
    """A window frame with glass."""
    c.rect(x0, y0, x1, y1, outline=color, fill=LGREY, w=1.5)
    c.rect(x0 + 3, y0 + 3, x1 - 3, y1 - 3, outline=color, fill=GLASS if glass else WHITE, w=1.2)


def opening(c, x0, y0, x1, y1, hinge="left", dashed=False, color=BLUE):
    """The opening mark of a sash: two lines from the corners of the free side to the hinge side."""
    pts = {"left": [(x1, y0), (x0, (y0 + y1) / 2), (x1, y1)],
           "right": [(x0, y0), (x1, (y0 + y1) / 2), (x0, y1)],
           "bottom": [(x0, y0), ((x0 + x1) / 2, y1), (x1, y0)],
           "top": [(x0, y1), ((x0 + x1) / 2, y0), (x1, y1)]}[hinge]
    if dashed:
        c.dashed(pts, color, 1.5, 2.5, 1.5)
    else:
        c.line(pts, color, 1.5)


def badge(c, kind, cx=24.5, cy=24.5, r=6.0):
    """A round corner badge: plus, minus, cross, check, pencil, refresh, down or up."""
    color = {"plus": GREEN, "minus": RED, "cross": RED, "check": GREEN, "pencil": ORANGE,
             "refresh": TEAL, "down": BLUE, "up": BLUE, "dot": RED, "clock": PURPLE}[kind]
    c.circle(cx, cy, r, outline=WHITE, fill=color, w=1.0)
    s = r * 0.55
    if kind == "plus":
        c.line([(cx - s, cy), (cx + s, cy)], WHITE, 1.8)
        c.line([(cx, cy - s), (cx, cy + s)], WHITE, 1.8)
    elif kind == "minus":
        c.line([(cx - s, cy), (cx + s, cy)], WHITE, 1.8)
    elif kind == "cross":
        c.line([(cx - s, cy - s), (cx + s, cy + s)], WHITE, 1.8)
        c.line([(cx - s, cy + s), (cx + s, cy - s)], WHITE, 1.8)
    elif kind == "check":
        c.line([(cx - s, cy), (cx - s / 3, cy + s * 0.7), (cx + s, cy - s * 0.6)], WHITE, 1.8)
    elif kind == "pencil":
        c.line([(cx - s, cy + s), (cx + s, cy - s)], WHITE, 2.2)
    elif kind == "refresh":
        c.arc_arrow(cx, cy, s, 200, 500, WHITE, 1.3, 3.0)
    elif kind == "down":
        c.arrow(cx, cy - s, cx, cy + s, WHITE, 1.6, 3.2)
    elif kind == "up":
        c.arrow(cx, cy + s, cx, cy - s, WHITE, 1.6, 3.2)
    elif kind == "clock":
        c.line([(cx, cy - s), (cx, cy), (cx + s * 0.8, cy)], WHITE, 1.4)


def document(c, x0=7, y0=3, x1=25, y1=29, color=GREY, fill=WHITE, lines=True):
    fold = 5
    c.poly([(x0, y0), (x1 - fold, y0), (x1, y0 + fold), (x1, y1), (x0, y1)], outline=color,
           fill=fill, w=1.5)
    c.line([(x1 - fold, y0), (x1 - fold, y0 + fold), (x1, y0 + fold)], color, 1.2)
    if lines:
        for y in range(int(y0 + 9), int(y1 - 2), 4):
            c.line([(x0 + 3, y), (x1 - 3, y)], LGREY if fill != WHITE else (170, 176, 184), 1.2)


def folder(c, x0=3, y0=7, x1=29, y1=26, color=GOLD, open_=False):
    c.poly([(x0, y0), (x0 + 9, y0), (x0 + 11, y0 + 3), (x1, y0 + 3), (x1, y1), (x0, y1)],
           outline=(170, 120, 10), fill=color, w=1.2)
    if open_:
        c.poly([(x0 + 3, y0 + 8), (x1 + 2, y0 + 8), (x1 - 2, y1), (x0, y1)],
               outline=(170, 120, 10), fill=YELLOW, w=1.2)
    else:
        c.rect(x0, y0 + 6, x1, y1, outline=(170, 120, 10), fill=YELLOW, w=1.2)


def person(c, cx=16, cy=16, s=1.0, color=BLUE):
    c.circle(cx, cy - 6 * s, 5 * s, outline=None, fill=color)
    c.pieslice(cx, cy + 11 * s, 10 * s, 180, 360, fill=color)


def coin(c, cx=16, cy=16, r=12, label="", color=GOLD):
    c.circle(cx, cy, r, outline=(170, 120, 10), fill=color, w=1.5)
    c.circle(cx, cy, r - 2.5, outline=(250, 225, 120), fill=None, w=1.0)
    if label:
        c.text(cx, cy + 0.5, label, (120, 70, 0), size=r * 1.1)


def gear(c, cx=16, cy=16, r=10, color=GREY, teeth=8):
    pts = []
    for i in range(teeth * 2):
        a = math.pi * i / teeth
        rr = r if i % 2 == 0 else r * 0.75
        for da in (-0.18, 0.18):
            pts.append((cx + rr * math.cos(a + da), cy + rr * math.sin(a + da)))
    c.poly(pts, outline=None, fill=color)
    c.circle(cx, cy, r * 0.32, outline=None, fill=WHITE)


def calendar(c, x0=4, y0=5, x1=28, y1=28, label="", color=RED):
    c.rect(x0, y0, x1, y1, outline=GREY, fill=WHITE, w=1.5, r=2)
    c.rect(x0, y0, x1, y0 + 6, outline=None, fill=color)
    c.line([(x0 + 6, y0 - 2), (x0 + 6, y0 + 3)], GREY, 2)
    c.line([(x1 - 6, y0 - 2), (x1 - 6, y0 + 3)], GREY, 2)
    if label:
        c.text((x0 + x1) / 2, (y0 + 7 + y1) / 2, label, BLACK, size=(y1 - y0) * 0.5)
    else:
        for i in range(3):
            for j in range(4):
                x = x0 + 3 + j * (x1 - x0 - 6) / 3.4
                y = y0 + 10 + i * (y1 - y0 - 12) / 3
                c.rect(x, y, x + 2.5, y + 2.5, outline=None, fill=GREY)


def clock(c, cx, cy, r, color=PURPLE):
    c.circle(cx, cy, r, outline=WHITE, fill=color, w=1.0)
    c.line([(cx, cy - r * 0.65), (cx, cy), (cx + r * 0.5, cy + r * 0.2)], WHITE, 1.4)


def box3d(c, x0=6, y0=10, x1=26, y1=28, color=BROWN):
    c.poly([(x0, y0), (x0 + 4, y0 - 5), (x1 + 2, y0 - 5), (x1, y0)], outline=(100, 60, 20),
           fill=(215, 170, 110), w=1.2)
    c.rect(x0, y0, x1, y1, outline=(100, 60, 20), fill=(196, 140, 80), w=1.2)
    c.poly([(x1, y0), (x1 + 2, y0 - 5), (x1 + 2, y1 - 4), (x1, y1)], outline=(100, 60, 20),
           fill=(170, 115, 60), w=1.2)


def profile(c, x0=8, y0=6, s=1.0, color=PROFILE, outline=GREY):
    """The cross-section of an aluminium profile (a stepped L shape with a chamber)."""
    pts = [(0, 0), (8, 0), (8, 6), (16, 6), (16, 20), (0, 20)]
    c.poly([(x0 + x * s, y0 + y * s) for x, y in pts], outline=outline, fill=color, w=1.3)
    c.rect(x0 + 3 * s, y0 + 9 * s, x0 + 12 * s, y0 + 16 * s, outline=outline, fill=WHITE, w=1.0)


def truck(c, color=BLUE):
    c.rect(3, 9, 19, 23, outline=None, fill=color)
    c.poly([(19, 13), (25, 13), (29, 18), (29, 23), (19, 23)], outline=None, fill=color)
    c.rect(21, 14.5, 25, 18, outline=None, fill=GLASS)
    for x in (8, 24):
        c.circle(x, 24, 3, outline=BLACK, fill=GREY, w=1.2)


def corner_shape(c, corner, outer):
    """A rectangle whose one corner is an arc, bulging out (outer) or cut in (inner)."""
    x0, y0, x1, y1, r = 5, 5, 27, 27, 10
    walk = [("ul", x0, y0), ("ur", x1, y0), ("lr", x1, y1), ("ll", x0, y1)]  # clockwise
    pts = []
    for i, (name, cx, cy) in enumerate(walk):
        if name != corner:
            pts.append((cx, cy))
            continue
        sx = 1 if cx == x0 else -1  # direction into the rectangle
        sy = 1 if cy == y0 else -1
        vertical_first = i % 2 == 0  # ul and lr are reached along a vertical edge
        enter = (cx, cy + sy * r) if vertical_first else (cx + sx * r, cy)
        leave = (cx + sx * r, cy) if vertical_first else (cx, cy + sy * r)
        ox, oy = (cx + sx * r, cy + sy * r) if outer else (cx, cy)
        a0 = math.atan2(enter[1] - oy, enter[0] - ox)
        a1 = math.atan2(leave[1] - oy, leave[0] - ox)
        delta = (a1 - a0 + math.pi) % (2 * math.pi) - math.pi
        for k in range(13):
            a = a0 + delta * k / 12
            pts.append((ox + r * math.cos(a), oy + r * math.sin(a)))
        mark = (cx + sx * 5, cy + sy * 5) if outer else (cx + sx * 2, cy + sy * 2)
    c.poly(pts, outline=BLUE, fill=LBLUE, w=2)
    c.circle(mark[0], mark[1], 1.6, outline=None, fill=RED)


def hatch_frame(c, x0=4, y0=4, x1=28, y1=28, t=4, color=ORANGE):
    """A frame drawn as profile material (filled band)."""
    c.rect(x0, y0, x1, y1, outline=(150, 80, 10), fill=color, w=1.0)
    c.rect(x0 + t, y0 + t, x1 - t, y1 - t, outline=(150, 80, 10), fill=GLASS, w=1.0)


def dimension(c, x0, y, x1, color=RED, text=""):
    c.line([(x0, y - 3), (x0, y + 3)], color, 1.2)
    c.line([(x1, y - 3), (x1, y + 3)], color, 1.2)
    c.arrow((x0 + x1) / 2, y, x0 + 0.5, y, color, 1.2, 3)
    c.arrow((x0 + x1) / 2, y, x1 - 0.5, y, color, 1.2, 3)
    if text:
        c.text((x0 + x1) / 2, y - 5, text, color, size=7)


def bars(c, values, color=BLUE, x0=5, y1=27, width=4, gap=2):
    for i, v in enumerate(values):
        x = x0 + i * (width + gap)
        c.rect(x, y1 - v, x + width, y1, outline=None, fill=color)


def pencil(c, x0, y0, x1, y1, color=ORANGE):
    c.line([(x0, y0), (x1, y1)], color, 3.5)
    c.poly([(x0 - 1.6, y0 + 1.6), (x0 + 1.6, y0 - 1.6), (x0 - 2.5, y0 - 2.5 + 5)], outline=None,
           fill=(80, 60, 40))


def floppy(c, x0=5, y0=5, x1=27, y1=27, color=BLUE):
    c.poly([(x0, y0), (x1 - 4, y0), (x1, y0 + 4), (x1, y1), (x0, y1)], outline=None, fill=color)
    c.rect(x0 + 4, y0, x1 - 7, y0 + 7, outline=None, fill=LGREY)
    c.rect(x1 - 11, y0 + 1, x1 - 9, y0 + 6, outline=None, fill=color)
    c.rect(x0 + 3, y0 + 11, x1 - 3, y1 - 2, outline=None, fill=WHITE)


# ---------------------------------------------------------------- the pictures

ICONS = {}  # "folder/name.png" -> (width, height, units, draw function)


def icon(path, size=32, height=None, units=32.0):
    def register(fn):
        ICONS[path] = (size, height or size, units, fn)
        return fn
    return register


def simple(path, fn, size=32, height=None, units=32.0):
    ICONS[path] = (size, height or size, units, fn)


# img: line styles (pen style samples drawn across a wide strip)
def line_style(pattern):
    def draw(c):
        x = 2.0
        i = 0
        while x < 62:
            seg = pattern[i % len(pattern)]
            if i % 2 == 0:
                c.d.line(c._p([(x, 8), (min(62, x + seg), 8)]), fill=BLACK, width=c._w(2.4))
            x += seg
            i += 1
    return draw


simple("img/SolidLine.png", line_style([60, 0]), 64, 16, 64)
simple("img/DashLine.png", line_style([8, 4]), 64, 16, 64)
simple("img/DotLine.png", line_style([2.4, 3]), 64, 16, 64)
simple("img/DashDotLine.png", line_style([8, 3, 2.4, 3]), 64, 16, 64)
simple("img/DashDotDotLine.png", line_style([8, 3, 2.4, 3, 2.4, 3]), 64, 16, 64)
simple("img/CustomDashLine.png", line_style([12, 3, 5, 3, 2.4, 6]), 64, 16, 64)


@icon("img/mult_1.png", 16)
def _(c):
    c.rect(5, 5, 27, 27, outline=BLUE, fill=BLUE, w=2.5, r=4)
    c.line([(9, 16), (14, 22), (23, 10)], WHITE, 3.5)


@icon("img/mult_2.png", 16)
def _(c):
    c.rect(5, 5, 27, 27, outline=GREY, fill=WHITE, w=2.5, r=4)


@icon("img/notImage.png", 64)
def _(c):
    c.rect(3, 5, 29, 27, outline=(170, 176, 184), fill=LGREY, w=1.2, r=2)
    c.poly([(6, 24), (12, 15), (17, 21), (21, 17), (26, 24)], outline=None, fill=(190, 196, 204))
    c.circle(21, 10.5, 2.5, outline=None, fill=(190, 196, 204))
    c.line([(7, 26), (25, 6)], RED, 2)


@icon("img/popUpScrollbarList.png")
def _(c):
    c.rect(3, 4, 29, 28, outline=GREY, fill=WHITE, w=1.5)
    for i, y in enumerate((9, 14, 19, 24)):
        c.rect(6, y - 1.8, 21, y + 1.8, outline=None, fill=LBLUE if i == 1 else LGREY)
    c.rect(24, 5, 28, 27, outline=None, fill=LGREY)
    c.rect(24.5, 8, 27.5, 15, outline=None, fill=GREY, r=1)


@icon("img/ProjectConfig.png")
def _(c):
    folder(c, 2, 4, 26, 24)
    gear(c, 23, 23, 8, GREY)


@icon("img/sealantCount.png")
def _(c):
    c.rect(3, 12, 21, 20, outline=GREY, fill=(235, 235, 225), w=1.5, r=2)
    c.poly([(21, 13), (28, 15.5), (28, 16.5), (21, 19)], outline=GREY, fill=WHITE, w=1.2)
    c.line([(1, 16), (3, 16)], GREY, 2)
    c.text(12, 16, "Σ", BLUE, 9)
    c.line([(6, 26), (26, 26)], (120, 120, 110), 2.5)


def logo(c, x0, y0, s):
    """The program's mark: a blue tile holding a four-pane window and an opening sash."""
    c.rect(x0, y0, x0 + 32 * s, y0 + 32 * s, outline=None, fill=BLUE, r=6 * s)
    c.rect(x0 + 6 * s, y0 + 6 * s, x0 + 26 * s, y0 + 26 * s, outline=WHITE, fill=None, w=2.2 * s)
    c.line([(x0 + 16 * s, y0 + 6 * s), (x0 + 16 * s, y0 + 26 * s)], WHITE, 1.8 * s)
    c.line([(x0 + 6 * s, y0 + 16 * s), (x0 + 26 * s, y0 + 16 * s)], WHITE, 1.8 * s)
    c.line([(x0 + 26 * s, y0 + 16 * s), (x0 + 16 * s, y0 + 21 * s), (x0 + 26 * s, y0 + 26 * s)],
           YELLOW, 1.6 * s)


@icon("img/smallLogo_512.png", 512)
def _(c):
    logo(c, 0, 0, 1.0)


@icon("img/transverseLogo2.png", 400, 100, 128)
def _(c):
    logo(c, 2, 0, 1.0)
    c.text(40, 13, "QAV软件系统", BLUE, 14, anchor="lm")
    c.text(41, 25, "门窗设计 · 生产 · 进销存", GREY, 6.5, anchor="lm")


@icon("img/welcome.png", 800, 450, 160)
def _(c):
    for i in range(90):  # sky gradient
        t = i / 90
        col = tuple(int(a + (b - a) * t) for a, b in zip((40, 100, 200), (200, 225, 250)))
        c.rect(0, i, 160, i + 1.1, outline=None, fill=col)
    c.rect(0, 70, 160, 90, outline=None, fill=(225, 230, 236))
    # a building with windows of two kinds
    c.rect(118, 26, 156, 78, outline=GREY, fill=(245, 244, 240), w=0.6)
    for i, kind in enumerate(("casement", "sliding")):
        x = 122 + i * 18
        c.rect(x, 32, x + 14, 50, outline=GREY, fill=GLASS, w=0.8)
        if kind == "casement":
            c.line([(x + 14, 32), (x + 1, 41), (x + 14, 50)], BLUE, 0.5)
        else:
            c.line([(x + 7, 32), (x + 7, 50)], GREY, 0.6)
            c.arrow(x + 2, 41, x + 6, 41, BLUE, 0.5, 1.6)
        c.rect(x, 56, x + 14, 72, outline=GREY, fill=GLASS, w=0.8)
        c.line([(x, 64), (x + 14, 64)], GREY, 0.6)
    logo(c, 10, 14, 0.9)
    c.text(44, 22, "欢迎使用", WHITE, 9, anchor="lm")
    c.text(44, 36, "QAV软件系统", WHITE, 12, anchor="lm")
    c.text(12, 56, "门窗设计 · 算料报价 · 生产优化 · 进销存", (20, 50, 110), 5.2, anchor="lm")


# createWindowType: drawing tools of the window-type editor
@icon("createWindowType/Contrast.png")
def _(c):
    c.circle(16, 16, 12, outline=BLACK, fill=WHITE, w=1.5)
    c.pieslice(16, 16, 12, 90, 270, fill=BLACK)


@icon("createWindowType/DrawArc.png")
def _(c):
    c.arc(16, 22, 13, 195, 345, BLUE, 2.2)
    for a in (195, 345):
        t = math.radians(a)
        c.circle(16 + 13 * math.cos(t), 22 + 13 * math.sin(t), 2, outline=None, fill=RED)


@icon("createWindowType/DrawCircular.png")
def _(c):
    c.circle(16, 16, 12, outline=BLUE, fill=None, w=2.2)
    c.circle(16, 16, 1.8, outline=None, fill=RED)


@icon("createWindowType/DrawCircularSquare.png")
def _(c):
    c.rect(4, 4, 28, 28, outline=BLUE, fill=None, w=2.2, r=8)


@icon("createWindowType/DrawCircularWt.png")
def _(c):
    c.circle(16, 16, 13, outline=GREY, fill=LGREY, w=1.5)
    c.circle(16, 16, 10, outline=GREY, fill=GLASS, w=1.2)
    c.line([(6, 16), (26, 16)], GREY, 1.5)
    c.line([(16, 6), (16, 26)], GREY, 1.5)


@icon("createWindowType/DrawDelPost.png")
def _(c):
    frame(c)
    c.line([(16, 7), (16, 25)], GREY, 2.5)
    badge(c, "cross")


@icon("createWindowType/DrawFanHSep.png")
def _(c):
    frame(c)
    c.line([(7, 16), (25, 16)], BLUE, 2.5)
    opening(c, 7, 7, 25, 16, "bottom")


@icon("createWindowType/DrawFanVSep.png")
def _(c):
    frame(c)
    c.line([(16, 7), (16, 25)], BLUE, 2.5)
    opening(c, 7, 7, 16, 25, "left")


@icon("createWindowType/DrawGiveUp.png")
def _(c):
    c.rect(5, 5, 27, 27, outline=GREY, fill=None, w=1.5)
    c.dashed([(5, 27), (27, 5)], BLUE, 1.5)
    c.circle(16, 16, 9, outline=RED, fill=None, w=2.5)
    c.line([(10, 22), (22, 10)], RED, 2.5)


@icon("createWindowType/DrawHorizontalPost.png")
def _(c):
    frame(c)
    c.rect(7, 14.5, 25, 17.5, outline=None, fill=BLUE)


@icon("createWindowType/DrawVerticalPost.png")
def _(c):
    frame(c)
    c.rect(14.5, 7, 17.5, 25, outline=None, fill=BLUE)


@icon("createWindowType/DrawLeftInner.png")
def _(c):
    frame(c)
    opening(c, 7, 7, 25, 25, "left", dashed=True)


@icon("createWindowType/DrawRightInner.png")
def _(c):
    frame(c)
    opening(c, 7, 7, 25, 25, "right", dashed=True)


@icon("createWindowType/DrawLeftOutOpen.png")
def _(c):
    frame(c)
    opening(c, 7, 7, 25, 25, "left")
    c.arrow(14, 16, 22, 16, RED, 1.5, 3.5)


@icon("createWindowType/DrawLine.png")
def _(c):
    c.line([(6, 26), (26, 6)], BLUE, 2.2)
    c.circle(6, 26, 2.2, outline=None, fill=RED)
    c.circle(26, 6, 2.2, outline=None, fill=RED)


for _corner, _name in (("ul", "UpperLeft"), ("ur", "UpperRight"), ("ll", "LowerLeft"),
                       ("lr", "LowerRight")):
    for _outer, _kind in ((False, "Inner"), (True, "Outer")):
        simple(f"createWindowType/Draw{_name}{_kind}.png",
               (lambda corner, outer: lambda c: corner_shape(c, corner, outer))(_corner, _outer))


@icon("createWindowType/DrawOcclusion.png")
def _(c):
    c.dashed([(4, 4), (20, 4), (20, 20), (4, 20), (4, 4)], GREY, 1.3)
    c.rect(11, 11, 28, 28, outline=BLUE, fill=LBLUE, w=2)


@icon("createWindowType/DrawParallelFront.png")
def _(c):
    c.poly([(11, 5), (28, 5), (28, 22), (11, 22)], outline=GREY, fill=None, w=1.2)
    for a, b in (((4, 11), (11, 5)), ((21, 11), (28, 5)), ((21, 28), (28, 22)), ((4, 28), (11, 22))):
        c.line([a, b], GREY, 1.2)
    c.rect(4, 11, 21, 28, outline=BLUE, fill=LBLUE, w=2)


@icon("createWindowType/DrawPoint.png")
def _(c):
    c.line([(16, 4), (16, 12)], GREY, 1.5)
    c.line([(16, 20), (16, 28)], GREY, 1.5)
    c.line([(4, 16), (12, 16)], GREY, 1.5)
    c.line([(20, 16), (28, 16)], GREY, 1.5)
    c.circle(16, 16, 3, outline=None, fill=RED)


@icon("createWindowType/DrawPolygon.png")
def _(c):
    pts = [(16 + 12 * math.cos(math.radians(-90 + 72 * i)), 17 + 12 * math.sin(math.radians(-90 + 72 * i)))
           for i in range(5)]
    c.poly(pts, outline=BLUE, fill=LBLUE, w=2)
    for p in pts:
        c.circle(p[0], p[1], 1.8, outline=None, fill=RED)


@icon("createWindowType/DrawPushPullThree.png")
def _(c):
    c.rect(2, 7, 30, 25, outline=GREY, fill=LGREY, w=1.5)
    for i in range(3):
        x = 4 + i * 8.2
        c.rect(x, 9, x + 7.6, 23, outline=GREY, fill=GLASS, w=1)
    c.arrow(6, 16, 10, 16, BLUE, 1.3, 3)
    c.arrow(26, 16, 22, 16, BLUE, 1.3, 3)


@icon("createWindowType/DrawQuadrant.png")
def _(c):
    c.pieslice(6, 26, 20, 270, 360, fill=LBLUE, outline=BLUE, w=2)


@icon("createWindowType/DrawRect.png")
def _(c):
    c.rect(5, 8, 27, 24, outline=BLUE, fill=None, w=2.2)
    c.circle(5, 8, 2, outline=None, fill=RED)
    c.circle(27, 24, 2, outline=None, fill=RED)


@icon("createWindowType/DrawRedo.png")
def _(c):
    c.arc_arrow(16, 18, 9, 180, 360, BLUE, 2.5, 6)
    c.line([(7, 18), (7, 24)], BLUE, 2.5)


@icon("createWindowType/DrawRightTriangle.png")
def _(c):
    c.poly([(6, 5), (6, 27), (27, 27)], outline=BLUE, fill=LBLUE, w=2)
    c.rect(6, 22, 11, 27, outline=RED, fill=None, w=1.2)


@icon("createWindowType/DrawRotate.png")
def _(c):
    c.poly([(16, 8), (24, 16), (16, 24), (8, 16)], outline=GREY, fill=LBLUE, w=1.5)
    c.arc_arrow(16, 16, 13, 200, 330, BLUE, 2, 5)
    c.arc_arrow(16, 16, 13, 20, 150, BLUE, 2, 5)


@icon("createWindowType/DrawSemicircle.png")
def _(c):
    c.pieslice(16, 23, 13, 180, 360, fill=LBLUE, outline=BLUE, w=2)


@icon("createWindowType/DrawSemicircleWt.png")
def _(c):
    c.pieslice(16, 14, 12, 180, 360, fill=GLASS, outline=GREY, w=1.5)
    c.rect(4, 14, 28, 29, outline=GREY, fill=GLASS, w=1.5)
    c.line([(16, 2), (16, 29)], GREY, 1.2)


@icon("createWindowType/DrawSubWindowType.png")
def _(c):
    c.rect(3, 3, 29, 29, outline=GREY, fill=LGREY, w=1.5)
    c.rect(9, 9, 23, 23, outline=BLUE, fill=GLASS, w=1.5)
    opening(c, 9, 9, 23, 23, "left")


def tag_frame(c):
    c.rect(5, 14, 27, 28, outline=GREY, fill=None, w=1.2)


@icon("createWindowType/DrawTagLine.png")
def _(c):
    tag_frame(c)
    dimension(c, 5, 8, 27, RED)


@icon("createWindowType/DrawTagAlign.png")
def _(c):
    c.line([(5, 12), (27, 12)], GREY, 1.2)
    c.line([(5, 26), (27, 26)], GREY, 1.2)
    dimension(c, 5, 6, 16, RED)
    dimension(c, 16, 6, 27, RED)
    c.dashed([(16, 6), (16, 26)], BLUE, 1)


@icon("createWindowType/DrawTagAngle.png")
def _(c):
    c.line([(5, 27), (28, 27)], GREY, 1.8)
    c.line([(5, 27), (22, 6)], GREY, 1.8)
    c.arc(5, 27, 14, 309, 360, RED, 1.8)
    c.text(21, 20, "α", RED, 9)


@icon("createWindowType/DrawTagArcLength.png")
def _(c):
    c.arc(16, 28, 14, 200, 340, GREY, 1.8)
    c.arc(16, 28, 20, 205, 335, RED, 1.5)
    c.text(16, 20, "⌒", RED, 8, font=FONT_CJK)


@icon("createWindowType/DrawTagDiam.png")
def _(c):
    c.circle(16, 16, 11, outline=GREY, fill=None, w=1.8)
    c.arrow(16, 16, 5.5, 16, RED, 1.3, 3.5)
    c.arrow(16, 16, 26.5, 16, RED, 1.3, 3.5)
    c.text(16, 10, "Ø", RED, 8)


@icon("createWindowType/DrawTagRadius.png")
def _(c):
    c.circle(14, 18, 11, outline=GREY, fill=None, w=1.8)
    c.circle(14, 18, 1.4, outline=None, fill=RED)
    c.arrow(14, 18, 21.8, 10.2, RED, 1.3, 3.5)
    c.text(26, 24, "R", RED, 9)


@icon("createWindowType/DrawTopLeftP.png")
def _(c):
    c.poly([(5, 14), (14, 5), (27, 5), (27, 27), (5, 27)], outline=BLUE, fill=LBLUE, w=2)


@icon("createWindowType/DrawTopRightP.png")
def _(c):
    c.poly([(5, 5), (18, 5), (27, 14), (27, 27), (5, 27)], outline=BLUE, fill=LBLUE, w=2)


@icon("createWindowType/DrawTrapezoid.png")
def _(c):
    c.poly([(10, 7), (22, 7), (28, 25), (4, 25)], outline=BLUE, fill=LBLUE, w=2)


@icon("createWindowType/DrawTriangle.png")
def _(c):
    c.poly([(16, 5), (28, 26), (4, 26)], outline=BLUE, fill=LBLUE, w=2)


@icon("createWindowType/flatOpeningFan.png")
def _(c):
    c.rect(6, 4, 26, 28, outline=BLUE, fill=GLASS, w=2)
    opening(c, 6, 4, 26, 28, "left", color=BLUE)
    c.rect(22, 14, 24, 19, outline=None, fill=GREY)


@icon("createWindowType/FlatOpeningFanMaterial.png")
def _(c):
    hatch_frame(c, 6, 4, 26, 28, 3)
    opening(c, 9, 7, 23, 25, "left", color=BLUE)


@icon("createWindowType/pushPullFan.png")
def _(c):
    c.rect(4, 6, 28, 26, outline=BLUE, fill=GLASS, w=2)
    c.arrow(9, 16, 23, 16, BLUE, 2, 5)
    c.arrow(23, 16, 9, 16, BLUE, 2, 5)


@icon("createWindowType/PushPullFanMaterial.png")
def _(c):
    hatch_frame(c, 4, 6, 28, 26, 3)
    c.arrow(10, 16, 22, 16, BLUE, 2, 5)


@icon("createWindowType/GenerateAnimationVideo.png")
def _(c):
    c.rect(3, 6, 29, 26, outline=None, fill=BLACK, r=2)
    for x in range(5, 28, 4):
        c.rect(x, 7.5, x + 2, 9.5, outline=None, fill=WHITE)
        c.rect(x, 22.5, x + 2, 24.5, outline=None, fill=WHITE)
    c.poly([(13, 11.5), (21, 16), (13, 20.5)], outline=None, fill=RED)


@icon("createWindowType/kettle.png")
def _(c):
    c.ellipse(6, 11, 24, 27, outline=GREY, fill=(200, 210, 222), w=1.5)
    c.poly([(22, 17), (29, 11), (30, 12), (24, 21)], outline=GREY, fill=(200, 210, 222), w=1.2)
    c.arc(7, 19, 4.5, 90, 270, GREY, 2)
    c.ellipse(11, 8, 19, 12, outline=GREY, fill=(200, 210, 222), w=1.2)
    c.circle(15, 7, 1.5, outline=None, fill=GREY)


@icon("createWindowType/PolylineFrame.png")
def _(c):
    pts = [(4, 26), (4, 12), (12, 5), (28, 5), (28, 26), (4, 26)]
    c.line(pts, ORANGE, 4)
    c.line(pts, BLUE, 1.2)


@icon("createWindowType/RefreshFunction.png")
def _(c):
    c.arc_arrow(16, 16, 11, 120, 400, TEAL, 2.5, 6)
    c.text(16, 16.5, "f", BLUE, 12)


@icon("createWindowType/ShowPelName.png")
def _(c):
    c.rect(3, 12, 29, 28, outline=GREY, fill=GLASS, w=1.5)
    c.rect(6, 3, 26, 12, outline=ORANGE, fill=WHITE, w=1.2, r=2)
    c.text(16, 7.7, "Aa", BLUE, 7)


@icon("createWindowType/WTSectionPreview.png")
def _(c):
    profile(c, 3, 3, 1.05)
    c.circle(22, 21, 6, outline=BLUE, fill=(255, 255, 255, 140), w=2)
    c.line([(26.5, 25.5), (30, 29)], BLUE, 3)


@icon("createWindowType/wtSelect256_256.png", 256)
def _(c):
    frame(c, 3, 3, 25, 25)
    opening(c, 6, 6, 22, 22, "left")
    c.poly([(17, 15), (17, 30), (20.5, 26.5), (23, 31), (25, 30), (22.5, 25.5), (27, 25)],
           outline=BLACK, fill=WHITE, w=1.2)


# cursor
@icon("cursor/DelPostCursor.png")
def _(c):
    c.line([(16, 2), (16, 30)], BLACK, 1.2)
    c.line([(2, 16), (30, 16)], BLACK, 1.2)
    c.line([(20, 20), (28, 28)], RED, 2.2)
    c.line([(20, 28), (28, 20)], RED, 2.2)


# jxc: purchase, sale, stock and money
@icon("jxc/accountingCost.png")
def _(c):
    document(c, 5, 3, 23, 29, lines=False)
    for y in (10, 15, 20):
        c.line([(8, y), (20, y)], GREY, 1.2)
    coin(c, 23, 23, 7, "¥")


@icon("jxc/advance.png")
def _(c):
    coin(c, 12, 16, 9, "¥")
    c.arrow(20, 16, 30, 16, GREEN, 2.5, 6)


@icon("jxc/advanceTag.png")
def _(c):
    c.poly([(4, 16), (12, 6), (28, 6), (28, 26), (12, 26)], outline=GREEN, fill=(220, 244, 226), w=1.5)
    c.circle(10.5, 16, 2, outline=GREEN, fill=WHITE, w=1)
    c.text(20, 16.5, "预", GREEN, 11)


@icon("jxc/applyCost.png")
def _(c):
    document(c, 4, 3, 22, 29)
    c.text(13, 13, "¥", RED, 10)
    pencil(c, 19, 27, 29, 13)


@icon("jxc/applyCostTab.png", 16)
def _(c):
    document(c, 5, 2, 27, 30, lines=False)
    c.text(16, 19, "¥", RED, 16)


@icon("jxc/collection.png")
def _(c):
    c.poly([(3, 20), (9, 20), (13, 23), (23, 23), (29, 18), (29, 28), (3, 28)], outline=None,
           fill=(230, 180, 140))
    coin(c, 16, 11, 8, "¥")
    c.arrow(26, 3, 26, 12, GREEN, 1.8, 4)


@icon("jxc/examine.png")
def _(c):
    document(c, 5, 3, 23, 29)
    badge(c, "check", 23, 23, 7)


@icon("jxc/examineTab.png", 16)
def _(c):
    c.rect(3, 3, 29, 29, outline=GREEN, fill=(220, 244, 226), w=2.5, r=4)
    c.line([(8, 16), (14, 23), (25, 9)], GREEN, 3.5)


@icon("jxc/inStorage.png")
def _(c):
    box3d(c, 4, 14, 24, 29)
    c.arrow(16, 1, 16, 12, GREEN, 2.5, 6)


@icon("jxc/outStorage.png")
def _(c):
    box3d(c, 4, 14, 24, 29)
    c.arrow(16, 12, 16, 1, RED, 2.5, 6)


@icon("jxc/InventoryAnalysis.png")
def _(c):
    c.line([(3, 3), (3, 28), (29, 28)], GREY, 1.5)
    bars(c, [8, 14, 10, 20], BLUE, 6, 27, 4, 2)
    c.line([(8, 17), (14, 11), (20, 14), (27, 5)], ORANGE, 1.8)


@icon("jxc/jxcOrder.png")
def _(c):
    c.rect(5, 5, 27, 29, outline=BROWN, fill=(250, 240, 220), w=1.5, r=2)
    c.rect(11, 2, 21, 7, outline=GREY, fill=LGREY, w=1.2, r=1)
    for y in (12, 17, 22):
        c.rect(8, y - 1, 10, y + 1, outline=None, fill=BLUE)
        c.line([(12.5, y), (24, y)], GREY, 1.3)


@icon("jxc/Keyboard.png")
def _(c):
    c.rect(2, 8, 30, 25, outline=GREY, fill=LGREY, w=1.5, r=2)
    for row, y in enumerate((11, 15, 19)):
        for i in range(6 - (row == 2)):
            x = 4.5 + i * 4.2 + row * 1
            c.rect(x, y, x + 3, y + 2.6, outline=None, fill=GREY)
    c.rect(9, 22, 23, 24, outline=None, fill=GREY)


@icon("jxc/pettyCash.png")
def _(c):
    c.rect(3, 11, 29, 27, outline=(30, 90, 50), fill=(60, 150, 90), w=1.5, r=2)
    c.rect(3, 11, 29, 15, outline=None, fill=(40, 120, 70))
    coin(c, 16, 20, 5, "")
    c.rect(11, 5, 21, 11, outline=(30, 90, 50), fill=(230, 245, 230), w=1)
    c.text(16, 8.2, "¥", (30, 90, 50), 5)


@icon("jxc/settlement.png")
def _(c):
    document(c, 4, 3, 24, 29, lines=False)
    c.text(14, 13, "结", BLUE, 10)
    coin(c, 23, 23, 7, "¥")


@icon("jxc/settlementTab.png", 16)
def _(c):
    c.rect(3, 3, 29, 29, outline=BLUE, fill=LBLUE, w=2.5, r=4)
    c.text(16, 16, "结", BLUE, 19)


@icon("jxc/truck.png")
def _(c):
    truck(c, BLUE)


@icon("jxc/truckTab.png", 16)
def _(c):
    truck(c, ORANGE)


@icon("jxc/warehouse.png")
def _(c):
    c.poly([(2, 13), (16, 4), (30, 13), (30, 29), (2, 29)], outline=None, fill=(160, 90, 50))
    c.rect(8, 16, 24, 29, outline=None, fill=LGREY)
    for y in (19, 23, 27):
        c.line([(8, y), (24, y)], GREY, 1)


@icon("jxc/writeOff.png")
def _(c):
    document(c, 5, 3, 23, 29)
    c.line([(3, 22), (29, 8)], RED, 2.5)
    coin(c, 23, 24, 6, "¥")


@icon("jxc/writeOffTab.png", 16)
def _(c):
    c.rect(3, 3, 29, 29, outline=RED, fill=(252, 228, 228), w=2.5, r=4)
    c.text(16, 16, "销", RED, 19)


# material
@icon("material/DxfImport.png")
def _(c):
    document(c, 8, 3, 28, 29, lines=False)
    c.text(18, 19, "DXF", BLUE, 6)
    c.arrow(1, 10, 12, 10, GREEN, 2.2, 5)


@icon("material/interruptPoint.png")
def _(c):
    c.line([(3, 16), (12, 16)], BLUE, 2.2)
    c.line([(20, 16), (29, 16)], BLUE, 2.2)
    c.line([(12, 11), (12, 21)], RED, 1.5)
    c.line([(20, 11), (20, 21)], RED, 1.5)
    c.circle(16, 16, 2, outline=None, fill=RED)


@icon("material/LeverHandle.png")
def _(c):
    c.rect(5, 4, 11, 28, outline=GREY, fill=LGREY, w=1.5, r=2)
    c.circle(8, 11, 3, outline=GREY, fill=(200, 200, 205), w=1.2)
    c.line([(8, 11), (28, 14)], GREY, 3.5)
    c.line([(8, 11), (28, 14)], (200, 200, 205), 1.5)


@icon("material/ReverseOrder.png")
def _(c):
    c.arrow(10, 27, 10, 5, BLUE, 2.2, 5)
    c.arrow(22, 5, 22, 27, ORANGE, 2.2, 5)


@icon("material/SemicircleLock.png")
def _(c):
    c.rect(4, 14, 28, 28, outline=GREY, fill=LGREY, w=1.5, r=1)
    c.pieslice(16, 14, 8, 180, 360, fill=(200, 200, 205), outline=GREY, w=1.3)
    c.line([(16, 14), (22, 9)], GREY, 2)
    c.circle(16, 21, 2, outline=None, fill=GREY)


# menubar
@icon("menubar/about.png")
def _(c):
    c.circle(16, 16, 13, outline=None, fill=BLUE)
    c.circle(16, 9.5, 2, outline=None, fill=WHITE)
    c.line([(16, 14), (16, 24)], WHITE, 3.5)


@icon("menubar/help.png")
def _(c):
    c.circle(16, 16, 13, outline=None, fill=GREEN)
    c.text(16, 16.5, "?", WHITE, 17)


@icon("menubar/bug.png")
def _(c):
    for y in (13, 18, 23):
        c.line([(5, y - 2), (27, y + 2)], BLACK, 1.5)
        c.line([(5, y + 2), (27, y - 2)], BLACK, 1.5)
    c.ellipse(10, 9, 22, 28, outline=BLACK, fill=RED, w=1.2)
    c.circle(16, 8, 4, outline=None, fill=BLACK)
    c.line([(16, 12), (16, 28)], BLACK, 1)


@icon("menubar/exit.png")
def _(c):
    c.rect(4, 3, 18, 29, outline=GREY, fill=(200, 160, 110), w=1.5)
    c.circle(15, 16, 1.3, outline=None, fill=BLACK)
    c.arrow(16, 16, 30, 16, RED, 2.5, 6)


def star(c, cx, cy, r, color=GOLD, outline=(170, 120, 10)):
    pts = []
    for i in range(10):
        rr = r if i % 2 == 0 else r * 0.45
        a = math.radians(-90 + 36 * i)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    c.poly(pts, outline=outline, fill=color, w=1.2)


def exp_star(c):
    star(c, 16, 17, 15)
    c.text(16, 18, "经", (120, 60, 0), 8)


simple("menubar/jyz.png", exp_star)
simple("menubar/jyz256_256.png", exp_star, 256)


def offcut_coin(c):
    coin(c, 16, 16, 13, "料", (240, 150, 60))


def profile_coin(c):
    coin(c, 16, 16, 13, "型", GOLD)


simple("menubar/ltb.png", offcut_coin)
simple("menubar/ltb120_120.png", offcut_coin, 120)
simple("menubar/ltb256_256.png", offcut_coin, 256)
simple("menubar/xcb.png", profile_coin)
simple("menubar/xcb120_120.png", profile_coin, 120)
simple("menubar/xcb256_256.png", profile_coin, 256)


@icon("menubar/LocalBaseDataInit.png")
def _(c):
    for y in (21, 14, 7):
        c.ellipse(5, y, 23, y + 6, outline=TEAL, fill=(200, 235, 230), w=1.3)
    c.rect(5, 10, 23, 24, outline=None, fill=(200, 235, 230))
    c.line([(5, 10), (5, 24)], TEAL, 1.3)
    c.line([(23, 10), (23, 24)], TEAL, 1.3)
    c.ellipse(5, 7, 23, 13, outline=TEAL, fill=(225, 245, 242), w=1.3)
    c.arc(14, 17, 9, 0, 180, TEAL, 1.3)
    badge(c, "down", 24, 24, 6.5)


@icon("menubar/lockView.png")
def _(c):
    c.arc(16, 14, 7, 180, 360, GREY, 3)
    c.line([(9, 14), (9, 16)], GREY, 3)
    c.line([(23, 14), (23, 16)], GREY, 3)
    c.rect(6, 15, 26, 29, outline=None, fill=GOLD, r=2)
    c.circle(16, 21, 2.2, outline=None, fill=BLACK)
    c.line([(16, 21), (16, 25)], BLACK, 1.5)


@icon("menubar/Message.png")
def _(c):
    c.rect(3, 7, 29, 25, outline=BLUE, fill=WHITE, w=1.8, r=1)
    c.line([(3.5, 8), (16, 17), (28.5, 8)], BLUE, 1.8)


@icon("menubar/my.png")
def _(c):
    person(c, 16, 15, 1.0, BLUE)


@icon("menubar/my_red.png")
def _(c):
    person(c, 16, 15, 1.0, BLUE)
    c.circle(26, 6, 4.5, outline=WHITE, fill=RED, w=1)


@icon("menubar/nav.png")
def _(c):
    c.rect(3, 3, 12, 10, outline=None, fill=BLUE, r=1)
    c.line([(7.5, 10), (7.5, 25), (14, 25)], GREY, 1.5)
    c.line([(7.5, 16), (14, 16)], GREY, 1.5)
    for y in (16, 25):
        c.rect(14, y - 3.5, 29, y + 3.5, outline=None, fill=ORANGE if y == 16 else GREEN, r=1)


@icon("menubar/property.png")
def _(c):
    c.rect(3, 3, 29, 29, outline=GREY, fill=WHITE, w=1.5)
    c.line([(13, 3), (13, 29)], GREY, 1)
    for y in (9, 15, 21):
        c.line([(3, y + 3), (29, y + 3)], LGREY, 1)
        c.line([(5, y), (11, y)], BLUE, 1.8)
        c.line([(15, y), (26, y)], GREY, 1.8)


@icon("menubar/save.png")
def _(c):
    floppy(c, 4, 4, 28, 28, BLUE)


@icon("menubar/saveAll.png")
def _(c):
    floppy(c, 9, 2, 30, 23, (120, 160, 220))
    floppy(c, 2, 9, 23, 30, BLUE)


@icon("menubar/server.png")
def _(c):
    for y in (3, 12, 21):
        c.rect(5, y, 27, y + 8, outline=None, fill=GREY, r=1.5)
        c.circle(9, y + 4, 1.4, outline=None, fill=GREEN)
        c.line([(14, y + 4), (24, y + 4)], LGREY, 1.2)


@icon("menubar/ShoppingCart.png")
def _(c):
    c.line([(2, 5), (7, 5), (11, 21), (26, 21)], GREY, 2)
    c.poly([(8, 9), (29, 9), (26, 18), (10, 18)], outline=None, fill=ORANGE)
    c.circle(13, 26, 2.5, outline=None, fill=GREY)
    c.circle(24, 26, 2.5, outline=None, fill=GREY)


@icon("menubar/SwitchUsers.png")
def _(c):
    person(c, 10, 12, 0.7, BLUE)
    person(c, 22, 20, 0.7, GREEN)
    c.arc_arrow(16, 16, 13, 300, 370, ORANGE, 1.8, 4)
    c.arc_arrow(16, 16, 13, 120, 190, ORANGE, 1.8, 4)


@icon("menubar/view.png")
def _(c):
    c.rect(3, 5, 29, 27, outline=GREY, fill=WHITE, w=1.5, r=1)
    c.rect(3, 5, 29, 10, outline=None, fill=BLUE)
    c.rect(6, 13, 14, 24, outline=None, fill=LBLUE)
    c.rect(16, 13, 26, 24, outline=None, fill=LGREY)


@icon("menubar/viewRefresh256_256.png", 256)
def _(c):
    c.rect(3, 5, 29, 27, outline=GREY, fill=WHITE, w=1.5, r=1)
    c.rect(3, 5, 29, 10, outline=None, fill=BLUE)
    badge(c, "refresh", 16, 19, 7)


@icon("menubar/welcome_sm.png", 16)
def _(c):
    c.poly([(3, 15), (16, 4), (29, 15)], outline=None, fill=RED)
    c.rect(7, 15, 25, 28, outline=None, fill=(240, 220, 180))
    c.rect(13, 19, 19, 28, outline=None, fill=BROWN)


# nav: tree item icons
@icon("nav/batch.png", 16)
def _(c):
    for i in (2, 1, 0):
        c.rect(4 + i * 3, 4 + i * 3, 22 + i * 3, 20 + i * 3, outline=GREY,
               fill=(255, 255, 255) if i == 0 else LGREY, w=1.5)
    c.text(13, 12, "批", BLUE, 10)


@icon("nav/doorWindow.png", 16)
def _(c):
    frame(c, 3, 3, 29, 29, GREY)
    c.line([(16, 6), (16, 26)], GREY, 2)


@icon("nav/engineering.png", 16)
def _(c):
    c.rect(6, 8, 20, 29, outline=None, fill=GREY)
    for y in (11, 16, 21):
        c.rect(9, y, 12, y + 3, outline=None, fill=GLASS)
        c.rect(14, y, 17, y + 3, outline=None, fill=GLASS)
    c.line([(25, 29), (25, 3), (14, 3)], ORANGE, 2)
    c.line([(25, 3), (30, 7)], ORANGE, 2)


@icon("nav/materialPlan.png", 16)
def _(c):
    document(c, 3, 2, 23, 30, lines=True)
    profile(c, 17, 14, 0.7)


@icon("nav/processDraw.png", 16)
def _(c):
    c.poly([(4, 28), (4, 5), (27, 28)], outline=BLUE, fill=LBLUE, w=2)
    c.poly([(9, 23), (9, 16), (16, 23)], outline=BLUE, fill=WHITE, w=1.2)
    c.line([(20, 4), (29, 13)], ORANGE, 3)


@icon("nav/project.png", 16)
def _(c):
    c.rect(3, 9, 29, 28, outline=None, fill=BROWN, r=2)
    c.rect(11, 4, 21, 10, outline=BROWN, fill=None, w=2.2, r=1)
    c.line([(3, 17), (29, 17)], (110, 60, 25), 1.5)


@icon("nav/year.png", 16)
def _(c):
    calendar(c, 2, 4, 30, 30, "年")


# option pages
@icon("option/OptionEnvironment.png")
def _(c):
    gear(c, 12, 12, 10, GREY)
    c.circle(22, 22, 8, outline=BLUE, fill=LBLUE, w=1.5)
    c.ellipse(18.5, 14, 25.5, 30, outline=BLUE, fill=None, w=1)
    c.line([(14, 22), (30, 22)], BLUE, 1)


@icon("option/OptionPrinting.png")
def _(c):
    c.rect(9, 3, 23, 12, outline=GREY, fill=WHITE, w=1.2)
    c.rect(3, 11, 29, 23, outline=None, fill=GREY, r=2)
    c.rect(9, 19, 23, 29, outline=GREY, fill=WHITE, w=1.2)
    c.line([(11, 23), (21, 23)], BLUE, 1)
    c.line([(11, 26), (19, 26)], BLUE, 1)
    c.circle(25, 15, 1.2, outline=None, fill=GREEN)


@icon("option/OptionView.png")
def _(c):
    c.rect(3, 4, 29, 22, outline=GREY, fill=BLACK, w=1.2, r=1)
    c.ellipse(7, 8.5, 25, 17.5, outline=None, fill=WHITE)
    c.circle(16, 13, 3.5, outline=None, fill=BLUE)
    c.rect(13, 22, 19, 26, outline=None, fill=GREY)
    c.rect(9, 26, 23, 28, outline=None, fill=GREY)


# paging: the two vertical jumps, drawn like the library's horizontal ones
@icon("paging/topPage.png", 16)
def _(c):
    c.rect(6, 4, 26, 7, outline=None, fill=BLUE)
    c.poly([(16, 9), (27, 26), (5, 26)], outline=None, fill=BLUE)


@icon("paging/bottomPage.png", 16)
def _(c):
    c.rect(6, 25, 26, 28, outline=None, fill=BLUE)
    c.poly([(16, 23), (27, 6), (5, 6)], outline=None, fill=BLUE)


# propertyImage: explanations beside the arc properties (wide pictures, 80 x 50 units)
def arc_points(cx, cy, r, a0, a1):
    t0, t1 = math.radians(a0), math.radians(a1)
    return (cx + r * math.cos(t0), cy + r * math.sin(t0)), (cx + r * math.cos(t1), cy + r * math.sin(t1))


@icon("propertyImage/BaseTangentMiddle.png", 160, 100, 80)
def _(c):
    c.arc(40, 58, 34, 215, 325, BLUE, 2)
    c.line([(12, 24), (68, 24)], RED, 1.5)
    c.circle(40, 24, 2, outline=None, fill=RED)
    c.dashed([(40, 24), (40, 40)], GREY, 1)
    c.text(40, 45, "中点切线", GREY, 5.5)


@icon("propertyImage/beginAndEndAdjacent.png", 160, 100, 80)
def _(c):
    pa, pb = arc_points(40, 52, 24, 225, 315)
    c.line([(4, pa[1] + 6), pa], GREY, 2)
    c.line([pb, (76, pb[1] + 6)], GREY, 2)
    c.arc(40, 52, 24, 225, 315, BLUE, 2)
    c.circle(pa[0], pa[1], 2, outline=None, fill=RED)
    c.circle(pb[0], pb[1], 2, outline=None, fill=RED)
    c.text(40, 45, "首尾相邻", GREY, 5.5)


def tangent_angle(c, reference, label):
    """An arc with its tangent at the start and the angle between the tangent and a reference."""
    pa, pb = arc_points(44, 60, 34, 215, 325)
    c.arc(44, 60, 34, 215, 325, BLUE, 2)
    ta = math.radians(215)
    tx, ty = -math.sin(ta), math.cos(ta)  # along the arc at its start
    c.line([pa, (pa[0] + 20 * tx, pa[1] + 20 * ty)], RED, 1.5)
    tangent = math.degrees(math.atan2(ty, tx)) % 360
    if reference == "chord":
        c.line([pa, pb], GREY, 1.5)
        c.arc(pa[0], pa[1], 9, tangent, 360, RED, 1.2)
    else:
        c.line([pa, (pa[0], pa[1] - 24)], GREY, 1.5)
        c.arc(pa[0], pa[1], 9, 270, tangent, RED, 1.2)
    c.circle(pa[0], pa[1], 1.8, outline=None, fill=RED)
    c.text(58, 45, label, RED, 5.5)


simple("propertyImage/PropertyImageCta.png", lambda c: tangent_angle(c, "chord", "弦切角"), 160, 100, 80)
simple("propertyImage/PropertyImageVta.png", lambda c: tangent_angle(c, "vertical", "竖直切角"), 160, 100, 80)


# resourceManager: the resource tree of the navigation dock
def new_item(draw):
    def fn(c):
        draw(c)
        badge(c, "plus", 24.5, 24.5, 6)
    return fn


def window_icon(c):
    frame(c, 3, 3, 27, 27)
    c.line([(15, 6), (15, 24)], GREY, 1.5)
    opening(c, 15, 6, 24, 24, "right")


def engineering_icon(c):
    c.rect(4, 8, 20, 29, outline=None, fill=GREY)
    for y in (11, 16, 21):
        for x in (7, 13):
            c.rect(x, y, x + 4, y + 3, outline=None, fill=GLASS)
    c.line([(25, 29), (25, 3), (12, 3)], ORANGE, 2)


def batch_icon(c):
    for i in (2, 1, 0):
        c.rect(3 + i * 3, 3 + i * 3, 20 + i * 3, 19 + i * 3, outline=GREY,
               fill=WHITE if i == 0 else LGREY, w=1.5)


def process_draw_icon(c):
    c.poly([(3, 27), (3, 4), (26, 27)], outline=BLUE, fill=LBLUE, w=2)
    c.poly([(8, 22), (8, 15), (15, 22)], outline=BLUE, fill=WHITE, w=1.2)


def project_icon(c):
    c.rect(2, 9, 28, 27, outline=None, fill=BROWN, r=2)
    c.rect(10, 4, 20, 10, outline=BROWN, fill=None, w=2.2, r=1)


simple("resourceManager/NewDoorWindow.png", new_item(window_icon))
simple("resourceManager/NewEngineering.png", new_item(engineering_icon))
simple("resourceManager/NewBatch.png", new_item(batch_icon))
simple("resourceManager/NewProcessDraw.png", new_item(process_draw_icon))
simple("resourceManager/NewProject.png", new_item(project_icon))


@icon("resourceManager/Cost.png")
def _(c):
    for i, y in enumerate((24, 20, 16)):
        c.ellipse(4, y, 20, y + 6, outline=(170, 120, 10), fill=GOLD, w=1.2)
    coin(c, 22, 12, 8, "¥")


@icon("resourceManager/CurrencyParam.png")
def _(c):
    coin(c, 12, 12, 10, "¥")
    gear(c, 23, 23, 7.5, GREY)


@icon("resourceManager/CustomerManager.png")
def _(c):
    person(c, 11, 14, 0.75, (120, 160, 220))
    person(c, 21, 17, 0.85, BLUE)


@icon("resourceManager/DoorWindowBrand.png")
def _(c):
    window_icon(c)
    c.circle(24, 24, 6.5, outline=WHITE, fill=RED, w=1)
    c.text(24, 24.3, "B", WHITE, 7)


@icon("resourceManager/DoorWindowTable.png")
def _(c):
    c.rect(3, 3, 29, 29, outline=GREY, fill=WHITE, w=1.5)
    c.rect(3, 3, 29, 9, outline=None, fill=BLUE)
    for y in (15, 21):
        c.line([(3, y), (29, y)], GREY, 1)
    c.line([(13, 3), (13, 29)], GREY, 1)
    c.rect(5, 11, 11, 19, outline=GREY, fill=GLASS, w=1)


@icon("resourceManager/Fold.png")
def _(c):
    c.rect(4, 4, 28, 28, outline=GREY, fill=WHITE, w=1.5, r=2)
    c.line([(9, 14), (16, 8), (23, 14)], BLUE, 2.2)
    c.line([(9, 24), (16, 18), (23, 24)], BLUE, 2.2)


@icon("resourceManager/Folder.png")
def _(c):
    folder(c)


@icon("resourceManager/Open.png")
def _(c):
    folder(c, open_=True)


@icon("resourceManager/Material.png")
def _(c):
    profile(c, 7, 5, 1.1)


@icon("resourceManager/MaterialBrand.png")
def _(c):
    profile(c, 3, 3, 1.0)
    c.circle(24, 24, 6.5, outline=WHITE, fill=RED, w=1)
    c.text(24, 24.3, "B", WHITE, 7)


@icon("resourceManager/MaterialType.png")
def _(c):
    profile(c, 13, 3, 0.75)
    c.line([(5, 4), (5, 26), (11, 26)], GREY, 1.5)
    c.line([(5, 14), (11, 14)], GREY, 1.5)
    c.rect(12, 23, 18, 29, outline=None, fill=ORANGE)
    c.rect(20, 23, 26, 29, outline=None, fill=GREEN)


@icon("resourceManager/SemiFinishedTypeManager.png")
def _(c):
    c.rect(4, 4, 28, 28, outline=GREY, fill=WHITE, w=1.5)
    c.poly([(4, 28), (28, 4), (28, 28)], outline=None, fill=ORANGE)
    c.text(12, 13, "半", BLUE, 10)


@icon("resourceManager/SeriesManager.png")
def _(c):
    for i, col in enumerate(((200, 205, 212), PROFILE, (110, 115, 125))):
        profile(c, 2 + i * 5, 2 + i * 4, 0.8, col)


@icon("resourceManager/WindowType.png")
def _(c):
    frame(c, 3, 3, 29, 29)
    c.line([(16, 6), (16, 26)], GREY, 1.5)
    c.line([(6, 13), (26, 13)], GREY, 1.5)


@icon("resourceManager/WindowTypeClassify.png")
def _(c):
    c.line([(5, 4), (5, 26), (12, 26)], GREY, 1.5)
    c.line([(5, 12), (12, 12)], GREY, 1.5)
    for y in (12, 26):
        c.rect(12, y - 5, 26, y + 3, outline=GREY, fill=GLASS, w=1.2)
        c.line([(19, y - 5), (19, y + 3)], GREY, 1)
    c.rect(2, 1, 8, 6, outline=None, fill=GOLD)


@icon("resourceManager/WindowTypeDraw.png")
def _(c):
    frame(c, 3, 3, 25, 25)
    pencil(c, 16, 28, 29, 13)


# tools
@icon("tools/Command.png")
def _(c):
    c.rect(2, 5, 30, 27, outline=None, fill=BLACK, r=2)
    c.line([(6, 11), (11, 15), (6, 19)], GREEN, 2)
    c.line([(13, 21), (22, 21)], WHITE, 2)


@icon("tools/DateSelect256_256.png", 256)
def _(c):
    calendar(c, 3, 5, 29, 29)


@icon("tools/DateTimeSelect256_256.png", 256)
def _(c):
    calendar(c, 2, 4, 26, 27)
    clock(c, 23, 23, 8)


@icon("tools/GeometricCalculator.png")
def _(c):
    c.rect(14, 10, 29, 30, outline=None, fill=GREY, r=2)
    c.rect(16, 12, 27, 16, outline=None, fill=(200, 230, 200))
    for y in (19, 23, 27):
        for x in (17, 21, 25):
            c.rect(x - 1.2, y - 1.2, x + 1.2, y + 1.2, outline=None, fill=WHITE)
    c.line([(8, 3), (2, 20)], BLUE, 2)
    c.line([(8, 3), (14, 20)], BLUE, 2)
    c.circle(8, 3, 2, outline=None, fill=BLUE)
    c.arc(8, 3, 14, 70, 110, BLUE, 1.2)


@icon("tools/Log.png")
def _(c):
    document(c, 5, 3, 27, 29, lines=False)
    for y in (10, 14, 18, 22):
        c.circle(9, y, 1, outline=None, fill=BLUE)
        c.line([(12, y), (23, y)], GREY, 1.2)


@icon("tools/Optimize.png")
def _(c):
    for y, cuts in ((6, (12, 22)), (14, (9, 17, 25)), (22, (15,))):
        c.rect(3, y, 29, y + 5, outline=GREY, fill=PROFILE, w=1)
        for x in cuts:
            c.line([(x, y - 1), (x, y + 6)], RED, 1.5)
    c.rect(25, 22, 29, 27, outline=None, fill=ORANGE)


@icon("tools/Options.png")
def _(c):
    gear(c, 16, 16, 13, GREY, 10)


@icon("tools/Role.png")
def _(c):
    person(c, 13, 15, 0.9, BLUE)
    c.poly([(20, 13), (29, 13), (29, 21), (24.5, 26), (20, 21)], outline=WHITE, fill=GOLD, w=1)
    c.text(24.5, 18.5, "R", (120, 70, 0), 6)


@icon("tools/SealantCountImg.png")
def _(c):
    c.poly([(10, 4), (22, 4), (22, 22), (16, 28), (10, 22)], outline=GREY, fill=(240, 240, 230), w=1.5)
    c.rect(10, 7, 22, 12, outline=None, fill=TEAL)
    c.line([(16, 28), (16, 31)], GREY, 2)
    c.text(16, 17, "#", BLUE, 7)


@icon("tools/SlabOptimize.png")
def _(c):
    c.rect(3, 3, 29, 29, outline=GREY, fill=GLASS, w=1.5)
    c.rect(5, 5, 17, 17, outline=BLUE, fill=LBLUE, w=1)
    c.rect(19, 5, 27, 17, outline=BLUE, fill=LBLUE, w=1)
    c.rect(5, 19, 23, 27, outline=BLUE, fill=LBLUE, w=1)
    c.rect(24, 19, 27, 27, outline=None, fill=ORANGE)


@icon("tools/User.png")
def _(c):
    person(c, 16, 15, 1.0, GREEN)


# windowTypeEdit: material tools of the window-type editor
@icon("windowTypeEdit/cancelSelect.png")
def _(c):
    c.dashed([(4, 4), (22, 4), (22, 22), (4, 22), (4, 4)], BLUE, 1.5)
    badge(c, "cross", 23, 23, 7)


@icon("windowTypeEdit/CrossSign.png")
def _(c):
    c.line([(16, 3), (16, 29)], RED, 2.5)
    c.line([(3, 16), (29, 16)], RED, 2.5)
    c.circle(16, 16, 6, outline=RED, fill=None, w=1.5)


@icon("windowTypeEdit/DrawFrameMaterial.png")
def _(c):
    hatch_frame(c, 3, 3, 29, 29, 5)


@icon("windowTypeEdit/DrawGlueMaterial.png")
def _(c):
    c.rect(3, 3, 29, 29, outline=GREY, fill=GLASS, w=1.5)
    c.dashed([(6, 6), (26, 6), (26, 26), (6, 26), (6, 6)], BLACK, 2.2, 2, 1.2)


@icon("windowTypeEdit/DrawHorizontalPostMaterial.png")
def _(c):
    c.rect(3, 3, 29, 29, outline=GREY, fill=GLASS, w=1.5)
    c.rect(3, 13, 29, 19, outline=(150, 80, 10), fill=ORANGE, w=1)


@icon("windowTypeEdit/DrawVerticalPostMaterial.png")
def _(c):
    c.rect(3, 3, 29, 29, outline=GREY, fill=GLASS, w=1.5)
    c.rect(13, 3, 19, 29, outline=(150, 80, 10), fill=ORANGE, w=1)


@icon("windowTypeEdit/DrawLineMaterial.png")
def _(c):
    c.poly([(4, 24), (24, 4), (28, 8), (8, 28)], outline=(150, 80, 10), fill=ORANGE, w=1)


@icon("windowTypeEdit/DrawPartsMaterial.png")
def _(c):
    c.rect(6, 3, 14, 29, outline=GREY, fill=(200, 200, 205), w=1.5, r=1)
    c.rect(14, 8, 26, 13, outline=GREY, fill=(200, 200, 205), w=1.2)
    c.rect(14, 19, 26, 24, outline=GREY, fill=(200, 200, 205), w=1.2)
    for y in (10.5, 21.5):
        c.circle(10, y, 1.5, outline=None, fill=GREY)


@icon("windowTypeEdit/DrawPolylineBreak.png")
def _(c):
    c.line([(4, 26), (4, 6), (13, 6)], BLUE, 2.2)
    c.line([(19, 6), (28, 6), (28, 26)], BLUE, 2.2)
    c.line([(14, 3), (12, 9)], RED, 1.5)
    c.line([(20, 3), (18, 9)], RED, 1.5)


@icon("windowTypeEdit/DrawSlabMaterial.png")
def _(c):
    c.rect(4, 4, 28, 28, outline=BLUE, fill=GLASS, w=1.5)
    c.line([(9, 14), (14, 9)], WHITE, 2)
    c.line([(9, 20), (20, 9)], WHITE, 2)


@icon("windowTypeEdit/PolylineToSlab.png")
def _(c):
    c.line([(2, 14), (2, 3), (13, 3), (13, 14), (2, 14)], BLUE, 1.5)
    c.arrow(12, 16, 18, 22, GREEN, 1.8, 4)
    c.rect(17, 17, 30, 30, outline=BLUE, fill=GLASS, w=1.2)


@icon("windowTypeEdit/PolylineToWt.png")
def _(c):
    c.line([(2, 14), (2, 3), (13, 3), (13, 14), (2, 14)], BLUE, 1.5)
    c.arrow(12, 16, 18, 22, GREEN, 1.8, 4)
    frame(c, 17, 17, 30, 30)


@icon("windowTypeEdit/translationStart.png")
def _(c):
    for dx, dy in ((0, -1), (0, 1), (-1, 0), (1, 0)):
        c.arrow(16, 16, 16 + dx * 13, 16 + dy * 13, BLUE, 2, 5)
    c.circle(16, 16, 2.5, outline=None, fill=GREEN)


@icon("windowTypeEdit/translationWait.png")
def _(c):
    for dx, dy in ((0, -1), (0, 1), (-1, 0), (1, 0)):
        c.arrow(13, 13, 13 + dx * 11, 13 + dy * 11, (140, 150, 170), 2, 4.5)
    clock(c, 23, 23, 7.5)


# ---------------------------------------------------------------- output

def main():
    here = Path(__file__).resolve().parent.parent
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else here / "app/resources"
    seen = {}
    for path, (w, h, units, fn) in sorted(ICONS.items()):
        c = Canvas(w, h, units)
        fn(c)
        target = out / path
        c.save(target)
        # every picture must look different from every other one of its size
        digest = hashlib.sha1(Image.open(target).convert("RGBA").tobytes()).hexdigest()
        if digest in seen:
            raise SystemExit(f"{path} looks the same as {seen[digest]}")
        seen[digest] = path
    write_resource_list(out, sorted(ICONS))
    print(f"{len(ICONS)} pictures written under {out}")


def write_resource_list(out, pictures):
    """The program's .qrc template: the two catalogues made in the build folder, then the pictures."""
    lines = ['<!DOCTYPE RCC><RCC version="1.0">',
             "<!-- The program's compiled-in resource tree (the core library compiles in the rest).",
             "     Pictures: drawn by tools/make_app_icons.py. Catalogues: made in the build folder. -->",
             '<qresource prefix="/">',
             '  <file alias="qm/qt_zh_CN.qm">@QAV_APP_QM_DIR@/qt_zh_CN.qm</file>',
             '  <file alias="qm/widgets.qm">@QAV_APP_QM_DIR@/widgets.qm</file>']
    lines += [f'  <file alias="{p}">@CMAKE_CURRENT_SOURCE_DIR@/{p}</file>' for p in pictures]
    lines += ["</qresource>", "</RCC>"]
    (out / "qav_app.qrc.in").write_text("\n".join(lines) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
