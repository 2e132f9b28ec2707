# SPDX-License-Identifier: MIT
"""A screen reader's view of the running program, through the accessibility bus.

Presses "Füllen" by its accessible action, reads the square from the grid's
table and compares it with quorb-cli's, then sets the order through the spin
button's value interface and reads the new square.
Usage: read_square.py QUORB_CLI
"""

import subprocess
import sys

import pyatspi

from atspi_checks import application, check, checks_done, find, named, soon, wait_for

quorb_cli = sys.argv[1]


def square_from_tool(order):
    lines = subprocess.run([quorb_cli, str(order)], check=True, capture_output=True, text=True).stdout.split("\n")
    return [line.split() for line in lines if line]


def square_from_table(table):
    cells = table.queryTable()
    return [[cells.getAccessibleAt(row, column).name for column in range(1, cells.nColumns)]
            for row in range(1, cells.nRows)]


app = wait_for(application)
check("the program is on the accessibility bus", app is not None, True)
if app is None:
    sys.exit(1)

press = lambda node: node.queryAction().doAction(0)
fill = wait_for(lambda: find(app, named(pyatspi.ROLE_MENU_ITEM, "Füllen")))
check("the menu item Füllen is found", fill is not None, True)
press(fill)
table = wait_for(lambda: find(app, lambda node: node.getRole() == pyatspi.ROLE_TABLE))
check("the grid is a table", table is not None, True)
check("the table is 6 x 6 after Füllen", soon(lambda: (table.queryTable().nRows, table.queryTable().nColumns), (6, 6)),
      (6, 6))
check("the order-5 square, cell for cell", soon(lambda: square_from_table(table), square_from_tool(5)),
      square_from_tool(5))
check("the constant heads every column and row",
      [table.queryTable().getColumnHeader(c).name for c in range(1, 6)]
      + [table.queryTable().getRowHeader(r).name for r in range(1, 6)], ["65"] * 10)

press(find(app, named(pyatspi.ROLE_MENU_ITEM, "Option")))
spin = wait_for(lambda: find(app, lambda node: node.getRole() == pyatspi.ROLE_SPIN_BUTTON))
check("the order window holds a spin button", spin is not None, True)
value = spin.queryValue()
check("the spin button is at 5 in 3..25",
      (value.currentValue, value.minimumValue, value.maximumValue), (5.0, 3.0, 25.0))
check("the spin button is labelled Eingabe", spin.name, "Eingabe")
window = find(app, lambda node: node.name == "Seitenlänge")
check("the order window is a window",
      window is not None and window.getRole() in (pyatspi.ROLE_WINDOW, pyatspi.ROLE_FRAME), True)

value.currentValue = 9
check("set to 9, the table holds the order-9 square", soon(lambda: square_from_table(table), square_from_tool(9)),
      square_from_tool(9))
value.currentValue = 40
check("40 gives order 25", soon(lambda: spin.queryValue().currentValue, 25.0), 25.0)
check("and the order-25 square", soon(lambda: square_from_table(table), square_from_tool(25)), square_from_tool(25))

checks_done()
