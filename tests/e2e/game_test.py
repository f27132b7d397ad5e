#!/usr/bin/env python3
"""A whole game in a real window, by pointer, and its transcript checked as the simulation's
are. From a fresh home: Start, the analytics question, the deal, the bidding popup's main
answer, then every card of the human's hand until the score row, with the speed moved up to
the fastest at the human's first turn and back to the slowest near the end. The result banner
is looked at in the pause after the game and must be gone at the next deal request; then
tarvel-transcript-check reads the window's transcript: the deals, the turns, the score row at
the moment of the last card, and every delay at the speed it began at."""

import os
import subprocess
import sys
import time

from window_test import Layout, Table, bid_main_answer, check, gold_button, play_a_card, press_gold, wait_for_gold
import xwindow
from xwindow import Game

# The transcript checker of the simulation: its path.
CHECKER = "TARVEL_TRANSCRIPT_CHECK"
# The speed is set back to the slowest with this many cards left, so the pause after the game
# is long enough to be looked at.
SLOW_DOWN_AT = 2
# The banner fades in over a quarter of a second.
BANNER_FADE_S = 0.4


class GameTable(Table):
    """The table as the transcript tells it, at the speed it now plays at."""

    def speed(self):
        changes = [l for l in self.game.lines() if l.get("type") == "speed"]
        return float(changes[-1]["speed"]) if changes else super().speed()

    def rows(self):
        return [l for l in self.game.lines() if l.get("type") == "score"]


def speed_slider(layout, fastest):
    """A point at one end of the speed slider of the tools, which a press moves the knob to."""
    button = min(190, (layout.w - 20) * 0.36)
    label = min(150, (layout.w - 20) * 0.24)
    left = 5 + button + 5 + label + 5
    return layout.screen(left + 198 if fastest else left + 2, 540 + 5 + 53 + 24)


def set_speed(game, table, layout, fastest):
    changes = len([l for l in game.lines() if l.get("type") == "speed"])
    game.click(*layout.tab_button(2))
    game.wait_until_still()
    game.click(*speed_slider(layout, fastest))
    game.wait_for("the change of speed", lambda: len([l for l in game.lines() if l.get("type") == "speed"]) > changes)
    game.click(*layout.tab_button(0))
    game.wait_until_still()
    print(f"speed {table.speed()}", file=sys.stderr)


def start_table(game, home):
    game.wait_for_window()
    settings = game.wait_for("the first settings", lambda: (stored := home.settings()).get("scale") and stored)
    layout = Layout(game.screen.width, game.screen.height, float(settings["scale"]))
    start_button = wait_for_gold(game, "the Start button")
    press_gold(game, "the Start button", lambda: gold_button(game, away_from=start_button))
    wait_for_gold(game, "the Ja button", away_from=start_button)
    press_gold(game, "Nee", game.start_line, away_from=start_button,
               beside=lambda ja: (ja[0] + ja[2] + 25 * layout.factor + 4, ja[1]))
    return layout


def deal_and_bid(game, table):
    game.wait_for("the deal request", lambda: any(
        m.get("var1") == table.self_id for m in game.messages("MSG_SHOW_DEAL_BUTTON")), 60)
    # The deal dialog fades in over the tab bar, whose chosen tab is gold too.
    game.wait_until_still()
    press_gold(game, "the Deal button", lambda: game.messages("MSG_KAARTEN_VERDEELD"))
    bid_main_answer(game, table)
    game.wait_for("the contract", lambda: game.messages("MSG_NEW_GAME"), 60)


def play_the_game(game, table, layout):
    """Plays the human's cards whenever it is the human's turn, until the game's score row."""
    fast = slow = False
    while not table.rows():
        game.wait_for("the human's turn or the end of the game",
                      lambda: table.rows() or table.turn() == table.self_id and len(table.trick()) < 4, 120)
        if table.rows():
            break
        if not fast:
            set_speed(game, table, layout, fastest=True)
            fast = True
        elif not slow and len(table.hand()) <= SLOW_DOWN_AT:
            set_speed(game, table, layout, fastest=False)
            slow = True
        turns = len(game.messages("MSG_NEXT_PLAYER"))
        play_a_card(game, table, layout, look=False)
        game.wait_for("the next turn or the end of the game",
                      lambda: table.rows() or len(game.messages("MSG_NEXT_PLAYER")) > turns, 60)


def look_at_the_result(game, table):
    """The banner in the pause after the game, then the next deal request without it."""
    row = table.rows()[0]
    time.sleep(BANNER_FADE_S)
    game.screenshot("result-banner")
    requests = lambda: [m for m in game.messages("MSG_SHOW_DEAL_BUTTON") if m["t"] > row["t"]]
    game.wait_for("the next deal request", requests, 60)
    waited = requests()[0]["t"] - row["t"]
    print(f"the next deal request came {waited:.0f} ms after the score row", file=sys.stderr)
    time.sleep(0.3)
    game.screenshot("next-deal")


def check_transcript(checker, game):
    result = subprocess.run([checker, game.transcript], capture_output=True, text=True)
    print(result.stdout.strip() or result.stderr.strip(), file=sys.stderr)
    check(result.returncode == 0, f"the window's transcript: {result.stderr.strip()}")
    lines = game.lines()
    check(lines[0]["type"] == "start" and "t" in lines[0], "the transcript begins with its timed start line")
    check(len([l for l in lines if l.get("type") == "speed"]) >= 1, "no change of speed in the transcript")


def whole_game(app, screen, home, shots):
    with Game(app, screen, home, shots, "game") as game:
        layout = start_table(game, home)
        table = GameTable(game)
        deal_and_bid(game, table)
        play_the_game(game, table, layout)
        look_at_the_result(game, table)
    check_transcript(os.environ[CHECKER], game)


if __name__ == "__main__":
    sys.exit(xwindow.main(whole_game))
