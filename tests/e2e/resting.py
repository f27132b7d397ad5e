"""A fresh game walked through the screens where it waits for the human, from the join screen
to the human's first card, the tools tab and the info panel, stopping at each: the real-window tests look at
them, the window benchmark measures what each costs while nothing happens."""

import time

from window_test import Layout, Table, press_gold, wait_for_gold

# A party whose first deal the human makes and whose bidding leads to a game.
SEED = "1203"
# The zoom's confirmation opens 250 ms after "Herschaal", the screen behind it dimmed in 500 ms.
RESIZE_CONFIRMATION_S = 1


def walk(game, home, at_rest):
    """Calls at_rest(name) at each resting point, with the pointer out of the way."""
    screen = game.screen

    def rest(name):
        game.pointer_away()
        game.wait_until_still()
        at_rest(name)

    game.wait_for_window()
    rest("join")
    game.key("Tab", "space")  # the difficulty list, open
    rest("join-difficulty-list")
    game.key("Return")  # the entry it showed, chosen again
    scale = float(game.wait_for("the first settings", lambda: home.settings().get("scale")))
    first = Layout(screen.width, screen.height, scale)
    if first.zoom_offered:
        # Another zoom than the first: from here on the stage is magnified or made smaller, and
        # the screens after this one are laid out for it.
        game.key("Tab", "Left" if scale > first.min_zoom else "Right", "Tab", "Return")  # the slider, "Herschaal"
        # The confirmation opens a moment later over the dimmed screen, where "Start" no longer
        # shows gold.
        time.sleep(RESIZE_CONFIRMATION_S)
        game.wait_until_still()
        press_gold(game, "Ok", lambda: float(home.settings()["scale"]) != scale)
        rest("join-zoomed")
    start = wait_for_gold(game, "the Start button")
    press_gold(game, "the Start button", lambda: wait_for_gold(game, "Ja", away_from=start))
    ja = wait_for_gold(game, "the Ja button", away_from=start)
    rest("analytics-question")
    press_gold(game, "Ja", game.start_line, away_from=start)
    table = Table(game)
    settings = game.wait_for("the settings", lambda: (stored := home.settings()).get("scale") and stored)
    layout = Layout(screen.width, screen.height, float(settings["scale"]))

    game.wait_for("the deal request", lambda: any(
        m.get("var1") == table.self_id for m in game.messages("MSG_SHOW_DEAL_BUTTON")), 60)
    wait_for_gold(game, "the Deal button", away_from=ja)
    rest("deal-dialog")
    press_gold(game, "the Deal button", lambda: game.messages("MSG_KAARTEN_VERDEELD"), away_from=ja)
    game.wait_for("the question to the human", lambda: any(
        m.get("var1") == table.self_id for m in game.messages("MSG_VRAAG_GA_JE_ERVOOR")), 30)
    wait_for_gold(game, "the bidding popup", 30)
    rest("bidding-popup")
    press_gold(game, "the main answer", lambda: any(
        m.get("var5") == table.self_id for m in game.messages("MSG_ANTWOORD_GA_JE_ERVOOR")))
    game.wait_for("the contract", lambda: game.messages("MSG_NEW_GAME"), 30)
    game.wait_for("the human's turn", lambda: table.turn() == table.self_id, 60)
    rest("human-to-play")
    game.click(*layout.tab_button(2))
    rest("tools")
    game.click(*layout.tools_button(3 if layout.zoom_offered else 2))  # "Info"
    wait_for_gold(game, "the info panel")
    rest("info")
