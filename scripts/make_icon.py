#!/usr/bin/env python3
"""Draws the program's window icon, a small receipt printer, and writes it as
icons/icon.ico with 16, 24, 32, 48 and 64 pixel images (32-bit, alpha).

The drawing is a list of shapes on a 48 x 48 grid; each size is rendered with
4 x 4 samples per pixel. Run it again after changing a shape:
    python3 scripts/make_icon.py
"""
import os
import struct

GRID = 48.0
SAMPLES = 4

# (kind, box or circle, colour RGBA); later shapes paint over earlier ones.
SHAPES = [
    ("rect", (12.2, 2.2, 35.8, 21, 1.6), (176, 186, 196, 255)),  # paper edge
    ("rect", (13, 3, 35, 21, 1.0), (250, 250, 250, 255)),   # paper going in
    ("rect", (16, 7, 32, 8.5, 0), (150, 160, 170, 255)),     # its lines
    ("rect", (16, 11, 29, 12.5, 0), (150, 160, 170, 255)),
    ("rect", (3, 17, 45, 37, 4.0), (52, 66, 84, 255)),       # body
    ("rect", (3, 17, 45, 21, 2.0), (84, 102, 126, 255)),     # its lit top
    ("rect", (9, 23, 39, 25.5, 1.0), (24, 30, 40, 255)),     # paper slot
    ("circle", (38.5, 31, 2.4), (70, 210, 110, 255)),        # ready light
    ("rect", (10.2, 33, 37.8, 45.8, 1.6), (176, 186, 196, 255)),  # receipt edge
    ("rect", (11, 33, 37, 45, 1.0), (255, 255, 255, 255)),   # printed receipt
    ("rect", (14, 37, 34, 38.5, 0), (120, 130, 140, 255)),   # its lines
    ("rect", (14, 40.5, 28, 42, 0), (120, 130, 140, 255)),
]


def inside(kind, geometry, x, y):
    if kind == "circle":
        cx, cy, r = geometry
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    x0, y0, x1, y1, radius = geometry
    if not (x0 <= x <= x1 and y0 <= y <= y1):
        return False
    # Rounded corners: outside the corner circle is outside the shape.
    cx = min(max(x, x0 + radius), x1 - radius)
    cy = min(max(y, y0 + radius), y1 - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius + 1e-9


def render(size):
    """Rows of (r, g, b, a) from top to bottom."""
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = (px + (sx + 0.5) / SAMPLES) * GRID / size
                    y = (py + (sy + 0.5) / SAMPLES) * GRID / size
                    colour = None
                    for kind, geometry, rgba in SHAPES:
                        if inside(kind, geometry, x, y):
                            colour = rgba
                    if colour:
                        a = colour[3] / 255.0
                        for i in range(3):
                            acc[i] += colour[i] * a
                        acc[3] += a
            n = SAMPLES * SAMPLES
            alpha = acc[3] / n
            if alpha > 0:
                rgb = [round(acc[i] / acc[3]) for i in range(3)]
            else:
                rgb = [0, 0, 0]
            row.append((rgb[0], rgb[1], rgb[2], round(alpha * 255)))
        rows.append(row)
    return rows


def bmp_entry(size):
    rows = render(size)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    pixels = bytearray()
    for row in reversed(rows):  # bottom-up
        for r, g, b, a in row:
            pixels += bytes((b, g, r, a))
    mask_row = ((size + 31) // 32) * 4
    mask = bytes(mask_row * size)  # the alpha channel decides; the mask shows all
    return header + bytes(pixels) + mask


def main():
    sizes = [16, 24, 32, 48, 64]
    images = [bmp_entry(s) for s in sizes]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, data in zip(sizes, images):
        out += struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    for data in images:
        out += data
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "icons", "icon.ico")
    with open(path, "wb") as f:
        f.write(out)


if __name__ == "__main__":
    main()
