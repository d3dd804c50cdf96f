#!/usr/bin/python3
"""Measures, on the screenshots of the dark colour scheme in docs/, how well
each control's indicator stands out from what lies behind it, as the WCAG 2
contrast of relative luminances (3 : 1 at least for a control's parts):

- the circles of the unit buttons, checked or not (the calculator): found as
  the round patches of non-background pixels of a button's size, each
  measured as tests/e2e/indicator_contrast.py measures it on the screen
  (eight rays from the centre across the edge, the least of them counts);
- the keyboard focus frame (every window): the classic style draws its dots
  in the inverse of the face they lie on, so the frame is the commonest pair
  of side-by-side pixels one of which is the other's inverse;
- the mail link (Help): the colour of its underline, the longest horizontal
  run of one bluish colour within the window (not its frame), against the commonest colour around it.

    tools/screenshot_contrast.py [FILE.png...]   (default docs/*-dark.png)

Needs ImageMagick's convert. Prints one line per indicator; exits 1 when any
is below 3 : 1 or is not found.
"""

import collections
import glob
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "e2e"))
import indicator_contrast as measure  # noqa: E402

MINIMUM = measure.MINIMUM


def read_image(path):
    """The whole image as rows of (r, g, b), and the PPM file it was read from."""
    ppm = tempfile.NamedTemporaryFile(suffix=".ppm", delete=False)
    ppm.close()
    subprocess.run(["convert", path, "ppm:" + ppm.name], check=True)
    with open(ppm.name, "rb") as f:
        header = f.read(64).split()
    width, height = int(header[1]), int(header[2])
    return measure.image_pixels(ppm.name, 0, 0, width, height), ppm.name


def components(rows, wanted):
    """The 8-connected patches of pixels for which wanted(colour) holds, as
    lists of (column, row)."""
    height, width = len(rows), len(rows[0])
    seen, found = set(), []
    for y in range(height):
        for x in range(width):
            if (x, y) in seen or not wanted(rows[y][x]):
                continue
            patch, todo = [], [(x, y)]
            seen.add((x, y))
            while todo:
                cx, cy = todo.pop()
                patch.append((cx, cy))
                for dx in (-1, 0, 1):
                    for dy in (-1, 0, 1):
                        nx, ny = cx + dx, cy + dy
                        if (0 <= nx < width and 0 <= ny < height and (nx, ny) not in seen
                                and wanted(rows[ny][nx])):
                            seen.add((nx, ny))
                            todo.append((nx, ny))
            found.append(patch)
    return found


def circles(rows, ppm, scale):
    """The radio circles: round patches 11 to 14 pixels across at scale 1,
    the button's 17 pixels high around them."""
    background = collections.Counter(c for row in rows for c in row).most_common(1)[0][0]
    results = []
    for patch in components(rows, lambda c: c != background):
        xs, ys = [p[0] for p in patch], [p[1] for p in patch]
        w, h = max(xs) - min(xs) + 1, max(ys) - min(ys) + 1
        if abs(w - h) > 1 or not 10 * scale <= w <= 15 * scale:
            continue
        # Round: about pi/4 of the bounding square is covered.
        if not 0.65 < len(patch) / (w * h) < 0.9:
            continue
        side = round(17 * scale)
        cx, cy = (min(xs) + max(xs)) // 2, (min(ys) + max(ys)) // 2
        rect = [cx - side // 2, cy - side // 2, round(113 * scale), side]
        rect[2] = min(rect[2], len(rows[0]) - rect[0])
        output = subprocess.run([sys.executable, measure.__file__, *map(str, rect), ppm],
                                capture_output=True, text=True)
        least = float(output.stdout.rsplit("least ", 1)[1].split()[0]) if output.stdout else 0
        results.append((f"radio circle at {cx},{cy}", least, output.stdout.strip()))
    return results


def focus_frame(rows):
    pairs = collections.Counter()
    for row in rows:
        for a, b in zip(row, row[1:]):
            if tuple(255 - v for v in a) == b:
                pairs[min(a, b), max(a, b)] += 1
    if not pairs:
        return []
    (a, b), count = pairs.most_common(1)[0]
    return [("focus frame", measure.contrast(a, b),
             "dots #%02x%02x%02x on #%02x%02x%02x (%d pairs)" % (*a, *b, count))]


def link(rows):
    best = None
    for y, row in enumerate(rows):
        if not 0.2 * len(rows) < y < 0.9 * len(rows):
            continue  # the frame's title bar and bottom edge
        x = 0
        while x < len(row):
            end = x
            while end + 1 < len(row) and row[end + 1] == row[x]:
                end += 1
            r, g, b = row[x]
            inside = x > 10 and end < len(row) - 10  # not the frame's title bar
            if inside and b > max(r, g) + 40 and (best is None or end - x > best[2] - best[1]):
                best = (y, x, end)
            x = end + 1
    if best is None or best[2] - best[1] < 20:
        return []
    y, start, end = best
    colour = rows[y][start]
    around = collections.Counter(rows[yy][xx] for yy in range(max(0, y - 20), y + 3)
                                 for xx in range(start, end + 1) if rows[yy][xx] != colour)
    background = around.most_common(1)[0][0]
    return [("mail link", measure.contrast(colour, background),
             "underline #%02x%02x%02x, %d px, on #%02x%02x%02x" % (*colour, end - start + 1,
                                                                  *background))]


def main(argv):
    here = os.path.join(os.path.dirname(__file__), "..")
    files = argv[1:] or sorted(glob.glob(os.path.join(here, "docs", "*-dark.png")))
    verdict = 0
    for path in files:
        name = os.path.basename(path)
        scale = 2 if "-2x" in name else 1.5 if "-1.5x" in name else 1
        rows, ppm = read_image(path)
        try:
            found = focus_frame(rows)
            if name.startswith("main-window"):
                found += circles(rows, ppm, scale)
                expected = 4
            elif name.startswith("help-window"):
                found += link(rows)
                expected = 2
            else:
                expected = 1
        finally:
            os.unlink(ppm)
        if len(found) != expected:
            print(f"{name}: found {len(found)} indicators, not {expected}")
            verdict = 1
        for what, ratio, detail in found:
            print(f"{name}: {what}: {ratio:.2f} : 1 ({detail})")
            if ratio < MINIMUM:
                verdict = 1
    return verdict


if __name__ == "__main__":
    sys.exit(main(sys.argv))
