"""Drives the game in a real X window: a private Xvfb screen, a fresh home folder, real pointer
and key events through xdotool, screenshots through ImageMagick, and the game's own records
(the transcript and the settings file) to look at what happened."""

import argparse
import configparser
import hashlib
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time


class Failure(Exception):
    pass


def arguments():
    """A real-window test's command line: the game, the screen's size and the screenshot folder;
    the size also as width and height."""
    parser = argparse.ArgumentParser()
    parser.add_argument("--app", required=True)
    parser.add_argument("--size", required=True, help="WIDTHxHEIGHT of the screen")
    parser.add_argument("--shots", required=True, help="folder for the screenshots")
    args = parser.parse_args()
    args.width, args.height = (int(v) for v in args.size.split("x"))
    return args


def run(*args, **kwargs):
    return subprocess.run(args, check=True, capture_output=True, text=True, **kwargs).stdout


class Screen:
    """One Xvfb screen with no window manager: windows sit at (0, 0). It never resets: by default
    an X server resets when its last running client goes, and a reset closes every connection
    still being set up, so a game starting while xdotool or the game before it leaves would
    find no display."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        read, write = os.pipe()
        self.log = tempfile.NamedTemporaryFile("w+", prefix="tarvel-xvfb-", suffix=".log")
        self.proc = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", f"{width}x{height}x24", "-nolisten", "tcp",
             "-noreset"],
            pass_fds=(write,), stdout=self.log, stderr=subprocess.STDOUT)
        os.close(write)
        with os.fdopen(read) as f:
            number = f.readline().strip()
        if not number:
            raise Failure("Xvfb did not start")
        self.display = ":" + number

    def env(self):
        return {"DISPLAY": self.display}

    def output(self):
        """What the X server said, and whether it still runs."""
        self.log.flush()
        self.log.seek(0)
        state = "running" if self.proc.poll() is None else f"ended with {self.proc.returncode}"
        return f"Xvfb {self.display} {state}:\n{self.log.read()}"

    def close(self):
        self.proc.terminate()
        self.proc.wait(timeout=10)
        self.log.close()


class Home:
    """A fresh home, so the settings store starts empty; kept between two runs of the game."""

    def __init__(self):
        self.path = tempfile.mkdtemp(prefix="tarvel-e2e-")
        self.data = os.path.join(self.path, "data")
        self.runtime = os.path.join(self.path, "runtime")
        os.makedirs(self.data)
        os.makedirs(self.runtime, mode=0o700)

    def env(self):
        return {"HOME": self.path, "XDG_DATA_HOME": self.data, "XDG_CONFIG_HOME": os.path.join(self.path, "config"),
                "XDG_CACHE_HOME": os.path.join(self.path, "cache"), "XDG_RUNTIME_DIR": self.runtime}

    def settings(self):
        """The stored settings: the INI file's "mySave" group, keys as written."""
        for root, _, files in os.walk(self.data):
            for name in files:
                if name == "be.kwadrol.tarvel.ini":
                    parser = configparser.ConfigParser(interpolation=None)
                    parser.optionxform = str
                    parser.read(os.path.join(root, name))
                    return dict(parser["mySave"]) if parser.has_section("mySave") else {}
        return {}

    def remove(self):
        shutil.rmtree(self.path, ignore_errors=True)


class Game:
    """One run of the game on a screen, with its transcript."""

    def __init__(self, app, screen, home, shots, label, env=None):
        """env: variables for this run on top of the test's own."""
        self.screen, self.home, self.shots, self.label = screen, home, shots, label
        self.transcript = os.path.join(home.path, f"transcript-{label}.jsonl")
        env = dict(os.environ, **(env or {}))
        env.pop("QT_QPA_PLATFORM", None)
        env.update(screen.env())
        env.update(home.env())
        env["TARVEL_TRANSCRIPT"] = self.transcript
        self.log = open(os.path.join(home.path, f"game-{label}.log"), "w")
        self.proc = subprocess.Popen([app], env=env, stdout=self.log, stderr=subprocess.STDOUT)
        self.shot_number = 0

    # --- what the game wrote -----------------------------------------------------------------
    def lines(self):
        if not os.path.exists(self.transcript):
            return []
        with open(self.transcript, encoding="utf-8") as f:
            return [json.loads(line) for line in f if line.endswith("\n")]

    def messages(self, name=None):
        return [l for l in self.lines() if l.get("type") == "msg" and (name is None or l.get("name") == name)]

    def log_texts(self):
        return [l["text"] for l in self.lines() if l.get("type") == "log"]

    def start_line(self):
        starts = [l for l in self.lines() if l.get("type") == "start"]
        return starts[-1] if starts else None

    def wait_for(self, what, predicate, timeout=30):
        result = self.poll_for(what, predicate, timeout)
        if not result:
            raise Failure(f"timed out waiting for {what}")
        return result

    def poll_for(self, what, predicate, timeout):
        """The predicate's first true result within the timeout, or None."""
        deadline = time.monotonic() + timeout
        while True:
            # What the game did before it ended counts: the exit is waited for like this too.
            result = predicate()
            if result:
                return result
            if self.proc.poll() is not None:
                raise Failure(f"the game ended while waiting for {what}")
            if time.monotonic() >= deadline:
                return None
            time.sleep(0.05)

    def demand_ms(self):
        """The milliseconds the game's threads have run or waited to run: it grows with the wall
        clock while the game works, however busy the machine, and stands still while it idles."""
        total = 0
        try:
            tasks = os.listdir(f"/proc/{self.proc.pid}/task")
        except OSError:
            return total  # the game has ended
        for task in tasks:
            try:
                with open(f"/proc/{self.proc.pid}/task/{task}/schedstat") as f:
                    ran, waited = f.read().split()[:2]
                total += int(ran) + int(waited)
            except (OSError, ValueError):
                pass  # a thread that just ended
        return total / 1e6

    def wait_until_idle(self, timeout=60, window=1.0, share=0.3):
        """Until the game has wanted the processor less than `share` of a `window` of seconds:
        it has handled what it was sent (a cursor that blinks costs a little)."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            before = self.demand_ms()
            time.sleep(window)
            if self.proc.poll() is not None or self.demand_ms() - before < share * window * 1000:
                return
        raise Failure("the game did not come to rest")

    # --- the window ---------------------------------------------------------------------------
    def wait_for_window(self, timeout=30):
        def find():
            try:
                # This game's window: the one before may not have gone from the screen yet.
                out = run("xdotool", "search", "--all", "--onlyvisible", "--pid", str(self.proc.pid),
                          "--name", "^Tarvel$", env=self.xenv())
                return out.split()
            except subprocess.CalledProcessError:
                return None
        self.wait_for("the window", find, timeout)
        # Until the first frame: a screen of one colour is a window not drawn yet.
        self.wait_for("the first frame", lambda: len(set(self.grab()[::3 * 97])) > 4, timeout)
        self.wait_until_still()

    def xenv(self):
        env = dict(os.environ)
        env.update(self.screen.env())
        return env

    def grab(self):
        """The screen as raw RGB bytes."""
        return subprocess.run(["import", "-window", "root", "-depth", "8", "rgb:-"], check=True, capture_output=True,
                              env=self.xenv()).stdout

    def wait_until_still(self, timeout=30, settle=0.3):
        """Until a screenshot is one of the two taken before it, `settle` seconds apart: nothing
        moves. A moving thing never shows the same picture again; a text cursor blinks between
        two, and with grabs that take long under load, two in a row may always fall on both."""
        deadline = time.monotonic() + timeout
        seen = [hashlib.sha1(self.grab()).digest()]
        while time.monotonic() < deadline:
            time.sleep(settle)
            now = hashlib.sha1(self.grab()).digest()
            if now in seen:
                return
            seen = [seen[-1], now]
        raise Failure("the screen did not come to rest")

    def screenshot(self, name):
        self.shot_number += 1
        path = os.path.join(self.shots, f"{self.screen.width}x{self.screen.height}-{self.label}-"
                                        f"{self.shot_number:02d}-{name}.png")
        run("import", "-window", "root", path, env=self.xenv())
        return path

    def find_colour(self, rgb, tolerance=24, min_pixels=400, max_height=64):
        """The centre and size of the largest button-shaped block of pixels near this colour (a
        gold button), or None."""
        data = self.grab()
        w, h = self.screen.width, self.screen.height
        step = 2
        hits = set()
        for y in range(0, h, step):
            row = y * w * 3
            for x in range(0, w, step):
                i = row + x * 3
                if (abs(data[i] - rgb[0]) <= tolerance and abs(data[i + 1] - rgb[1]) <= tolerance
                        and abs(data[i + 2] - rgb[2]) <= tolerance):
                    hits.add((x, y))
        blocks = []
        seen = set()
        for start in hits:
            if start in seen:
                continue
            block, todo = [], [start]
            seen.add(start)
            while todo:
                x, y = todo.pop()
                block.append((x, y))
                for n in ((x + step, y), (x - step, y), (x, y + step), (x, y - step)):
                    if n in hits and n not in seen:
                        seen.add(n)
                        todo.append(n)
            blocks.append(block)
        # A button is a wide, low, solid block; the gold of a court card's robe is none of these.
        for block in sorted(blocks, key=len, reverse=True):
            if len(block) * step * step < min_pixels:
                break
            xs = [p[0] for p in block]
            ys = [p[1] for p in block]
            w, h = max(xs) - min(xs) + step, max(ys) - min(ys) + step
            if h <= max_height and w >= 1.5 * h and len(block) * step * step >= 0.7 * w * h:
                return ((min(xs) + max(xs)) // 2, (min(ys) + max(ys)) // 2, w, h)
        return None

    # --- pointer and keys ---------------------------------------------------------------------
    def click(self, x, y):
        run("xdotool", "mousemove", str(int(x)), str(int(y)), "sleep", "0.05", "click", "1", env=self.xenv())

    def pointer_away(self):
        """The pointer to the screen's corner, where it lights up no button: a button under it is
        drawn lighter, and looks like no gold button at all."""
        run("xdotool", "mousemove", "0", "0", env=self.xenv())

    def drag(self, start, end, steps=12):
        """Press, move past the drag threshold in steps, release: one xdotool run, so it is quick."""
        args = ["xdotool", "mousemove", str(int(start[0])), str(int(start[1])), "sleep", "0.05", "mousedown", "1"]
        for i in range(1, steps + 1):
            x = start[0] + (end[0] - start[0]) * i / steps
            y = start[1] + (end[1] - start[1]) * i / steps
            args += ["mousemove", str(int(x)), str(int(y)), "sleep", "0.02"]
        run(*args, "mouseup", "1", env=self.xenv())

    def key(self, *keys):
        run("xdotool", "key", "--delay", "60", *keys, env=self.xenv())

    def type(self, text):
        run("xdotool", "type", "--delay", "60", text, env=self.xenv())

    # As a context: a failure leaves a screenshot and the game's output; the game stops either way.
    def __enter__(self):
        return self

    def __exit__(self, kind, value, traceback):
        try:
            if kind is not None:
                self.screenshot("failure")
                sys.stderr.write(self.output())
        finally:
            self.stop()

    def stop(self):
        if self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
        self.log.close()

    def output(self):
        with open(self.log.name, encoding="utf-8", errors="replace") as f:
            return f.read()


def main(runs):
    """The command line of a window test (--app, --size, --shots): `runs(app, screen, home, shots)`
    plays on a fresh screen and home folder, and a Failure it raises fails the test."""
    args = arguments()
    os.makedirs(args.shots, exist_ok=True)
    screen = Screen(args.width, args.height)
    home = Home()
    try:
        runs(args.app, screen, home, args.shots)
    except Failure as failure:
        print(screen.output(), file=sys.stderr)
        print(f"FAILED at {args.size}: {failure}", file=sys.stderr)
        return 1
    finally:
        screen.close()
        if os.environ.get("KEEP_HOME") is None:
            home.remove()
        else:
            print("home kept in", home.path)
    print(f"passed at {args.size}; screenshots in {args.shots}")
    return 0
