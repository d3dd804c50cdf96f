#!/usr/bin/env python3
"""The engine's layers keep their order: a file of design/LAYER/ includes
headers of its own layer and of those below it, never of a layer above, and
never design/design.h (the faces' header, which gathers the lower layers).
The build links each layer's library to those below it only; with one
include root for all of them, this test is what catches an include the other
way, even where the linker would not notice it.

Usage: layers_test.py DESIGN-FOLDER"""
import pathlib
import re
import sys

# Bottom first, as design/CMakeLists.txt links them.
LAYERS = ["core", "parts", "timing", "questions", "text", "words", "pictures"]
INCLUDE = re.compile(r'^\s*#\s*include\s*"design/([^"]+)"', re.MULTILINE)


def main():
    design = pathlib.Path(sys.argv[1])
    problems = []
    seen = set()
    for path in sorted(design.rglob("*")):
        if path.suffix not in (".h", ".cpp", ".in") or path.parent == design:
            continue
        layer = path.relative_to(design).parts[0]
        seen.add(layer)
        if layer not in LAYERS:
            problems.append(f"{path}: {layer}/ is no layer of the engine")
            continue
        for included in INCLUDE.findall(path.read_text(encoding="utf-8")):
            first = included.split("/")[0]
            if included == "design.h":
                problems.append(f"{path}: includes design/design.h, the faces' header")
            elif first in LAYERS and LAYERS.index(first) > LAYERS.index(layer):
                problems.append(f"{path}: {layer} includes design/{included}, of the higher "
                                f"layer {first}")
    missing = [layer for layer in LAYERS if layer not in seen]
    if missing:
        problems.append(f"no files in the layers {missing}")
    for problem in problems:
        print(f"FAIL: {problem}")
    print(f"{len(problems)} problem(s) in the layers {' < '.join(LAYERS)}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
