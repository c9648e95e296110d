"""Walks the main window of the running Clockmark as a screen reader sees it,
through the AT-SPI bus, and prints each control a user can act on that has no
name, or shares its name with another control of the window. Exits 0 when
there is none, 1 when there is one, 2 when the program is not on the bus."""
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

ACTABLE = {
    Atspi.Role.PUSH_BUTTON, Atspi.Role.TOGGLE_BUTTON, Atspi.Role.CHECK_BOX,
    Atspi.Role.RADIO_BUTTON, Atspi.Role.COMBO_BOX, Atspi.Role.SPIN_BUTTON,
    Atspi.Role.TEXT, Atspi.Role.ENTRY, Atspi.Role.LIST, Atspi.Role.TABLE,
    Atspi.Role.TREE_TABLE, Atspi.Role.TREE, Atspi.Role.PAGE_TAB, Atspi.Role.SLIDER,
    Atspi.Role.LINK, Atspi.Role.DATE_EDITOR,
}
# What a field or a list holds is its content, not controls of their own.
OPAQUE = {Atspi.Role.COMBO_BOX, Atspi.Role.SPIN_BUTTON, Atspi.Role.LIST, Atspi.Role.TABLE,
          Atspi.Role.TREE_TABLE, Atspi.Role.TREE, Atspi.Role.DATE_EDITOR, Atspi.Role.MENU_BAR}


def find_window(title, seconds):
    deadline = time.time() + seconds
    while time.time() < deadline:
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is None:
                continue
            for j in range(app.get_child_count()):
                window = app.get_child_at_index(j)
                if window is not None and window.get_name() == title:
                    return window
        time.sleep(0.2)
    return None


def walk(node, path, controls):
    role = node.get_role()
    here = f"{path}/{node.get_role_name()}"
    states = node.get_state_set()
    if not states.contains(Atspi.StateType.SHOWING):
        return
    if role in ACTABLE:
        controls.append((node.get_name() or "", here))
    if role in OPAQUE:
        return
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            walk(child, here, controls)


def main():
    window = find_window(sys.argv[1], float(sys.argv[2]) if len(sys.argv) > 2 else 30)
    if window is None:
        print(f"no window named {sys.argv[1]!r} on the accessibility bus")
        return 2
    controls = []
    walk(window, "", controls)
    faults = []
    seen = {}
    for name, path in controls:
        if not name.strip():
            faults.append(f"{path} has no name")
        elif name.lower() in seen:
            faults.append(f"{path} and {seen[name.lower()]} are both named {name!r}")
        else:
            seen[name.lower()] = path
    names = sorted(name for name, _ in controls)
    print(f"{len(controls)} controls: {', '.join(names)}")
    for fault in faults:
        print(fault)
    if len(controls) < 8:
        print("fewer controls than the window has: the tree was not read")
        return 1
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
