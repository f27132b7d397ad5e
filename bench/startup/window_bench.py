#!/usr/bin/env python3
"""Window benchmarks under Xvfb, each against the same machine at the same moment:

  first frame  the game's join screen against a bare Qt Quick window (an application window
               with a text and a button), from starting the process to the first frame
               swapped; runs alternate; medians, and the median of the run-by-run ratios; with
               Mesa's shader cache cold (a first start) and warm (every later start).
  memory       resident memory 3 s after the first frame, the game's join screen against the
               bare window, and the game at the table once the cards are dealt.
  idle CPU     the game resting at every screen where it waits for the human (the join screen,
               its list open, the analytics question, the deal dialog, the bidding popup, the
               human's turn, the tools, the info panel), and the bare window.
  deal frames  the 52-card deal animation at 720 x 900: the time between frames and the time
               each frame took, median, 95th percentile and worst.

The frames are those Qt's scene graph reports (its own qt.scenegraph.time.renderloop log);
nothing in the game is there for the benchmark."""

import argparse
import os
import re
import statistics
import subprocess
import sys
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tests", "e2e"))
import resting  # noqa: E402
from xwindow import Game, Home, Screen  # noqa: E402

FRAME = re.compile(r"frame rendered in (\d+)ms, sync=(\d+), render=(\d+), swap=(\d+)")
TICKS = os.sysconf("SC_CLK_TCK")
PAUSE_MS = 100


class Watched:
    """A process whose scene graph reports every frame; frame times are kept as they arrive."""

    def __init__(self, args, env):
        env = dict(env)
        env["QT_LOGGING_RULES"] = "qt.scenegraph.time.renderloop=true"
        self.started = time.monotonic()
        self.proc = subprocess.Popen(args, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        self.frames = []  # (arrival, total ms)
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        for line in self.proc.stderr:
            m = FRAME.search(line)
            if m and sum(int(v) for v in m.groups()[1:]) > 0:
                self.frames.append((time.monotonic(), int(m.group(1))))

    def first_frame_ms(self, timeout=30):
        deadline = time.monotonic() + timeout
        while not self.frames and time.monotonic() < deadline:
            time.sleep(0.005)
        if not self.frames:
            raise RuntimeError("no frame")
        return (self.frames[0][0] - self.started) * 1000

    def cpu_seconds(self):
        with open(f"/proc/{self.proc.pid}/stat") as f:
            fields = f.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / TICKS

    def stop_after_first_frame(self):
        self.first_frame_ms()
        time.sleep(0.5)
        self.stop()

    def stop(self):
        self.proc.terminate()
        try:
            self.proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.proc.kill()


def environment(screen, home):
    env = dict(os.environ)
    env.pop("QT_QPA_PLATFORM", None)
    env.update(screen.env())
    env.update(home.env())
    return env


def first_frames(app, bare, runs, warm):
    """Cold: a fresh home every run, so Mesa's shader cache is empty, as on a first start.
    Warm: one home per program, kept between runs, as on every later start."""
    screen = Screen(720, 900)
    homes = {app: Home(), bare: Home()}
    game, floor = [], []
    try:
        if warm:
            for target in (app, bare):
                Watched([target], environment(screen, homes[target])).stop_after_first_frame()
        for _ in range(runs):
            for target, results in ((app, game), (bare, floor)):
                home = homes[target] if warm else Home()
                watched = Watched([target], environment(screen, home))
                results.append(watched.first_frame_ms())
                time.sleep(0.3)
                watched.stop()
                if not warm:
                    home.remove()
    finally:
        screen.close()
        for home in homes.values():
            home.remove()
    return game, floor


def idle_cpu(app, bare, seconds):
    """The CPU share at each screen where the game waits for the human, then the bare window's."""
    screen = Screen(720, 900)
    home = Home()
    results = {}
    try:
        game = Game(app, screen, home, home.path, "idle", {"TARVEL_SEED": resting.SEED})
        try:
            resting.walk(game, home, lambda name: results.__setitem__(name, cpu_over(game.proc.pid, seconds)))
        finally:
            game.stop()
        bare_proc = Watched([bare], environment(screen, home))
        bare_proc.first_frame_ms()
        time.sleep(1)
        results["bare window"] = cpu_over(bare_proc.proc.pid, seconds)
        bare_proc.stop()
    finally:
        screen.close()
        home.remove()
    return results


def resident_mb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
    raise RuntimeError("no VmRSS")


def resident_memory(app, bare, runs):
    """Resident memory 3 s after the first frame, each run on a fresh home; the game also at the
    table, once the cards are dealt and have flown to the seats."""
    screen = Screen(720, 900)
    join, floor, table = [], [], []
    try:
        for _ in range(runs):
            for target, results in ((app, join), (bare, floor)):
                home = Home()
                watched = Watched([target], environment(screen, home))
                watched.first_frame_ms()
                time.sleep(3)
                results.append(resident_mb(watched.proc.pid))
                watched.stop()
                home.remove()
        for _ in range(runs):
            home = Home()
            game = Game(app, screen, home, home.path, "memory")
            try:
                deal_by_keys(game)
                time.sleep(4)
                table.append(resident_mb(game.proc.pid))
            finally:
                game.stop()
                home.remove()
    finally:
        screen.close()
    return join, floor, table


def deal_by_keys(game):
    """From the window's first frame to the first deal by the keys alone: "Start", "Nee" and
    "Deal"; returns when "Deal" was pressed."""
    game.wait_for_window()
    game.key("Return")
    game.wait_until_still()
    game.key("Tab", "Return")
    game.wait_for("the deal request", lambda: game.messages("MSG_SHOW_DEAL_BUTTON"), 20)
    game.wait_until_still()
    game.key("Return")  # "Deal" has the focus
    pressed = time.monotonic()
    game.wait_for("the deal", lambda: game.messages("MSG_KAARTEN_VERDEELD"), 20)
    return pressed


def cpu_over(pid, seconds):
    def cpu():
        with open(f"/proc/{pid}/stat") as f:
            fields = f.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / TICKS
    before = cpu()
    time.sleep(seconds)
    return (cpu() - before) / seconds * 100


def deal_frames(app, seconds):
    screen = Screen(720, 900)
    home = Home()
    try:
        env = environment(screen, home)
        transcript = os.path.join(home.path, "deal.jsonl")
        env["TARVEL_TRANSCRIPT"] = transcript
        watched = Watched([app], env)
        driver = Game.__new__(Game)  # the helpers of a game, on a process started here
        driver.screen, driver.home, driver.shots, driver.label = screen, home, home.path, "deal"
        driver.transcript, driver.proc = transcript, watched.proc
        began = deal_by_keys(driver)
        time.sleep(seconds)
        frames = [f for f in watched.frames if f[0] >= began]
        watched.stop()
    finally:
        screen.close()
        home.remove()
    gaps = [(b[0] - a[0]) * 1000 for a, b in zip(frames, frames[1:])]
    return gaps, [f[1] for f in frames]


def summary(values):
    ordered = sorted(values)
    p95 = ordered[min(len(ordered) - 1, int(round(0.95 * (len(ordered) - 1))))]
    return f"median {statistics.median(ordered):.1f}, p95 {p95:.1f}, worst {ordered[-1]:.1f} (n={len(ordered)})"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--app", required=True)
    parser.add_argument("--bare", required=True)
    parser.add_argument("--runs", type=int, default=9)
    parser.add_argument("--idle-seconds", type=float, default=20)
    args = parser.parse_args()

    for warm in (False, True):
        game, floor = first_frames(args.app, args.bare, args.runs, warm)
        cache = "warm" if warm else "cold"
        print(f"first frame ({cache} shader cache), game join screen: median {statistics.median(game):.0f} ms  "
              f"{sorted(round(v) for v in game)}")
        print(f"first frame ({cache} shader cache), bare window:      median {statistics.median(floor):.0f} ms  "
              f"{sorted(round(v) for v in floor)}")
        pairs = statistics.median(g / f for g, f in zip(game, floor))
        print(f"ratio game / bare ({cache}): {statistics.median(game) / statistics.median(floor):.2f} "
              f"(median of the run-by-run ratios {pairs:.2f})")

    join, floor, table = resident_memory(args.app, args.bare, max(3, args.runs // 3))
    print(f"resident memory, join screen: game {statistics.median(join):.1f} MB, bare window "
          f"{statistics.median(floor):.1f} MB (+{statistics.median(join) - statistics.median(floor):.1f} MB); "
          f"game at the table after the deal {statistics.median(table):.1f} MB")

    idle = idle_cpu(args.app, args.bare, args.idle_seconds)
    print(f"idle CPU over {args.idle_seconds:.0f} s: " + ", ".join(f"{name} {share:.2f} %" for name, share in idle.items()))

    gaps, totals = deal_frames(args.app, 4)
    # Nothing is drawn while nothing moves: a long gap is a pause between two movements.
    moving = [g for g in gaps if g < PAUSE_MS]
    pauses = [round(g) for g in gaps if g >= PAUSE_MS]
    print(f"deal at 720x900, ms between frames while cards move: {summary(moving)}; pauses {pauses}")
    print(f"deal at 720x900, ms per frame:      {summary(totals)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
