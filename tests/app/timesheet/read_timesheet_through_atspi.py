"""read_timesheet_through_atspi.py PID: prints what a screen reader reads,
through AT-SPI, of the Timesheet of the program running as PID, one line an
object in the order of the tree, leaving out what is not showing:

    table "Sheet", 3 rows, columns "Date", "In", ... "+1 day"
    column headers named "Date", "In", ... "Ends the next day"
    row 2: "" | "25:00" | "9:00" | ..., described "Row 2: not counted, ..."
    combo box named "off", labelled by "Round to", selected items "off"
    text "Worked", labelled by "Worked", described "...": "8:00:00"
    radio button "Plus", checked
    note "Note on the totals"

a table by its columns, each row by its cells' names and their description,
said once when every cell of the row says the same; a text field by its
name, the names of the objects that label it (the LABELLED_BY relation), its
description and its text; a label that labels nothing is a note. It waits
for the program to show its table, and fails if it does not come within the
deadline.
"""

import sys
import time

import pyatspi

DEADLINE_SECONDS = 30


def application(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def find_table(node):
    if node is None:
        return None
    if node.getRole() == pyatspi.ROLE_TABLE:
        return node
    for child in node:
        found = find_table(child)
        if found is not None:
            return found
    return None


def quoted(names):
    return ", ".join(f'"{name}"' for name in names) if names else "none"


def related(node, relation_type):
    return [
        relation.getTarget(i).name
        for relation in node.getRelationSet()
        if relation.getRelationType() == relation_type
        for i in range(relation.getNTargets())
    ]


def table_lines(node):
    table = node.queryTable()
    columns = range(table.nColumns)
    lines = [
        f'table "{node.name}", {table.nRows} rows, columns '
        + quoted(table.getColumnDescription(c) for c in columns),
        "column headers named " + quoted(table.getColumnHeader(c).name for c in columns),
    ]
    for row in range(table.nRows):
        cells = [table.getAccessibleAt(row, c) for c in columns]
        descriptions = list(dict.fromkeys(cell.description for cell in cells))
        said = (f'described "{descriptions[0]}"' if len(descriptions) == 1
                else "described by cell " + quoted(cell.description for cell in cells))
        lines.append(f"row {row + 1}: " + " | ".join(f'"{cell.name}"' for cell in cells)
                     + f", {said}")
    return lines


def selected_items(node):
    # The list's one child holds its items.
    return [
        item.name
        for child in node
        for item in child
        if item.getState().contains(pyatspi.STATE_SELECTED)
    ]


def lines_of(node):
    if not showing(node):
        return []
    role = node.getRole()
    if role == pyatspi.ROLE_TABLE:
        return table_lines(node)
    if role == pyatspi.ROLE_COMBO_BOX:
        return [f'combo box named "{node.name}", labelled by '
                f"{quoted(related(node, pyatspi.RELATION_LABELLED_BY))}, "
                f"selected items {quoted(selected_items(node))}"]
    if role in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY):
        return [f'text "{node.name}", labelled by '
                f"{quoted(related(node, pyatspi.RELATION_LABELLED_BY))}, "
                f'described "{node.description}": "{node.queryText().getText(0, -1)}"']
    if role == pyatspi.ROLE_RADIO_BUTTON:
        checked = node.getState().contains(pyatspi.STATE_CHECKED)
        return [f'radio button "{node.name}", {"checked" if checked else "not checked"}']
    if role == pyatspi.ROLE_LABEL and not related(node, pyatspi.RELATION_LABEL_FOR):
        return [f'note "{node.name}"']
    return [line for child in node for line in lines_of(child)]


def main():
    pid = int(sys.argv[1])
    deadline = time.monotonic() + DEADLINE_SECONDS
    # The program registers with AT-SPI as it starts; until it has, and
    # until its window is shown, the tree holds less.
    while find_table(application(pid)) is None:
        if time.monotonic() > deadline:
            print("the program shows no table through AT-SPI", file=sys.stderr)
            return 1
        time.sleep(0.05)
    for line in lines_of(application(pid)):
        print(line)
    return 0


if __name__ == "__main__":
    sys.exit(main())
