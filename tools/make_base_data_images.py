#!/usr/bin/python3
"""Draws the region-type pictures of the local base data into app/resources/basedata/.

Each picture is a 64 x 64 tile that the window design view repeats over a region of that type:
sash, glass, insect screen, louvre and solid panel. Plain Python (zlib), no imaging library. Run it after
changing a drawing and commit the PNG files; the build only packs them.
Usage: tools/make_base_data_images.py [output folder]   (default: app/resources/basedata)
"""
import struct
import sys
import zlib
from pathlib import Path

SIZE = 64


def png(pixels):
    """PNG bytes of a SIZE x SIZE list of (r, g, b, a) rows."""
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in pixels)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def tile(colour):
    return [[colour(x, y) for x in range(SIZE)] for y in range(SIZE)]


def sash(x, y):
    # the opening sign of a casement: two thin lines meeting at the middle of the right edge
    for edge in (y, SIZE - 1 - y):
        if abs(edge * 2 - x) <= 1 and x < SIZE:
            return (60, 70, 80, 220)
    return (240, 242, 244, 40)


def glass(x, y):
    # light blue, two white streaks running down to the right
    d = (x - y) % SIZE
    if d in (20, 21, 22) or d in (30,):
        return (236, 246, 252, 150)
    return (170, 212, 240, 110)


def screen(x, y):
    # fine grey mesh
    if x % 4 == 0 or y % 4 == 0:
        return (90, 96, 104, 170)
    return (220, 224, 228, 60)


def louvre(x, y):
    # horizontal slats with a shadow line under each
    row = y % 8
    if row == 6:
        return (110, 116, 124, 255)
    if row == 7:
        return (170, 176, 184, 255)
    return (214, 218, 224, 255)


def panel(x, y):
    # warm solid board with a darker grain line every 11 pixels, shifting slowly
    if (y + x // 16) % 11 == 0:
        return (160, 118, 72, 255)
    return (196, 154, 104, 255)


def main():
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "app/resources/basedata"
    out.mkdir(parents=True, exist_ok=True)
    for name, colour in (("region_sash.png", sash), ("region_glass.png", glass), ("region_screen.png", screen),
                         ("region_louvre.png", louvre), ("region_panel.png", panel)):
        (out / name).write_bytes(png(tile(colour)))


if __name__ == "__main__":
    main()
