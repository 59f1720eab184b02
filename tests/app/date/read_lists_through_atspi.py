"""read_lists_through_atspi.py PID: prints what a screen reader reads, through
AT-SPI, of each drop-down list of the program running as PID, one line a list
in the order of the tree:

    combo box named "15", labelled by "Day", selected items "15"

the list's name, the names of the objects that label it (the LABELLED_BY
relation) and the names of its items in the selected state. It waits for the
program to show two lists, and fails if they do not come within the deadline.
"""

import sys
import time

import pyatspi

DEADLINE_SECONDS = 30
LISTS_AWAITED = 2


def application(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def drop_down_lists(node):
    if node is None:
        return []
    if node.getRole() == pyatspi.ROLE_COMBO_BOX:
        return [node]
    return [found for child in node for found in drop_down_lists(child)]


def quoted(names):
    return ", ".join(f'"{name}"' for name in names) if names else "none"


def labels(node):
    return [
        relation.getTarget(i).name
        for relation in node.getRelationSet()
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
        for i in range(relation.getNTargets())
    ]


def selected_items(node):
    # The list's one child holds its items.
    return [
        item.name
        for child in node
        for item in child
        if item.getState().contains(pyatspi.STATE_SELECTED)
    ]


def main():
    pid = int(sys.argv[1])
    deadline = time.monotonic() + DEADLINE_SECONDS
    found = []
    while len(found) < LISTS_AWAITED:
        if time.monotonic() > deadline:
            print(f"the program shows {len(found)} drop-down lists through AT-SPI, "
                  f"not {LISTS_AWAITED}", file=sys.stderr)
            return 1
        # The program registers with AT-SPI as it starts; until it has, and
        # until its window is shown, the tree holds less.
        app = application(pid)
        found = drop_down_lists(app) if app is not None else []
        if len(found) < LISTS_AWAITED:
            time.sleep(0.05)
    for node in found:
        print(f'combo box named "{node.name}", labelled by {quoted(labels(node))}, '
              f"selected items {quoted(selected_items(node))}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
