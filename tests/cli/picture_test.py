#!/usr/bin/env python3
"""tl494-calc's pictures (--svg) against its own figures (--json).

For a table of questions, each picture must parse as XML, and its
positions, in the SVG's user units, must lie within one unit of where the
answer's figures put them, worked out here from the figures alone: the
ramp's periods and the dead-time edges of the timing diagram, the level of
DTC plus the comparator's offset, and each part's point on the frequency
chart. Each picture is then rendered with rsvg-convert, and the pixels
under the curves and marks must carry their colours: the drawing is there,
not only its markup.

Usage: picture_test.py TL494_CALC [EMULATOR...]
"""

import json
import math
import os
import struct
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET
import zlib

# A cross build's tl494-calc runs through its emulator.
CALC = sys.argv[2:] + sys.argv[1:2]
SVG = "{http://www.w3.org/2000/svg}"

# The datasheet's model, the test's own: the comparator's offset and the
# ramp's height, typical and at the limit.
OFFSET, RAMP, RAMP_LIMIT = 0.11, 3.0, 3.3

TIMINGS = [
    ["freq", "4k7", "10n"],
    ["freq", "4k7", "10n", "--push-pull"],
    ["deadtime", "--dtc", "1", "--freq", "20k", "--push-pull"],
    ["deadtime", "--duty", "45", "--freq", "100k", "--push-pull"],
    ["deadtime", "--r1", "27k", "--r2", "3k3", "--rt", "10k", "--ct", "1n"],
    ["deadtime", "--dtc", "0.5"],
    ["deadtime", "--dtc", "4"],  # no output at all: the level above the ramp
]
CHARTS = [
    ["solve", "20k"],
    ["solve", "20k", "--ct", "10n"],
    ["solve", "1k", "--rt", "47k"],
    ["solve", "150k", "--push-pull", "--count", "3"],
    ["solve", "300", "--ct", "1u", "--constant", "1.0"],
]


def run(args):
    done = subprocess.run(CALC + args, capture_output=True, timeout=60)
    if done.returncode != 0:
        raise AssertionError(f"{args}: exit {done.returncode}: {done.stderr.decode()}")
    return done.stdout


def answers(args):
    return [json.loads(line) for line in run(args + ["--json"]).decode().splitlines()]


def picture(args):
    text = run(args + ["--svg", "-"])
    return text, ET.fromstring(text)


def of_class(root, tag, name):
    return [e for e in root.iter(SVG + tag) if name in e.get("class", "").split()]


def one(root, tag, name):
    found = of_class(root, tag, name)
    if len(found) != 1:
        raise AssertionError(f"{len(found)} <{tag}> of class {name}")
    return found[0]


def points(element):
    return [tuple(float(v) for v in p.split(",")) for p in element.get("points").split()]


def path_xs(element):
    """The x of each point of a path of M, H, V and L commands."""
    xs, words = [], element.get("d").replace("M", " M ").replace("H", " H ")
    words = words.replace("V", " V ").replace("L", " L ").split()
    i = 0
    while i < len(words):
        command = words[i]
        if command in ("M", "L"):
            xs.append(float(words[i + 1]))
            i += 3
        elif command == "H":
            xs.append(float(words[i + 1]))
            i += 2
        else:
            i += 2
    return xs


def png_pixels(svg_text):
    """The picture rendered by rsvg-convert at its own size: (width, rows of RGBA)."""
    with tempfile.TemporaryDirectory() as scratch:
        source = os.path.join(scratch, "picture.svg")
        target = os.path.join(scratch, "picture.png")
        with open(source, "wb") as file:
            file.write(svg_text)
        subprocess.run(["rsvg-convert", "-f", "png", "-o", target, source], check=True,
                       timeout=60)
        with open(target, "rb") as file:
            data = file.read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    at, chunks, header = 8, b"", None
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            chunks += body
        at += 12 + length
    width, height, depth, colour, _, _, interlace = header
    assert depth == 8 and colour in (2, 6) and interlace == 0, header
    size = 4 if colour == 6 else 3  # RGBA, or RGB
    raw, stride, rows, previous = zlib.decompress(chunks), width * size, [], bytearray(width * size)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - size] if i >= size else 0
            up = previous[i]
            corner = previous[i - size] if i >= size else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(line)
        previous = line
    return width, size, rows


def hue_near(pixels, x, y, wanted, reach=2):
    """Whether a pixel within `reach` of (x, y) is blue, green or red."""
    width, size, rows = pixels
    for dy in range(-reach, reach + 1):
        for dx in range(-reach, reach + 1):
            px, py = int(round(x)) + dx, int(round(y)) + dy
            if 0 <= py < len(rows) and 0 <= px < width:
                r, g, b = rows[py][px * size:px * size + 3]
                if wanted == "blue" and b > r + 60 and b > g + 30:
                    return True
                if wanted == "green" and g > r + 40 and g > b + 20:
                    return True
                if wanted == "red" and r > g + 60 and r > b + 60:
                    return True
    return False


class Timing(unittest.TestCase):
    def test_positions_follow_the_figures(self):
        for args in TIMINGS:
            with self.subTest(args=" ".join(args)):
                text, root = picture(args)
                answer = answers(args)[0]
                pushpull = answer["push_pull"]
                if args[0] == "freq":
                    dtc = 0.0
                    dead, dead_limit = OFFSET / RAMP, OFFSET / RAMP_LIMIT
                else:
                    dtc = answer["dtc_volt"]
                    dead = answer["dead_time_percent"] / 100
                    dead_limit = answer["dead_time_limit_percent"] / 100
                    self.assertAlmostEqual(dead, min(1, (dtc + OFFSET) / RAMP), places=9)

                axis = one(root, "line", "time-axis")
                left, right = float(axis.get("x1")), float(axis.get("x2"))
                period = (right - left) / 3
                ramp = points(one(root, "polyline", "ramp"))
                bottom = ramp[0][1]
                falls = [x for (x, y), (nx, ny) in zip(ramp, ramp[1:]) if x == nx and ny > y]
                self.assertEqual(len(falls), 3)
                for k, x in enumerate(falls, 1):
                    self.assertLessEqual(abs(x - (left + k * period)), 1)
                # The level and the typical ramp on the volts' scale the limit's
                # ramp sets.
                limit_top = min(y for _, y in points(one(root, "polyline", "ramp-limit")))
                per_volt = (bottom - limit_top) / RAMP_LIMIT
                level = float(one(root, "line", "level").get("y1"))
                self.assertLessEqual(abs(level - (bottom - (dtc + OFFSET) * per_volt)), 1)
                typical_top = min(y for _, y in ramp)
                self.assertLessEqual(abs(typical_top - (bottom - RAMP * per_volt)), 1)

                dead_xs = path_xs(one(root, "path", "dead-time"))
                self.assertLessEqual(abs(dead_xs[0] - left), 1)
                self.assertLessEqual(abs(dead_xs[-1] - (left + min(dead, 1) * period)), 1)
                on_xs = path_xs(one(root, "path", "on-time"))
                self.assertLessEqual(abs(on_xs[0] - (left + (1 + min(dead, 1)) * period)), 1)
                self.assertLessEqual(abs(on_xs[-1] - (left + 2 * period)), 1)
                limits = of_class(root, "path", "dead-limit")
                if dead_limit < dead:
                    self.assertLessEqual(abs(path_xs(limits[0])[0] - (left + dead_limit * period)), 1)
                else:
                    self.assertEqual(limits, [])
                # The outputs: Q1 and Q2 taking turns, or one row together.
                rows = [one(root, "polyline", name) for name in (("q1", "q2") if pushpull else ("q",))]
                for row, periods in zip(rows, ([0, 2], [1]) if pushpull else ([0, 1, 2],)):
                    shape = points(row)
                    low = shape[0][1]
                    high = min(y for _, y in shape)
                    for k in periods:
                        edge = left + (k + min(dead, 1)) * period
                        rises = [x for (x, y), (nx, ny) in zip(shape, shape[1:])
                                 if x == nx and ny < y and abs(x - edge) <= 1]
                        if dead < 1:
                            self.assertEqual(len(rises), 1, f"no edge at {edge} in period {k}")
                    if dead >= 1:
                        self.assertEqual(high, low, "an output drawn on with no duty left")

                pixels = png_pixels(text)
                # The ramp half-way up its first period, blue; each output
                # high half-way through its on time, green.
                half = (left + period / 2, (bottom + typical_top) / 2)
                self.assertTrue(hue_near(pixels, *half, "blue"), "no ramp drawn")
                self.assertTrue(hue_near(pixels, left + period / 2, level, "red"), "no level drawn")
                if dead < 1:
                    for row, periods in zip(rows, ([0, 2], [1]) if pushpull else ([0, 1, 2],)):
                        high = min(y for _, y in points(row))
                        k = periods[0]
                        x = left + (k + (1 + dead) / 2) * period
                        self.assertTrue(hue_near(pixels, x, high, "green"), "no output drawn")

    def test_without_a_frequency_the_times_are_shares(self):
        _, root = picture(["deadtime", "--dtc", "0.5"])
        labels = [t.text for t in of_class(root, "text", "label")]
        self.assertEqual(labels, ["dead time 20.33 %", "on 79.67 %", "T"])


class Chart(unittest.TestCase):
    def test_positions_follow_the_figures(self):
        for args in CHARTS:
            with self.subTest(args=" ".join(args)):
                text, root = picture(args)
                results = answers(args)
                plot = one(root, "rect", "plot")
                x0, y0 = float(plot.get("x")), float(plot.get("y"))
                width, height = float(plot.get("width")), float(plot.get("height"))
                rt_low, rt_high = float(plot.get("data-rt-low")), float(plot.get("data-rt-high"))
                f_low, f_high = float(plot.get("data-f-low")), float(plot.get("data-f-high"))
                self.assertEqual((rt_low, rt_high), (1800, 500000))

                def place(rt, f):
                    return (x0 + math.log10(rt / rt_low) / math.log10(rt_high / rt_low) * width,
                            y0 + height - math.log10(f / f_low) / math.log10(f_high / f_low) * height)

                marks = [(float(c.get("cx")), float(c.get("cy"))) for c in of_class(root, "circle", "mark")]
                wanted = [r for r in results if r["result"] in ("exact", "below", "above", "pair")]
                # A preferred exact value is its own neighbour: one point.
                seen = set()
                expected = []
                for r in wanted:
                    key = (r["rt_ohm"], r["ct_farad"])
                    if key not in seen:
                        seen.add(key)
                        expected.append(place(r["rt_ohm"], r["frequency_hz"]))
                self.assertEqual(len(marks), len(expected))
                for point in expected:
                    nearest = min(math.dist(point, mark) for mark in marks)
                    self.assertLessEqual(nearest, 1, f"no mark at {point}")
                # The frequency asked, the oscillator's.
                target = one(root, "line", "target")
                asked = float(args[1].rstrip("k")) * (1000 if args[1].endswith("k") else 1)
                oscillator = asked * (2 if "--push-pull" in args else 1)
                self.assertLessEqual(abs(float(target.get("y1")) - place(rt_low, oscillator)[1]), 1)
                # A CT line through the first point, of the CT it names.
                first = wanted[0]
                k = 1.0 if "1.0" in args else 1.1
                named = [line for line in of_class(root, "line", "ct-named")]
                ends = [((float(l.get("x1")), float(l.get("y1"))), (float(l.get("x2")), float(l.get("y2"))))
                        for l in named]
                line_ends = (place(rt_low, k / (rt_low * first["ct_farad"])),
                             place(rt_high, k / (rt_high * first["ct_farad"])))
                self.assertTrue(any(math.dist(a, line_ends[0]) <= 1 and math.dist(b, line_ends[1]) <= 1
                                    for a, b in ends), "no line for the answer's CT")
                # The decade lines of CT inside 470 pF … 10 µF.
                self.assertEqual(len(of_class(root, "line", "ct-line")) - len(named), 5)

                pixels = png_pixels(text)
                for point in expected:
                    self.assertTrue(hue_near(pixels, *point, "red"), f"no mark drawn at {point}")
                middle = ((line_ends[0][0] + line_ends[1][0]) / 2, (line_ends[0][1] + line_ends[1][1]) / 2)
                if y0 <= middle[1] <= y0 + height:
                    self.assertTrue(hue_near(pixels, *middle, "blue"), "no line of the answer's CT")


class Output(unittest.TestCase):
    def test_svg_to_a_file_beside_the_answer(self):
        with tempfile.TemporaryDirectory() as scratch:
            target = os.path.join(scratch, "timing.svg")
            text = run(["freq", "4k7", "10n", "--svg", target]).decode()
            self.assertIn("f = 23404.2553191489 Hz", text)
            with open(target, "rb") as file:
                ET.fromstring(file.read())

    def test_usage_and_write_errors(self):
        cases = [
            (["freq", "4k7", "10n", "--svg", "-", "--json"], 2, "cannot go with --json"),
            (["solve", "20k", "--svg", ""], 2, "needs a file name"),
            (["freq", "4k7", "10n", "--svg", "/nonexistent/dir/x.svg"], 1, "cannot write"),
        ]
        for args, status, message in cases:
            with self.subTest(args=" ".join(args)):
                done = subprocess.run(CALC + args, capture_output=True, timeout=60)
                self.assertEqual(done.returncode, status)
                self.assertIn(message, done.stderr.decode())
                self.assertEqual(done.stdout, b"")


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0]], verbosity=2)
