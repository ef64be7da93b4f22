#!/usr/bin/python3
"""What a screen reader gets through AT-SPI itself: every control of the table, of Reset Balance
and of About with its role, its name and its value or text, the news of a deal announced, the
Statistics window's figures of that deal, a cell of the Strategy window's chart, and the Coach
window pressed through.

    scripts/with-at-spi.sh /usr/bin/python3 tests/a11y/atspi_tree_test.py PROGRAM CARDS_FOLDER

PROGRAM is the stacked table (tests/tanvaro_stacked_table); exits 0 when every check holds."""

import sys

import screenreader
from screenreader import Failure, Keyboard, Table, count_check, expect, expect_named, find, one, \
    showing, states, text_of, value_of, wait_for, walk

import pyatspi

def announced(table, sentence):
    """Waits for the table's notification to say `sentence`."""
    count_check()
    return wait_for("the announcement %r" % sentence,
                    lambda: any(n.name == sentence for w in table.windows()
                                for n in find(w, "notification")))


def tab_to(keys, window, name):
    """Tabs until the control named `name` has the focus."""
    for _ in range(20):
        focused = [n for n in walk(window) if pyatspi.STATE_FOCUSED in states(n)]
        if focused and focused[0].name == name:
            return focused[0]
        keys.press("Tab")
        wait_for("the focus to move", lambda: [n for n in walk(window)
                                               if pyatspi.STATE_FOCUSED in states(n)] != focused,
                 timeout=5)
    raise Failure("Tab never reached " + name)


def main(program, cards):
    keys = Keyboard()
    # Dealer 9 of spades (hole) and king of diamonds; the player king of hearts and queen of clubs.
    # Then 9-7 against a seven, twice: a stand the coach stops, and the hit it plays instead (to
    # 21), the dealer busting each time.
    table = Table(program, cards, ["9s", "13h", "13d", "12c",
                                   "5s", "9h", "7d", "7c", "5h", "13d"], balance=1000, level=1,
                  record=True)
    try:
        w = table.window("Tanvaro")
        expect(w.getRoleName() == "frame", "the table is a frame, not " + w.getRoleName())
        wait_for("the table to have the keyboard", lambda: pyatspi.STATE_ACTIVE in states(w))

        # Every control of the table between deals.
        for name in ["Play", "Hit", "Stand", "Double Down", "Surrender", "Bet up", "Bet down",
                     "Cash Out", "Dealer speed: fast", "About", "Strategy", "Reset Balance"]:
            expect_named(w, "push button", name)
        for hidden in ["Split pair?", "Insurance?"]:
            expect(not find(w, "push button", hidden), hidden + " is not on offer between deals")
        for name in ["Dealer's total: 0", "Your total: 0", "Bet: 0", "Last win: none",
                     "Balance: 1000", "Bet size: 10"]:
            expect_named(w, "label", name)
        sounds = one(w, "combo box", "Play sounds")
        expect(text_of(sounds) == "1 - Little", "the sound list's text is its level, not %r"
               % text_of(sounds))
        shoe = one(w, "progress bar", "Shoe remaining")
        expect(value_of(shoe) == 100, "a fresh shoe is full, not %r" % value_of(shoe))
        expect(len(find(w, "image", "face-down card")) == 4, "two card backs each")
        pay = one(w, "image", "Bonus pay table")
        expect("returns" in pay.description, "the pay table says what each hand returns")
        expect(not [n for n in walk(w) if n.getRoleName() == "push button" and not n.name],
               "every button has a name")

        # A deal: the cards, the totals and the news.
        keys.press("alt+p")
        announced(table, "You have King of hearts and Queen of clubs, 20. Dealer shows King of "
                         "diamonds. On offer: Surrender.")
        for name in ["Your total: 20", "Balance: 990", "Bet: 10"]:
            expect_named(w, "label", name)
        for card in ["King of diamonds", "King of hearts", "Queen of clubs"]:
            expect_named(w, "image", card)
        expect(len(find(w, "image", "face-down card")) == 1, "the hole card stays face down")
        keys.press("alt+s")
        announced(table, "Dealer has Nine of spades and King of diamonds, 19. You win, 20 back. "
                         "Balance 1010.")
        for name in ["Dealer's total: 19", "Last win: 20", "Balance: 1010"]:
            expect_named(w, "label", name)
        keys.press("F2")
        announced(table, "Between deals. Bet 10. Balance 1010.")

        # The sound level, heard on the focus and on a change; the dealer's pace.
        tab_to(keys, w, "Play sounds")
        keys.press("Down")
        wait_for("the sound list's text to follow the level",
                 lambda: text_of(sounds) == "2 - A Bit")
        announced(table, "Play sounds: 2 - A Bit")
        tab_to(keys, w, "Dealer speed: fast")
        keys.press("space")
        expect_named(w, "push button", "Dealer speed: slow")
        announced(table, "Dealer speed: slow.")

        # Reset Balance.
        keys.press("alt+r")
        d = table.window("Reset Balance")
        expect(d.getRoleName() == "dialog", "Reset Balance is a dialog")
        expect_named(d, "label", "Enter your new balance:")
        entry = one(d, "text", "New balance")
        expect(text_of(entry) == "", "the entry starts empty")
        for name in ["OK", "Cancel"]:
            expect_named(d, "push button", name)
        keys.press("Escape")
        wait_for("Reset Balance to close",
                 lambda: all(x.name != "Reset Balance" for x in table.windows()))

        # About.
        wait_for("the table to have the keyboard again", lambda: pyatspi.STATE_ACTIVE in states(w))
        keys.press("alt+a")
        a = table.window("About")
        expect(a.getRoleName() == "dialog", "About is a dialog")
        expect_named(a, "push button", "OK")
        labels = find(a, "label")
        expect(len(labels) > 5 and all(label.name for label in labels),
               "About's texts are labels with their words as names")
        expect(any(label.name.startswith("Tanvaro") for label in labels), "About names the game")
        keys.press("Escape")
        wait_for("About to close", lambda: all(x.name != "About" for x in table.windows()))

        # Statistics: the deal won 10 credits at a bet of 10, set beside best play at that bet.
        wait_for("the table to have the keyboard again", lambda: pyatspi.STATE_ACTIVE in states(w))
        keys.press("alt+t")
        s = table.window("Statistics")
        expect(s.getRoleName() == "dialog", "Statistics is a dialog")
        for column in ["this session", "all time"]:
            for row, value in [("Deals played", "1"), ("Net", "10"), ("Credits bet", "10"),
                               ("Return per credit bet", "2.000"),
                               ("Expected return, best play", "0.990"),
                               ("Expected net, best play", "-0.1"),
                               ("Credits given up by other plays", "–"), ("Luck", "10.1")]:
                expect_named(s, "label", "%s, %s: %s" % (row, column, value))
            typical = [n.name for n in find(s, "label")
                       if n.name.startswith("Typical luck, %s: ± " % column)]
            expect(len(typical) == 1 and float(typical[0].split("± ")[1]) > 0,
                   "typical luck is a spread: %r" % typical)
        words = "Best play would have expected 0 credits; your decisions gave up nothing; luck " \
                "added 10: a net of 10."
        expect(any(n.name.split("\n") == ["This session: " + words, "All time: " + words]
                   for n in find(s, "label")), "the figures are told in words under them")
        keys.press("Escape")
        wait_for("Statistics to close", lambda: all(x.name != "Statistics" for x in table.windows()))

        # The Strategy window: each chart a table whose cells say their row, column and play.
        wait_for("the table to have the keyboard again", lambda: pyatspi.STATE_ACTIVE in states(w))
        keys.press("alt+g")
        s = table.window("Strategy")
        hard = one(s, "table", "Hard totals")
        cell = wait_for("a cell of hard 16 against 7",
                        lambda: next((n for n in walk(hard) if n.getRoleName() == "table cell"
                                      and n.name.startswith("Hard 16 against 7: ")), None))
        expect(cell.name.split(": ")[1].split(";")[0] in ("Hit", "Stand", "Double",
                                                           "Surrender, else Hit",
                                                           "Surrender, else Stand"),
               "the cell says its play in words: %r" % cell.name)
        print("A chart cell reads: %r" % cell.name)
        coach = one(s, "check box", "Coach me")
        expect(pyatspi.STATE_CHECKED not in states(coach), "the coach is off at first")
        keys.press("alt+c")
        wait_for("the coach's box to be checked", lambda: pyatspi.STATE_CHECKED in states(coach))
        keys.press("Escape")
        wait_for("Strategy to close", lambda: not showing(s))

        # The coach stops a stand the hint rates below a hit; Escape plays nothing, Enter plays the
        # best instead.
        wait_for("the table to have the keyboard again", lambda: pyatspi.STATE_ACTIVE in states(w))
        keys.press("alt+p")
        announced(table, "You have Nine of hearts and Seven of clubs, 16. Dealer shows Seven of "
                         "diamonds. On offer: Surrender.")
        keys.press("alt+s")
        c = table.window("Coach")
        expect(c.getRoleName() in ("alert", "dialog"), "Coach is an alert, not " + c.getRoleName())
        words = [n.name for n in find(c, "label")]
        expect(any(n.startswith("Hit is best here. Stand gives up ") for n in words),
               "the Coach window says what the stand gives up: %r" % words)
        print("The Coach window reads: %r" % words)
        expect_named(c, "push button", "Hit instead")
        expect_named(c, "push button", "Stand anyway")
        keys.press("Escape")
        wait_for("Coach to close", lambda: all(x.name != "Coach" for x in table.windows()))
        expect_named(w, "label", "Your total: 16")
        wait_for("the table to have the keyboard again", lambda: pyatspi.STATE_ACTIVE in states(w))
        keys.press("alt+s")
        table.window("Coach")
        keys.press("Return")
        wait_for("Coach to close", lambda: all(x.name != "Coach" for x in table.windows()))
        expect_named(w, "label", "Your total: 21")
    finally:
        table.close()
    print("AT-SPI tree: %d checks passed" % screenreader.checks)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    try:
        main(sys.argv[1], sys.argv[2])
    except Failure as failure:
        print("FAILED:", failure, file=sys.stderr)
        sys.exit(1)
