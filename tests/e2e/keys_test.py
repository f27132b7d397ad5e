#!/usr/bin/env python3
"""A whole game in a real window with key events only, on a fresh home folder at one screen
size: Return starts from the name field, Tab and Return answer the analytics question, Return
deals and bids, the arrows pick each card and Return plays it (and confirms it), the speed slider
moves by its keys, Escape closes the info panel and the keys go back to where they were, and
after the game "Exit" is reached with Tab and answered with Return. Screenshots of the picked
card and of each dialog's focused button go to the output folder."""

import sys
import time

from window_test import BACK_IN_HAND_S, Table, check, gold_button, refused, same_place, wait_for_gold
import xwindow
from xwindow import Failure, Game

RESULT = " heeft het spelletje gewonnen."
BIDDING_POPUP_AFTER_S = 5
# From the hand with the tools open, Tab passes the three tab buttons, "laatste slag inkijken",
# the confirmation switch and "herverdeel kaarten" before it reaches the speed slider.
TABS_TO_SPEED = 7
# The speed slider moves a quarter a key, from 1 to 4.
SPEED_STEPS = 12


def press(game, what, keys, done, timeout=30):
    """Sends the keys once the screen is still, and waits until they have done what they are for."""
    game.wait_until_still()
    print(f"keys for {what}: {' '.join(keys)}", file=sys.stderr)
    game.key(*keys)
    game.wait_for(f"{what} to take effect", done, timeout)


def answer_dialog(game, what, done, shot=None):
    """A dialog whose focus starts on its gold main answer: Return gives that answer."""
    button = wait_for_gold(game, what, 60)
    if shot:
        game.wait_until_still()
        game.screenshot(shot)
    press(game, what, ["Return"], done)
    return button


def answer_bidding(game, answered, shot):
    """The bidding popup opens five seconds after the question. Its main answer is gold and has
    the keys; when that answer is withdrawn nothing is gold, and the keys are on "Passen". A
    Return sent before the popup is up goes to the hand, which then has nothing to play."""
    for _ in range(6):
        game.poll_for("the bidding popup", lambda: gold_button(game), BIDDING_POPUP_AFTER_S + 3)
        game.wait_until_still()
        if shot:
            game.screenshot(shot)
            shot = None
        print("keys for the bidding popup: Return", file=sys.stderr)
        game.key("Return")
        if game.poll_for("the answer", answered, 10):
            return
    raise Failure("the bidding popup took no answer")


def results(game):
    return sum(1 for text in game.log_texts() if text.endswith(RESULT))


def my_turn(game, table):
    """Whether the table waits for the human's card: the last turn named him and he has not
    played since."""
    for line in reversed([l for l in game.lines() if l.get("type") == "msg"]):
        if line["name"] == "MSG_PLAY_CARD" and line.get("var4") == table.self_id:
            return False
        if line["name"] == "MSG_NEXT_PLAYER":
            return line.get("var1") == table.self_id
    return False


def play_by_keys(game, table, shots_left):
    """Picks the human's cards with the arrows and lays them with Return until the referee takes
    one; the confirmation's "Leggen" has the focus and Return answers it."""
    for card in table.candidates():
        hand = table.hand()
        logs_before = len(game.log_texts())
        game.key("Home", *["Right"] * hand.index(card))
        if shots_left:
            game.wait_until_still()
            game.screenshot("picked")
        game.key("Return")
        played = lambda: any(m["var1"] == card for m in game.messages("MSG_PLAY_CARD"))
        outcome = game.wait_for("the confirmation or a refusal", lambda: (
            "refused" if refused(table, card, game.log_texts()[logs_before:])
            else "played" if played() else gold_button(game)), 30)
        if outcome == "refused":
            time.sleep(BACK_IN_HAND_S / table.speed_now())
            game.wait_until_still()
            continue
        if outcome != "played":
            if shots_left:
                game.wait_until_still()
                game.screenshot("kaart-leggen")
            press(game, "Leggen", ["Return"], played)
        return
    raise Failure("the referee refused every card of the hand")


def speed_by_keys(game, home):
    """The tools by "3", Tab to the speed slider, its top by the arrow; "1" gives the log back."""
    press(game, "the speed slider", ["3"] + ["Tab"] * TABS_TO_SPEED + ["Right"] * SPEED_STEPS,
          lambda: home.settings().get("snelheid") == "4")
    game.screenshot("speed")
    game.key("1")


def info_by_keys(game):
    """From the hand Shift+Tab goes round to the last control, "Exit", and on to "Info"; Escape
    closes the panel and the keys are back on "Info", so two Tabs reach "Exit" again."""
    game.key("3", "shift+Tab", "shift+Tab", "shift+Tab")
    game.wait_until_still()
    game.screenshot("info-focused")
    game.key("Return")
    ga_terug = wait_for_gold(game, "the info panel")
    game.wait_until_still()
    game.screenshot("info")
    press(game, "Escape in the info panel", ["Escape"], lambda: not same_place(gold_button(game), ga_terug))
    game.wait_until_still()
    game.screenshot("info-closed")


def run(app, size, home, shots):
    with Game(app, size, home, shots, "keys") as game:
        game.wait_for_window()
        game.screenshot("join")
        # The name field has the keys: Return starts.
        press(game, "Start", ["Return"], lambda: gold_button(game) is not None)
        game.wait_until_still()
        game.screenshot("analytics-question")
        # "Ja" has the focus; Tab goes to "Nee".
        press(game, "Nee", ["Tab", "Return"], game.start_line)
        check(home.settings().get("track") == "false", f"track after Nee: {home.settings()}")
        table = Table(game)
        table.speed_now = lambda: float(home.settings().get("snelheid", "1"))

        deals = questions = 0
        shots_left = True
        exit_ready = False
        deadline = time.monotonic() + 480
        while True:
            check(time.monotonic() < deadline, "the game did not end")
            game.poll_for("the table to wait for the human", lambda: False, 0.1)
            mine = lambda name: [m for m in game.messages(name) if m.get("var1") == table.self_id]
            if len(mine("MSG_SHOW_DEAL_BUTTON")) > deals:
                dealt = len(game.messages("MSG_KAARTEN_VERDEELD"))
                answer_dialog(game, "the deal dialog", lambda: len(game.messages("MSG_KAARTEN_VERDEELD")) > dealt,
                              shot="deal-dialog" if deals == 0 else None)
                deals += 1
            elif len(mine("MSG_VRAAG_GA_JE_ERVOOR")) > questions:
                answered = lambda: sum(1 for m in game.messages("MSG_ANTWOORD_GA_JE_ERVOOR")
                                       if m.get("var5") == table.self_id) > questions
                answer_bidding(game, answered, "bidding-popup" if questions == 0 else None)
                questions += 1
            elif my_turn(game, table):
                if exit_ready:
                    break
                if shots_left:
                    speed_by_keys(game, home)
                    info_by_keys(game)
                play_by_keys(game, table, shots_left)
                shots_left = False
            if results(game) > 0 and not exit_ready:
                game.wait_until_still()
                game.screenshot("game-over")
                exit_ready = True

        # The table waits for the human again, in the next game: "Exit" is the last control.
        game.key("3", "shift+Tab")
        game.wait_until_still()
        exit_button = gold_button(game)
        game.key("Return")
        wait_for_gold(game, "the exit dialog", away_from=exit_button)
        game.wait_until_still()
        game.screenshot("exit-dialog")
        # "Ja" is the main answer and has the focus.
        press(game, "Ja", ["Return"], lambda: game.proc.poll() is not None)
        check(game.proc.wait() == 0, f"exit code {game.proc.returncode}")


if __name__ == "__main__":
    sys.exit(xwindow.main(run))
