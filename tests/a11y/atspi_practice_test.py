#!/usr/bin/python3
"""The way from the record to practice, as a screen reader walks it through AT-SPI: Statistics'
Costliest decisions table, the Practise window (Escape goes back, Start goes to the practice
table), the practice table's own balance and count, and Leave practice back to the real table.

    scripts/with-at-spi.sh /usr/bin/python3 tests/a11y/atspi_practice_test.py PROGRAM CARDS_FOLDER

PROGRAM is the stacked table (tests/tanvaro_stacked_table); exits 0 when every check holds."""

import sys

import screenreader
from screenreader import Failure, Keyboard, Table, expect, expect_named, find, one, showing, states, \
    wait_for, walk

import pyatspi

def active(node):
    return pyatspi.STATE_ACTIVE in states(node)


def main(program, cards):
    keys = Keyboard()
    table = Table(program, cards, [], balance=750, level=1, record=True)
    try:
        w = table.window("Tanvaro")
        wait_for("the table to have the keyboard", lambda: active(w))

        # Statistics: the costliest decisions, a table of its own, empty so far and saying so.
        keys.press("alt+t")
        s = table.window("Statistics")
        costliest = one(s, "table", "Costliest decisions")
        grid = costliest.queryTable()
        headers = [(grid.getColumnHeader(c).name if grid.getColumnHeader(c) else "")
                   or grid.getColumnDescription(c) for c in range(grid.nColumns)]
        expect(headers == ["When", "Bet", "Your cards", "Dealer shows", "You played", "Best play",
                           "Given up"], "the table's columns: %r" % headers)
        expect_named(s, "label", "No decision has given up anything yet.")
        print("Costliest decisions: columns %r" % headers)

        # Practise…: Escape goes back to Statistics.
        keys.press("alt+p")
        p = table.window("Practise")
        kinds = one(p, "list", "What to practise")
        names = [n.name for n in walk(kinds) if n.getRoleName() == "list item"]
        expect(names == ["My costliest positions", "Hard 12 to 16 against 2 to 6", "Soft hands",
                         "Pairs", "Surrender spots",
                         "Where these rules part from the familiar chart"],
               "the kinds to practise: %r" % names)
        keys.press("Escape")
        wait_for("Practise to close", lambda: all(x.name != "Practise" for x in table.windows()))
        expect(showing(s), "Statistics is still open")

        # Start: hard 12 to 16, ten deals.
        wait_for("Statistics to have the keyboard again", lambda: active(s))
        keys.press("alt+p")
        p = table.window("Practise")
        kinds = one(p, "list", "What to practise")
        wait_for("the list to have the focus",
                 lambda: pyatspi.STATE_FOCUSED in states(kinds) or any(
                     pyatspi.STATE_FOCUSED in states(n) for n in walk(kinds)))
        keys.press("Down")
        wait_for("the second kind to be chosen",
                 lambda: any(n.name == "Hard 12 to 16 against 2 to 6" and
                             pyatspi.STATE_SELECTED in states(n) for n in walk(kinds)))
        keys.press("alt+s")
        practice = table.window("Tanvaro \u2014 Practice")
        wait_for("Statistics to close", lambda: all(x.name != "Statistics" for x in table.windows()))
        expect_named(practice, "label", "Practice balance: 1000")
        expect_named(practice, "label", "Practice: 0 of 0 decisions best, 0.0 credits given up")
        leave = expect_named(practice, "push button", "Leave practice")
        cash = [n for n in walk(practice) if n.getRoleName() == "push button" and n.name == "Cash Out"
                and showing(n)]
        expect(not cash, "Cash Out is not offered during practice")
        print("The practice table: %r" % sorted(n.name for n in find(practice, "label")
                                                if n.name.startswith("Practice")))

        # Leave practice: a one-line summary, then the real table as it was.
        wait_for("the practice table to have the keyboard", lambda: active(practice))
        keys.press("alt+l")
        summary = wait_for("the practice summary",
                           lambda: next((n for x in table.windows() for n in find(x, "label")
                                         if n.name.startswith("Practice over")), None))
        expect(summary.name.startswith("Practice over (Hard 12 to 16 against 2 to 6): 0 deals"),
               "the summary: %r" % summary.name)
        print("Leaving practice: %r" % summary.name)
        keys.press("Return")
        wait_for("the summary to close",
                 lambda: not any(n.name.startswith("Practice over")
                                 for x in table.windows() for n in find(x, "label")))
        w = table.window("Tanvaro")
        expect_named(w, "push button", "Cash Out")
        expect(not find(w, "push button", "Leave practice"), "Leave practice is gone")
    finally:
        table.close()
    print("Practice through AT-SPI: %d checks passed" % screenreader.checks)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    try:
        main(sys.argv[1], sys.argv[2])
    except Failure as failure:
        print("FAILED:", failure, file=sys.stderr)
        sys.exit(1)
