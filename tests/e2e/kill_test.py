#!/usr/bin/env python3
"""A party that is never lost: the game in a real window is played and killed with SIGKILL at a
random moment, several times over on one home folder. After each kill the game is started
again, "Start" offers the unfinished party, and "Verder spelen" must bring back exactly what the
last save held: every hand, the score sheet and the log. What the save held is read from the
save's last line and the transcripts of the runs before. Screenshots go to the output folder."""

import os
import random
import signal
import sys
import threading
import time

from window_test import Layout, Table, check, gold_button, play_a_card, press_gold, wait_for_gold
import xwindow
from xwindow import Failure, Game

SAVE = "be.kwadrol.tarvel.partij"
KILLS = 3
# A run plays this long, give or take, before it is killed.
MIN_PLAY_S, MAX_PLAY_S = 6, 25


def save_end(home):
    """The save's last line: where the party stood (messages, log lines, score rows)."""
    for root, _, files in os.walk(home.data):
        if SAVE in files:
            with open(os.path.join(root, SAVE), encoding="utf-8") as f:
                words = f.read().splitlines()[-1].split(" ")
            check(words[0] == "eind", f"the save ends with {words}")
            return {"messages": int(words[3]), "log": int(words[4]), "score": int(words[5])}
    raise Failure("no save was written")


class Party:
    """The party as the runs so far wrote it down: what a resumed table started from, and what
    each run's transcript added after."""

    def __init__(self):
        self.messages, self.log, self.score = [], [], []
        self.hands, self.base_messages = None, 0

    def add_run(self, game):
        resumed = [l for l in game.lines() if l.get("type") == "resumed"]
        lines = game.lines()
        if resumed:
            snap = resumed[0]
            self.messages, self.base_messages = [], snap["messages"]
            self.log, self.score = list(snap["log"]), [list(r) for r in snap["score"]]
            self.hands = [list(h) for h in snap["hands"]]
            lines = lines[lines.index(snap) + 1:]
        self.clients = game.start_line()["clients"]
        for line in lines:
            if line.get("type") == "msg":
                self.messages.append(line)
            elif line.get("type") == "log":
                self.log.append(line["text"])
            elif line.get("type") == "score":
                self.score.append(line["points"])

    def at(self, end):
        """Every hand, the score rows and the log lines at the save's end."""
        hands = self.hands or [[] for _ in range(4)]
        hands = [list(h) for h in hands]
        for m in self.messages[:end["messages"] - self.base_messages]:
            if m["name"] in ("MSG_SHOW_DEAL_BUTTON", "MSG_KAARTEN_TERUG_BIJEEN"):
                hands = [[] for _ in range(4)]
            elif m["name"] == "MSG_DEAL_CARD":
                hands[self.clients.index(m["var2"])].append(m["var1"])
            elif m["name"] == "MSG_PLAY_CARD":
                for hand in hands:
                    if m["var1"] in hand:
                        hand.remove(m["var1"])
        return [sorted(h) for h in hands], self.score[:end["score"]], self.log[:end["log"]]


class FirstTable(Table):
    def in_game(self):
        return bool(self.game.messages("MSG_NEW_GAME"))


class ResumedTable(FirstTable):
    """The hand of a resumed table lies where the resumed line says, until the next deal."""

    def __init__(self, game, snap):
        super().__init__(game)
        self.snap = snap

    def slots(self):
        if any(l.get("name") == "MSG_DEAL_CARD" for l in self.after()):
            return super().slots()
        return dict(self.snap["slots"])

    def after(self):
        lines = self.game.lines()
        return lines[lines.index(self.snap) + 1:]

    def turn(self):
        if any(l.get("name") == "MSG_NEXT_PLAYER" for l in self.after()):
            return super().turn()
        return self.snap["turn"] or None

    def in_game(self):
        if any(l.get("name") == "MSG_NEW_GAME" for l in self.after()):
            return True
        return bool(self.snap["turn"])

    def hand(self):
        slots = self.slots()
        played = {m["var1"] for m in self.game.messages("MSG_PLAY_CARD")}
        return sorted((c for c in slots if c not in played), key=slots.get)


def play(game, table, layout, stop):
    """Answers what the table asks of the human until the game is killed."""
    while not stop.is_set():
        me = table.self_id
        names = [m["name"] for m in game.messages()]
        requests = [i for i, n in enumerate(names) if n == "MSG_SHOW_DEAL_BUTTON"]
        deal_asked = bool(requests) and game.messages()[requests[-1]].get("var1") == me and (
            "MSG_KAARTEN_VERDEELD" not in names[requests[-1]:])
        dealt = names.count("MSG_KAARTEN_VERDEELD")
        asked = [m for m in game.messages("MSG_VRAAG_GA_JE_ERVOOR") if m.get("var1") == me]
        answered = [m for m in game.messages("MSG_ANTWOORD_GA_JE_ERVOOR") if m.get("var5") == me]
        if deal_asked and gold_button(game):
            press_gold(game, "Deal", lambda: len(game.messages("MSG_KAARTEN_VERDEELD")) > dealt)
        elif len(asked) > len(answered) and gold_button(game):
            press_gold(game, "the main answer", lambda: len([
                m for m in game.messages("MSG_ANTWOORD_GA_JE_ERVOOR") if m.get("var5") == me]) > len(answered))
        elif table.turn() == me and table.in_game():
            play_a_card(game, table, layout, look=False)
        else:
            time.sleep(0.2)


def run_once(app, screen, home, shots, party, label, rng, kill=True):
    game = Game(app, screen, home, shots, label)
    stop = threading.Event()
    try:
        game.wait_for_window()
        settings = game.wait_for("the settings", lambda: (stored := home.settings()).get("scale") and stored)
        layout = Layout(screen.width, screen.height, float(settings["scale"]))
        start_button = wait_for_gold(game, "the Start button")
        first = party is None
        if first:
            press_gold(game, "the Start button", lambda: gold_button(game, away_from=start_button))
            ja = press_gold(game, "Nee", game.start_line, away_from=start_button,
                       beside=lambda ja: (ja[0] + ja[2] + 25 * layout.factor + 4, ja[1]))
            table = FirstTable(game)
            # The first deal, then the fastest speed from the tools' slider (the five seconds before
            # the bidding popup leave time), so the runs see a few games.
            wait_for_gold(game, "the Deal button", 60, away_from=ja)
            press_gold(game, "Deal", lambda: game.messages("MSG_KAARTEN_VERDEELD"), away_from=ja)
            game.click(*layout.tab_button(2))
            game.wait_until_still()
            button, label = min(190, (layout.w - 20) * 0.36), min(150, (layout.w - 20) * 0.24)
            game.click(*layout.screen(5 + button + 5 + label + 5 + 192, 540 + 5 + 53 + 24))
            game.wait_for("the speed stored", lambda: float(home.settings().get("snelheid", 1)) > 3, 30)
            game.click(*layout.tab_button(0))
        else:
            press_gold(game, "the Start button", lambda: gold_button(game, away_from=start_button))
            wait_for_gold(game, "Verder spelen", away_from=start_button)
            press_gold(game, "Verder spelen", lambda: [l for l in game.lines() if l.get("type") == "resumed"],
                       away_from=start_button)
            snap = [l for l in game.lines() if l.get("type") == "resumed"][0]
            hands, score, log = party.at(save_end(home))
            check([sorted(h) for h in snap["hands"]] == hands, f"{label}: hands {snap['hands']} against {hands}")
            check(snap["score"] == score, f"{label}: score {snap['score']} against {score}")
            check(snap["log"] == log, f"{label}: the log differs")
            game.wait_until_still()
            game.screenshot("resumed")
            table = ResumedTable(game, snap)
        if not kill:
            return party
        # Killed at a moment nobody chose, whatever the game or the test is doing then.
        delay = rng.uniform(MIN_PLAY_S, MAX_PLAY_S)
        killer = threading.Timer(delay, lambda: (stop.set(), os.kill(game.proc.pid, signal.SIGKILL)))
        killer.start()
        try:
            play(game, table, layout, stop)
        except Exception:
            if not stop.is_set():
                raise
        killer.join()
        game.proc.wait()
        print(f"{label}: killed after {delay:.1f} s", file=sys.stderr)
        party = party or Party()
        party.add_run(game)
        return party
    except Exception:
        stop.set()
        game.screenshot("failure")
        sys.stderr.write(game.output())
        raise
    finally:
        game.stop()


def kill_runs(app, screen, home, shots):
    # The kill moments come from a seed that is told, so a failed run can be played again.
    seed = int(os.environ.get("TARVEL_KILL_SEED", random.randrange(1 << 30)))
    print(f"kill moments from seed {seed} (TARVEL_KILL_SEED)", file=sys.stderr)
    rng = random.Random(seed)
    party = None
    for run in range(KILLS + 1):
        party = run_once(app, screen, home, shots, party, f"kill-{run}", rng, kill=run < KILLS)


if __name__ == "__main__":
    sys.exit(xwindow.main(kill_runs))
