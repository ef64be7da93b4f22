#!/usr/bin/python3
"""Orca itself, at its default settings, beside the table on a stacked shoe: keys are pressed
through the X server as a player presses them, and after each key the phrases Orca speaks (from
its debug log) are checked: the one short summary of what changed, spoken once, the hint, the
sound level, the dealer's pace, the whole table on F2, a message box as it opens, a cell of the
Strategy window's chart and the Coach window.

    scripts/with-at-spi.sh /usr/bin/python3 tests/a11y/orca_test.py PROGRAM CARDS_FOLDER
    ... orca_test.py PROGRAM CARDS_FOLDER --play N   plays N deals by keys alone and prints all
                                                     Orca said (each action must be told once)
    ... orca_test.py PROGRAM CARDS_FOLDER --german   the table in German: the news of two deals
                                                     and the hint, in the German catalogue's words"""

import re
import sys
import time

from screenreader import Failure, Keyboard, Orca, Table, wait_for

NOTE = "notification "
QUIET = 0.6  # seconds without a new phrase after which Orca is taken to be done with a key


def settle(orca, expected_count=0):
    """Waits until Orca has said at least `expected_count` phrases since the mark and then
    nothing for a moment; answers the phrases."""
    last = None
    quiet_since = time.monotonic()
    end = time.monotonic() + 30
    while time.monotonic() < end:
        said = orca.since_mark()
        if said != last:
            last = said
            quiet_since = time.monotonic()
        elif len(said) >= expected_count and time.monotonic() - quiet_since > QUIET:
            return said
        time.sleep(0.05)
    raise Failure("Orca did not settle; it said %r" % last)


def press(orca, keys, key, told=None, also=(), told_start=None):
    """Presses `key`; checks that the table's one notification is `told` (or starts with
    `told_start`) and that each phrase of `also` was spoken too. Answers the phrases."""
    orca.mark()
    keys.press(key)
    if told is not None or told_start is not None:
        wait_for("Orca to say the news of %s" % key,
                 lambda: any(p.startswith(NOTE) for p in orca.since_mark()), timeout=30)
    for phrase in also:
        try:
            wait_for("Orca to say %r after %s" % (phrase, key),
                     lambda: phrase in orca.since_mark(), timeout=30)
        except Failure as failure:
            raise Failure("%s; it said %r" % (failure, orca.since_mark()))
    said = settle(orca)
    notes = [p[len(NOTE):] for p in said if p.startswith(NOTE)]
    if told is not None and notes != [told.rstrip(".") + "." if not told.endswith(".") else told]:
        raise Failure("after %s Orca said %r, not once %r" % (key, said, told))
    if told_start is not None and (len(notes) != 1 or not notes[0].startswith(told_start)):
        raise Failure("after %s Orca said %r, not once %r…" % (key, said, told_start))
    if told is None and told_start is None and notes:
        raise Failure("after %s Orca said news nobody asked for: %r" % (key, notes))
    print("%-9s %s" % (key, " | ".join(said)))
    return said


def checked_run(program, cards):
    keys = Keyboard()
    orca = Orca()
    table = None
    try:
        table = Table(program, cards, [
            # 1: the dealer's ace up, insurance and surrender on offer; a hit busts.
            "9c", "13h", "1s", "6h", "12d",
            # 2: a pair of eights split; the first hand hits to 21, the second stands on 20.
            "13s", "8h", "9d", "8c", "3s", "13h", "2h", "13d",
            # 3: 9-7 against a seven: a stand the coach stops, then the hit it plays instead.
            "5s", "9h", "7d", "7c", "5h", "13d",
            # 4: 20 against the dealer's 19, with the balance near the table's limit.
            "9s", "13h", "13d", "12c",
        ], balance=1000, level=1)
        wait_for("Orca to meet the table", lambda: "Bet up push button." in orca.since_mark(),
                 timeout=30)
        settle(orca)

        # The sound level on the focus and as it changes; the dealer's pace.
        for _ in range(3):
            press(orca, keys, "Tab")  # Bet down, Cash Out, Speed
        press(orca, keys, "space", told="Dealer speed: slow.")
        press(orca, keys, "Tab")      # About
        press(orca, keys, "Tab")      # Strategy
        press(orca, keys, "Tab")      # Play
        press(orca, keys, "Tab", also=["Play sounds combo box.", "1 - Little."])
        press(orca, keys, "Down", told="Play sounds: 2 - A Bit.")

        # Deal 1.
        press(orca, keys, "alt+p", told="You have King of hearts and Six of hearts, 16. Dealer "
                                        "shows Ace of spades. On offer: Insurance and Surrender.")
        press(orca, keys, "F1", told_start="Best: ")
        press(orca, keys, "F2", told="Dealer shows Ace of spades. You have King of hearts and Six "
                                     "of hearts, 16. Bet 10. Balance 990. On offer: Hit, Stand, "
                                     "Double Down, Surrender and Insurance.")
        press(orca, keys, "alt+h", told="Queen of diamonds, 26. Busted. Dealer had Nine of clubs "
                                        "and Ace of spades. Balance 990.")

        # Deal 2.
        press(orca, keys, "alt+p", told="You have Eight of hearts and Eight of clubs, 16. Dealer "
                                        "shows Nine of diamonds. On offer: Split and Surrender.")
        press(orca, keys, "alt+l", told="Split. Hand 1: Eight of clubs and Three of spades, 11.")
        press(orca, keys, "alt+h", told="King of hearts, 21. Hand 1 stands on 21. Hand 2: Eight "
                                        "of hearts and Two of hearts, 10.")
        press(orca, keys, "F2", told="Dealer shows Nine of diamonds. Hand 2: Eight of hearts and "
                                     "Two of hearts, 10. Hand 1 stood on 21. Bet 20. Balance 970. "
                                     "On offer: Hit, Stand and Double Down.")
        press(orca, keys, "alt+h", told="King of diamonds, 20.")
        press(orca, keys, "alt+s", told="Dealer has King of spades and Nine of diamonds, 19. "
                                        "Hand 2 wins, 20 back. Hand 1 wins, 20 back. Balance 1010.")

        # The Strategy window: a chart cell in words (Orca reads the cells of its row).
        # Focus walks from the bet selector to the hard chart; how many Tabs that takes depends
        # on where the window opens its focus, so Tab until Orca names the hard chart.
        press(orca, keys, "alt+g")
        heard = []
        for _ in range(5):
            said = press(orca, keys, "Tab")
            heard += said
            if any("Hard" in p for p in said):
                break
        else:
            raise Failure("Tab never reached the hard chart; Orca said %r" % heard)
        said = press(orca, keys, "Down")
        if not any(re.match(r"Hard \d+ against (\d|J/Q/K|A): (Hit|Stand|Double|Split|Surrender)",
                            p) for p in said):
            raise Failure("a chart cell was read as %r" % said)
        press(orca, keys, "Escape")

        # The coach: F3, then a stand it stops; Escape plays nothing, Enter the hit instead.
        press(orca, keys, "F3", told_start="Coach on")
        press(orca, keys, "alt+p", told="You have Nine of hearts and Seven of clubs, 16. Dealer "
                                        "shows Seven of diamonds. On offer: Surrender.")
        for answer in ["Escape", "Return"]:
            said = press(orca, keys, "alt+s")
            if "alert Coach." not in said or not any(
                    p.startswith("Hit is best here. Stand gives up ") for p in said):
                raise Failure("the Coach window was spoken as %r" % said)
            if answer == "Escape":
                press(orca, keys, "Escape")  # no news: nothing played
        press(orca, keys, "Return", told_start="Five of hearts, 21.")
        press(orca, keys, "F3", told_start="Coach off")

        # A new balance near the limit, then a win the balance cannot hold: the message box is
        # spoken as it opens, the deal's news once it is closed.
        press(orca, keys, "alt+r", also=["Reset Balance dialog Enter your new balance:",
                                         "New balance text."])
        for digit in "32760":
            press(orca, keys, digit)
        press(orca, keys, "Return", told="Balance 32760.")
        press(orca, keys, "alt+p", told="You have King of hearts and Queen of clubs, 20. Dealer "
                                        "shows King of diamonds. On offer: Surrender.")
        limit = ("Your balance is at the table's limit of 32767 credits, so 3 credits of this "
                 "deal's return could not be added to it.")
        press(orca, keys, "alt+s", also=[limit])
        press(orca, keys, "Return", told="Dealer has Nine of spades and King of diamonds, 19. "
                                         "You win, 20 back. Balance 32767.")

        print("Orca heard the table as it should")
    finally:
        if table:
            table.close()
        orca.close()
        orca.remove()


def german_run(program, cards):
    """The table started with LANGUAGE=de: its news as the German catalogue words it, the buttons
    pressed by their German access keys (Geben, Karte, Halten). Orca's own words (the roles) stay
    in the language Orca runs in."""
    keys = Keyboard()
    orca = Orca()
    table = None
    try:
        table = Table(program, cards, [
            # 1: the dealer's ace up, insurance and surrender on offer; a hit busts.
            "9c", "13h", "1s", "6h", "12d",
            # 2: 20 against the dealer's 19.
            "9s", "13h", "13d", "12c",
        ], balance=1000, level=1, language="de")
        wait_for("Orca to meet the table in German",
                 lambda: "Einsatz erhöhen push button." in orca.since_mark(), timeout=30)
        settle(orca)

        press(orca, keys, "alt+g", told="Du hast König Herz und Sechs Herz, 16. Die Bank zeigt "
                                        "Ass Pik. Angeboten: Versicherung und Aufgeben.")
        said = press(orca, keys, "F1", told_start="Am besten: ")
        if not any(re.search(r"Karte [−+]?\d+,\d\d", p) for p in said):
            raise Failure("the hint's values were not read with a decimal comma: %r" % said)
        press(orca, keys, "alt+k", told="Dame Karo, 26. Überkauft. Die Bank hatte Neun Kreuz und "
                                        "Ass Pik. Guthaben 990.")
        press(orca, keys, "alt+g", told="Du hast König Herz und Dame Kreuz, 20. Die Bank zeigt "
                                        "König Karo. Angeboten: Aufgeben.")
        press(orca, keys, "alt+h", told="Die Bank hat Neun Pik und König Karo, 19. Du gewinnst, "
                                        "20 zurück. Guthaben 1000.")
        print("Orca heard the table in German as it should")
    finally:
        if table:
            table.close()
        orca.close()
        orca.remove()


def played_run(program, cards, deals):
    """Plays `deals` deals by keys: hit below 17 (double on 10 or 11, split eights and aces),
    stand otherwise, and F2 now and then; prints everything Orca said."""
    keys = Keyboard()
    orca = Orca()
    table = None
    transcript = []
    try:
        table = Table(program, cards, [], balance=1000, level=1)
        wait_for("Orca to meet the table", lambda: "Bet up push button." in orca.since_mark(),
                 timeout=30)
        transcript += settle(orca)

        def act(key):
            said = press(orca, keys, key, told_start="")
            transcript.extend("%s: %s" % (key, p) for p in said)
            return [p[len(NOTE):] for p in said if p.startswith(NOTE)][0]

        for deal in range(deals):
            news = act("alt+p")
            while True:
                if re.search(r"Balance -?\d+\.$", news) or "Balance" in news and "You have" in news \
                        and "blackjack" in news:
                    break
                totals = re.findall(r", (\d+)\.", news)
                total = int(totals[-1]) if totals else 21
                if deal % 3 == 1 and "On offer" in news:
                    act("F2")
                if "Split" in news and ("Eight of" in news or "Ace of" in news) and "On offer" in news:
                    news = act("alt+l")
                elif total in (10, 11) and "Draws" not in news:
                    news = act("alt+d")
                elif total < 17:
                    news = act("alt+h")
                else:
                    news = act("alt+s")
    finally:
        if table:
            table.close()
        orca.close()
        orca.remove()


if __name__ == "__main__":
    if len(sys.argv) not in (3, 4, 5):
        sys.exit(__doc__)
    try:
        if len(sys.argv) == 5 and sys.argv[3] == "--play":
            played_run(sys.argv[1], sys.argv[2], int(sys.argv[4]))
        elif len(sys.argv) == 4 and sys.argv[3] == "--german":
            german_run(sys.argv[1], sys.argv[2])
        elif len(sys.argv) != 3:
            sys.exit(__doc__)
        else:
            checked_run(sys.argv[1], sys.argv[2])
    except Failure as failure:
        print("FAILED:", failure, file=sys.stderr)
        sys.exit(1)
