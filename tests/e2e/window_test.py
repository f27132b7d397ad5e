#!/usr/bin/env python3
"""The game in a real window, driven by real pointer and key events: two runs on one fresh
home folder at one screen size. The first run meets the join screen with its defaults, the
analytics question, the table, the deal, the bidding, a card played in turn and one played out
of turn, and the tools' switches; the second run goes from "Start" through "Verder spelen" to
the table as the first run left it, with what the first run chose. Screenshots of every screen and dialog go to the output folder."""

import math
import sys
import time

import xwindow
from xwindow import Failure, Game

GOLD = (0xE0, 0xB4, 0x4C)
SUITS = ["Schoppen", "Harten", "Klaveren", "Ruiten"]  # the table's hand order
TABLE_WIDTH, TABLE_HEIGHT, CARD_WIDTH = 318, 250, 72
TROEL_REMINDER = "Met troel moet je de eerste ronde met de aas van de troeven uitkomen."
# How long a click may take to show its effect before it counts as lost, when what it was
# for still shows unchanged.
CLICK_LOST_AFTER = 10
# A refused card goes back to its place 0.1 s after the drop, in a flight of 1 s (both over the
# game's speed), and stays on top of its neighbours until it is there.
BACK_IN_HAND_S = 1.1


def check(condition, message):
    if not condition:
        raise Failure(message)


class Layout:
    """Where things are on the stage, from the same rules the game lays itself out by."""

    def __init__(self, width, height, zoom):
        self.zoom = zoom
        self.w = int(width / zoom)
        self.h = int(height / zoom)
        self.factor = min(width / self.w, height / self.h)
        self.x0 = (width - self.w * self.factor) / 2
        self.y0 = (height - self.h * self.factor) / 2
        self.min_zoom = 0.5 if width <= 550 or height <= 880 else 1
        largest = max(self.min_zoom, max(1, math.floor(min(width / 550, height / 880) * 100 + 0.5) / 100))
        self.zoom_offered = largest != self.min_zoom

    def screen(self, x, y):
        return self.x0 + x * self.factor, self.y0 + y * self.factor

    def hand_card(self, slot):
        """The visible strip of the hand card in this slot (its place in the hand as dealt)."""
        spacing = self.w // 13
        start = 0
        if spacing > 80:
            spacing = 80
            start = (self.w - 80 * 13) // 2
        visible = min(spacing, CARD_WIDTH)
        return self.screen(start + slot * spacing + visible / 2, 360 + 60)

    def table_centre(self):
        return self.screen(self.w / 2, 100 + TABLE_HEIGHT / 2)

    def tab_button(self, index):
        bar = min(450, self.w)
        width = (bar - 10) / 3
        return self.screen(index * (width + 5) + width / 2, 480 + 28)

    def tools_switch(self, row):
        button = min(190, (self.w - 20) * 0.36)
        label = min(150, (self.w - 20) * 0.24)
        return self.screen(5 + button + 5 + label + 5 + 25, 540 + 5 + row * 53 + 24)

    def tools_button(self, row):
        button = min(190, (self.w - 20) * 0.36)
        return self.screen(5 + button / 2, 540 + 5 + row * 53 + 24)


def suit_of(card):
    return card.split(" ")[0]


def same_place(button, other):
    """Whether two gold buttons found are one: their centres agree."""
    return (button is not None and other is not None
            and all(abs(a - b) <= 4 for a, b in zip(button[:2], other[:2])))


def gold_button(game, away_from=None):
    """The gold button on the screen; with away_from, only one elsewhere than that one, which
    the screen may still show for a while after the click that answered it."""
    button = game.find_colour(GOLD)
    return None if same_place(button, away_from) else button


def wait_for_gold(game, what, timeout=30, away_from=None):
    return game.wait_for(what, lambda: gold_button(game, away_from), timeout)


def press_gold(game, what, done=None, away_from=None, beside=None, timeout=90):
    """Clicks a gold button (or the point `beside` gives beside it) until done() holds; without
    done, until the button goes. A click is made again only when it provably did nothing: a while
    later done() does not hold, the game has handled its input and idles, and the button still
    shows where it was. Returns the button."""
    deadline = time.monotonic() + timeout
    while True:
        button = wait_for_gold(game, what, max(1, deadline - time.monotonic()), away_from)
        x, y = beside(button) if beside else button[:2]
        print(f"clicking {what} at {int(x)},{int(y)}", file=sys.stderr)
        game.click(x, y)
        game.pointer_away()
        taken = done or (lambda: not same_place(gold_button(game), button))
        if game.poll_for(f"{what} to take effect", taken, min(CLICK_LOST_AFTER, deadline - time.monotonic())):
            return button
        game.wait_until_idle(max(1, deadline - time.monotonic()))
        if taken():
            return button
        if not same_place(gold_button(game), button):
            # The screen moved on: the click was taken, and its effect is on its way.
            game.wait_for(f"{what} to take effect", taken, max(1, deadline - time.monotonic()))
            return button
        check(time.monotonic() < deadline, f"timed out waiting for {what} to take effect")
        print(f"{what} did nothing: clicking again", file=sys.stderr)


class Table:
    """Follows the human's hand and the trick from the transcript."""

    def __init__(self, game):
        self.game = game
        start = game.start_line()
        check(start is not None, "no start line in the transcript")
        self.self_id = start["clients"][0]

    def slots(self):
        """The human's cards of the last deal, each with its slot: the deal hands them out in the
        hand's order, and a card keeps its slot while the others are played, leaving gaps."""
        dealt = [m for m in self.game.messages("MSG_DEAL_CARD") if m.get("var2") == self.self_id][-13:]
        slots = {m["var1"]: int(m["var3"]) for m in dealt}
        check(sorted(slots, key=slots.get) == sorted(slots, key=lambda c: (SUITS.index(suit_of(c)), slots[c])),
              f"the hand was not dealt in the hand's order: {slots}")
        return slots

    def slot(self, card):
        return self.slots()[card]

    def hand(self):
        """The cards the human still holds, in the hand's order."""
        slots = self.slots()
        played = {m["var1"] for m in self.game.messages("MSG_PLAY_CARD")}
        return sorted((c for c in slots if c not in played), key=slots.get)

    def plays(self):
        """The cards on the table, each with who played it: those played since the last turn
        that went to an empty table."""
        lines = [l for l in self.game.lines() if l.get("type") == "msg"]
        plays = []
        for line in lines:
            if line["name"] == "MSG_NEW_GAME":
                plays = []
            elif line["name"] == "MSG_PLAY_CARD":
                plays.append((line["var1"], line["var4"]))
                if len(plays) == 4:
                    plays = []
        return plays

    def trick(self):
        return [card for card, _ in self.plays()]

    def two_computers_before_human(self):
        """Whether at least two computers play before the human's next turn: Jan-01 or Jef-02
        (the seats three and two before the human's) is to play, and the human has not played
        in this trick yet, so the human cannot lead the next one either."""
        far = self.game.start_line()["clients"][1:3]
        return self.turn() in far and self.self_id not in (player for _, player in self.plays())

    def speed(self):
        return float(self.game.start_line()["speed"])

    def trump(self):
        """The suit of the game's trumps as the cards name it, from the log's announcement."""
        announced = [t for t in self.game.log_texts() if t.startswith("troef is ")]
        return announced[-1][len("troef is "):].capitalize() if announced else None

    def turn(self):
        turns = self.game.messages("MSG_NEXT_PLAYER")
        return turns[-1]["var1"] if turns else None

    def candidates(self):
        """The human's cards, the likeliest to be taken first."""
        hand = self.hand()
        trick = self.trick()
        if trick:
            led = suit_of(trick[0])
            following = [c for c in hand if suit_of(c) == led]
            if following:
                return following + [c for c in hand if c not in following]
        return hand[::-1]


def first_run(app, size, home, shots):
    game = Game(app, size, home, shots, "first")
    try:
        game.wait_for_window()
        settings = game.wait_for("the first settings", lambda: (stored := home.settings()).get("scale") and stored)
        check(settings.get("playerName") == "Speler", f"first start: name {settings}")
        check(settings.get("difficulty") == "NORMAL", f"first start: difficulty {settings}")
        layout = Layout(size.width, size.height, float(settings["scale"]))
        game.screenshot("join")

        # A name and the easy computer players, then "Start" by the pointer.
        game.key("ctrl+a")
        game.type("Mieke")
        game.key("Tab", "Up")
        game.wait_for("the difficulty stored", lambda: home.settings().get("difficulty") == "EASY", 30)
        game.wait_until_still()
        game.screenshot("join-filled")
        # The question's "Ja" is its gold button, where "Start" was not.
        start_button = wait_for_gold(game, "the Start button")
        press_gold(game, "the Start button", lambda: gold_button(game, away_from=start_button))

        ja = wait_for_gold(game, "the Ja button", away_from=start_button)
        game.wait_until_still()
        game.screenshot("analytics-question")
        check(game.start_line() is None, "the table started before the analytics question")
        press_gold(game, "Nee", game.start_line, away_from=start_button,
                   beside=lambda ja: (ja[0] + ja[2] + 25 * layout.factor + 4, ja[1]))  # beside "Ja"
        start = game.start_line()
        check(start["names"][0] == "Mieke", f"the human's name {start['names']}")
        check(start["difficulty"] == "EASY", f"difficulty {start['difficulty']}")
        settings = home.settings()
        check(settings.get("track") == "false", f"track after Nee: {settings}")
        check(settings.get("googleAnalyticsQuestionAsked") == "true", f"question asked: {settings}")
        table = Table(game)

        # The deal dialog, then the deal.
        game.wait_for("the deal request", lambda: any(
            m.get("var1") == table.self_id for m in game.messages("MSG_SHOW_DEAL_BUTTON")), 60)
        wait_for_gold(game, "the Deal button", away_from=ja)
        game.wait_until_still()
        game.screenshot("deal-dialog")
        press_gold(game, "the Deal button", lambda: game.messages("MSG_KAARTEN_VERDEELD"), away_from=ja)
        check(len(game.messages("MSG_DEAL_CARD")) == 52, "52 cards dealt")
        game.screenshot("dealing")

        bid_main_answer(game, table)
        game.wait_for("the contract", lambda: game.messages("MSG_NEW_GAME") or game.messages(
            "MSG_KAARTEN_TERUG_BIJEEN"), 30)
        check(game.messages("MSG_NEW_GAME"), "the bidding ended in a new deal instead of a game")
        game.wait_until_still()
        game.screenshot("game-started")

        played_in_turn = tried_out_of_turn = False
        while not (played_in_turn and tried_out_of_turn):
            game.wait_for("a turn", table.turn, 60)
            turn = table.turn()
            turns_before = len(game.messages("MSG_NEXT_PLAYER"))
            if not tried_out_of_turn and table.two_computers_before_human():
                # A computer is to play, and the next seat is a computer too: the human's card
                # flies back with a remark in the log, however long the drag takes.
                game.drag(layout.hand_card(table.slot(table.hand()[-1])), layout.table_centre())
                game.wait_for("the remark", lambda: "U was niet aan zet!" in game.log_texts(), 30)
                game.screenshot("out-of-turn")
                tried_out_of_turn = True
            elif turn == table.self_id:
                # The table waits for the human: play on until a computer leads.
                play_a_card(game, table, layout, look=not played_in_turn)
                played_in_turn = True
            game.wait_for("the next turn", lambda: len(game.messages("MSG_NEXT_PLAYER")) > turns_before, 60)
        # The dialogs next are opened while the table waits for the human, so what they offer
        # (the last trick, above all) stays as it is.
        game.wait_for("the human's turn", lambda: table.turn() == table.self_id, 60)

        # The tools: the confirmation switch off, the analytics switch on.
        game.click(*layout.tab_button(2))
        game.wait_until_still()
        game.screenshot("tools")
        game.click(*layout.tools_switch(0))
        game.wait_for("bevestiging stored", lambda: home.settings().get("bevestiging") == "false", 30)
        # Info and the analytics switch come after the statistics' row.
        analytics_row = 4 if layout.zoom_offered else 3
        game.click(*layout.tools_switch(analytics_row))
        game.wait_for("track stored", lambda: home.settings().get("track") == "true", 30)
        game.click(*layout.tab_button(1))
        game.wait_until_still()
        game.screenshot("score")
        game.click(*layout.tab_button(0))
        game.wait_until_still()
        game.screenshot("messages")

        look_at_dialogs(game, layout, analytics_row)

        # "Exit" asks first; "Ja" ends the game.
        game.click(*layout.tab_button(2))
        game.wait_until_still()
        game.click(*layout.tools_button(analytics_row + 1))
        wait_for_gold(game, "the exit dialog")
        game.wait_until_still()
        game.screenshot("exit-dialog")
        press_gold(game, "Ja", lambda: game.proc.poll() is not None)
        check(game.proc.wait() == 0, f"exit code {game.proc.returncode}")
        return float(home.settings()["scale"]), game
    except Exception:
        game.screenshot("failure")
        sys.stderr.write(game.output())
        raise
    finally:
        game.stop()


def bid_main_answer(game, table):
    """The bidding popup five seconds after the question; its main answer ("Er voor gaan", or
    "Doorgaan met troel" when the human holds three aces) answers it."""
    game.wait_for("the question to the human", lambda: any(
        m.get("var1") == table.self_id for m in game.messages("MSG_VRAAG_GA_JE_ERVOOR")), 30)
    wait_for_gold(game, "the bidding popup", 30)
    game.wait_until_still()
    game.screenshot("bidding-popup")
    press_gold(game, "the main answer", lambda: any(
        m.get("var5") == table.self_id and m.get("var1") in ("true", "MODE_troel")
        for m in game.messages("MSG_ANTWOORD_GA_JE_ERVOOR")))


def look_at_dialogs(game, layout, analytics_row):
    """Opens the dialogs of the tools and the log once each, for a look, and closes them."""
    game.click(*layout.tab_button(2))
    game.wait_until_still()
    game.click(*layout.tools_button(analytics_row - 1))  # "statistieken"
    wait_for_gold(game, "the statistics")
    game.wait_until_still()
    game.screenshot("statistieken")
    press_gold(game, "Ga terug")
    game.wait_until_still()
    game.click(*layout.tools_button(analytics_row))  # "Info"
    wait_for_gold(game, "the info panel")
    game.wait_until_still()
    game.screenshot("info")
    press_gold(game, "Ga terug")
    game.wait_until_still()
    game.click(*layout.tools_button(1))  # "herverdeel kaarten"
    ok = wait_for_gold(game, "the redeal confirmation")
    game.wait_until_still()
    game.screenshot("redeal-confirmation")
    game.key("Escape")  # "Annuleer", the cancelling answer; "Ok" has the focus
    game.wait_for("the redeal confirmation to close", lambda: not same_place(gold_button(game), ok))
    game.wait_until_still()
    # The last trick shows once a trick has been won.
    trick_taken = any(" heeft gewonnen met " in text for text in game.log_texts())
    game.click(*layout.tools_button(0))  # "laatste slag inkijken"
    if trick_taken:
        wait_for_gold(game, "the last trick")
        game.wait_until_still()
        game.screenshot("last-trick")
        press_gold(game, "Ga terug")
        game.wait_until_still()
    game.click(*layout.tab_button(0))
    game.wait_until_still()
    game.click(*layout.screen(layout.w / 3, 540 + 15))  # the first line of the log
    wait_for_gold(game, "the message popup")
    game.wait_until_still()
    game.screenshot("message")
    press_gold(game, "Ok")
    game.wait_until_still()


def refused(table, card, remarks):
    """Whether the referee's remarks on a dropped card refuse it. Every remark but one refuses; the
    reminder that troel opens with the ace of trumps comes with that ace as well, which is taken."""
    if any(remark != TROEL_REMINDER for remark in remarks):
        return True
    return bool(remarks) and card != f"{table.trump()} Aas"


def play_a_card(game, table, layout, look=True):
    """Drags the human's cards onto the table until the referee takes one, and plays it."""
    for card in table.candidates():
        logs_before = len(game.log_texts())
        game.drag(layout.hand_card(table.slot(card)), layout.table_centre())
        # The referee writes its remarks before the dialog is drawn: a taken card's remark
        # alone does not tell it from a refused one.
        confirmation = game.wait_for("the confirmation or a refusal", lambda: (
            "refused" if refused(table, card, game.log_texts()[logs_before:]) else gold_button(game)), 30)
        if confirmation == "refused":
            # Until the card is back, it may lie over the next one to drag. The game's clock runs
            # with the wall clock and catches up with it at every input, so once the way back
            # has passed since the remark was seen, the next press finds the card in its place.
            time.sleep(BACK_IN_HAND_S / table.speed())
            game.wait_until_still()
            continue
        game.wait_until_still()
        if look:
            game.screenshot("kaart-leggen")
        press_gold(game, "Leggen", lambda: any(m["var1"] == card for m in game.messages("MSG_PLAY_CARD")))
        if look:
            game.wait_until_still()
            game.screenshot("card-played")
        return True
    raise Failure("the referee refused every card of the hand")


def resumed_as_saved(first, resumed):
    """Whether the resumed table shows what the first run's table showed when it ended: the
    human's hand and every seat's, each score row and each line of the log."""
    start = first.start_line()
    clients = start["clients"]
    hands = {c: [] for c in clients}
    for m in first.messages():
        if m["name"] == "MSG_DEAL_CARD":
            if all(len(h) == 13 for h in hands.values()):
                hands = {c: [] for c in clients}
            hands[m["var2"]].append(m["var1"])
        elif m["name"] == "MSG_PLAY_CARD":
            for hand in hands.values():
                if m["var1"] in hand:
                    hand.remove(m["var1"])
        elif m["name"] == "MSG_KAARTEN_TERUG_BIJEEN":
            hands = {c: [] for c in clients}
    scores = [l["points"] for l in first.lines() if l.get("type") == "score"]
    check(sorted(resumed["hands"][0]) == sorted(hands[clients[0]]),
          f"the human's hand {resumed['hands'][0]} against {hands[clients[0]]}")
    for seat in range(4):
        check(sorted(resumed["hands"][seat]) == sorted(hands[clients[seat]]), f"seat {seat}'s hand")
    check(resumed["score"] == scores, f"score rows {resumed['score']} against {scores}")
    check(resumed["log"] == first.log_texts(), "the log as it was")


def second_run(app, size, home, shots, scale, first):
    game = Game(app, size, home, shots, "second")
    try:
        game.wait_for_window()
        game.screenshot("join-again")
        settings = home.settings()
        check(settings.get("playerName") == "Mieke", f"name kept: {settings}")
        check(settings.get("difficulty") == "EASY", f"difficulty kept: {settings}")
        check(float(settings.get("scale")) == scale, f"zoom kept: {settings}")
        # The party that the first run left is offered, and played on where it was.
        start_button = wait_for_gold(game, "the Start button")
        press_gold(game, "the Start button", lambda: gold_button(game, away_from=start_button))
        wait_for_gold(game, "Verder spelen", away_from=start_button)
        game.wait_until_still()
        game.screenshot("verder-spelen")
        press_gold(game, "Verder spelen", lambda: [l for l in game.lines() if l.get("type") == "resumed"],
                   away_from=start_button)
        start = game.start_line()
        check(start["names"][0] == "Mieke" and start["difficulty"] == "EASY", f"second start: {start}")
        check(start["clients"] == first.start_line()["clients"], "the same seats")
        resumed_as_saved(first, [l for l in game.lines() if l.get("type") == "resumed"][0])
        game.wait_until_still()
        game.screenshot("table-again")
    except Exception:
        game.screenshot("failure")
        sys.stderr.write(game.output())
        raise
    finally:
        game.stop()


def both_runs(app, screen, home, shots):
    scale, first = first_run(app, screen, home, shots)
    second_run(app, screen, home, shots, scale, first)


if __name__ == "__main__":
    sys.exit(xwindow.main(both_runs))
