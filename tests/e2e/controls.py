#!/usr/bin/python3
"""Finds a control of a running program through its accessibility interface
(AT-SPI), as a screen reader sees it, and prints its place on the screen or
its text. The end-to-end tests place their clicks with it, so no click
depends on fixed pixel points or on the font.

    controls.py PID extents ROLE NAME    prints "x y width height"
    controls.py PID centre ROLE NAME     prints "x y" of its middle
    controls.py PID text ROLE NAME       prints its text
    controls.py PID checked ROLE NAME    prints "1" when checked, else "0"
    controls.py PID focused ROLE NAME    prints "1" when it has the keyboard focus, else "0"
    controls.py PID description ROLE NAME  prints its description
    controls.py PID name ROLE NAME       prints its name (NAME "*" matches any)

ROLE is an AT-SPI role name such as "push button", "text", "radio button",
"menu item"; NAME its accessible name ("R =", "Рассчитать"). Only controls
on the screen count. Waits up to ten seconds for the program and the
control; exits 1 when they are not there.
"""

import sys
import time

import pyatspi


def find_application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for application in desktop:
        try:
            if application is not None and application.get_process_id() == pid:
                return application
        except Exception:  # an application that went away meanwhile
            continue
    return None


def find_controls(node, role, name, found):
    try:
        if node.getRoleName() == role and name in ("*", node.name):
            found.append(node)
        for child in node:
            if child is not None:
                find_controls(child, role, name, found)
    except Exception:  # a part of the tree that went away meanwhile
        pass
    return found


def showing(control):
    try:
        return control.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def find_control(application, role, name):
    """The first such control on the screen; hidden windows have them too."""
    for control in find_controls(application, role, name, []):
        if showing(control):
            return control
    return None


def main(argv):
    if len(argv) != 5:
        print(__doc__, file=sys.stderr)
        return 2
    pid, what, role, name = int(argv[1]), argv[2], argv[3], argv[4]
    control = None
    for _ in range(100):
        application = find_application(pid)
        control = find_control(application, role, name) if application is not None else None
        if control is not None:
            break
        time.sleep(0.1)
    if control is None:
        print(f"no {role} named {name!r} in process {pid}", file=sys.stderr)
        return 1
    if what in ("extents", "centre"):
        box = control.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        if what == "extents":
            print(box.x, box.y, box.width, box.height)
        else:
            print(box.x + box.width // 2, box.y + box.height // 2)
    elif what == "text":
        text = control.queryText()
        print(text.getText(0, text.characterCount))
    elif what == "checked":
        print(1 if control.getState().contains(pyatspi.STATE_CHECKED) else 0)
    elif what == "focused":
        print(1 if control.getState().contains(pyatspi.STATE_FOCUSED) else 0)
    elif what == "description":
        print(control.description)
    elif what == "name":
        print(control.name)
    else:
        print(__doc__, file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
