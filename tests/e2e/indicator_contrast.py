#!/usr/bin/python3
"""Measures how well the circle of a radio button stands out from the window
behind it, on the screen of the X display or in a screenshot (a binary PPM,
as ImageMagick's `convert FILE.png ppm:-` writes it).

    indicator_contrast.py X Y WIDTH HEIGHT [FILE.ppm]

X Y WIDTH HEIGHT is the radio button (in pixels of the screen or of the
image). The window's background is the commonest colour there; the circle is
the patch of other pixels around the middle of the button's left end. Along eight rays from the
circle's centre outwards (starting past the mark of a checked button), the
strongest WCAG contrast of a pixel with the background is where the ray
crosses the circle's edge. Prints the background,
each ray's contrast and the least of them; exits 1 when the least is below
3 : 1 (the contrast WCAG 2 asks of a control's parts), 2 on a usage error.
"""

import collections
import ctypes
import sys

MINIMUM = 3.0
DIRECTIONS = [(1, 0), (1, 1), (0, 1), (-1, 1), (-1, 0), (-1, -1), (0, -1), (1, -1)]


def screen_pixels(x, y, width, height):
    """The colours of a rectangle of the X display's root window, row by row."""
    x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XGetImage.restype = ctypes.c_void_p
    x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                              ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    x11.XGetPixel.restype = ctypes.c_ulong
    x11.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("indicator_contrast: cannot open the X display")
    all_planes, z_pixmap = 0xFFFFFFFF, 2
    image = x11.XGetImage(display, x11.XDefaultRootWindow(display), x, y, width, height,
                          all_planes, z_pixmap)
    if not image:
        sys.exit("indicator_contrast: cannot read the screen there")
    rows = []
    for row in range(height):
        rows.append([])
        for column in range(width):
            pixel = x11.XGetPixel(image, column, row)  # 24-bit true colour: 0xRRGGBB
            rows[-1].append(((pixel >> 16) & 255, (pixel >> 8) & 255, pixel & 255))
    return rows


def image_pixels(path, x, y, width, height):
    """The colours of a rectangle of a binary PPM image, row by row."""
    with open(path, "rb") as ppm:
        data = ppm.read()
    fields, at = [], 0
    while len(fields) < 4:  # P6, width, height, maximum; comments skipped
        while data[at:at + 1].isspace():
            at += 1
        if data[at:at + 1] == b"#":
            at = data.index(b"\n", at)
            continue
        end = at
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[at:end])
        at = end
    if fields[0] != b"P6" or int(fields[3]) != 255:
        sys.exit(f"indicator_contrast: {path} is not an 8-bit binary PPM")
    image_width = int(fields[1])
    pixels = data[at + 1:]
    return [[tuple(pixels[3 * ((y + row) * image_width + x + column):][:3])
             for column in range(width)] for row in range(height)]


def luminance(colour):
    def linear(channel):
        channel /= 255
        return channel / 12.92 if channel <= 0.04045 else ((channel + 0.055) / 1.055) ** 2.4
    red, green, blue = (linear(c) for c in colour)
    return 0.2126 * red + 0.7152 * green + 0.0722 * blue


def contrast(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


def main(argv):
    if len(argv) not in (5, 6):
        print(__doc__, file=sys.stderr)
        return 2
    x, y, width, height = (int(v) for v in argv[1:5])
    rows = (image_pixels(argv[5], x, y, width, height) if len(argv) == 6
            else screen_pixels(x, y, width, height))
    background = collections.Counter(c for row in rows for c in row).most_common(1)[0][0]
    # The circle: the pixels unlike the background joined to the middle of
    # the button's left square (the caption, and the focus frame around it,
    # lie further right, apart from it).
    side = min(height, width)
    start = (side // 2, height // 2)
    marked, todo = set(), [start] if rows[start[1]][start[0]] != background else []
    while todo:
        column, row = todo.pop()
        if (column, row) in marked or not (0 <= column < side and 0 <= row < height):
            continue
        if rows[row][column] == background:
            continue
        marked.add((column, row))
        todo += [(column + dx, row + dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1)]
    if not marked:
        print("no circle: the middle of the button's left end is background", file=sys.stderr)
        return 1
    left, right = min(c for c, _ in marked), max(c for c, _ in marked)
    top, bottom = min(r for _, r in marked), max(r for _, r in marked)
    centre = ((left + right) // 2, (top + bottom) // 2)
    radius = max(right - left, bottom - top) / 2
    # From past the mark of a checked button (a third of the radius) to a
    # little beyond the edge.
    first, last = int(radius * 0.55 + 0.5), int(radius) + 2
    rays = []
    for dx, dy in DIRECTIONS:
        most = 1.0
        for step in range(first, last + 1):
            column, row = centre[0] + dx * step, centre[1] + dy * step
            if 0 <= column < width and 0 <= row < height:
                most = max(most, contrast(rows[row][column], background))
        rays.append(most)
    print("background #%02x%02x%02x (luminance %.3f); circle %dx%d; rays %s; least %.2f : 1" % (
        *background, luminance(background), right - left + 1, bottom - top + 1,
        " ".join("%.2f" % r for r in rays), min(rays)))
    return 0 if min(rays) >= MINIMUM else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
