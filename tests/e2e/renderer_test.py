#!/usr/bin/env python3
"""The same party in a real window twice, once drawn by OpenGL (Mesa's llvmpipe under Xvfb) and
once by Qt Quick's software renderer, which a machine without usable OpenGL gets: the same seed,
the same clicks, a screenshot at each resting point, and the two pictures compared. Text is
anti-aliased differently by the two, so the pictures are compared in blocks of 8 by 8 pixels:
a block differs when its average colour does. Side-by-side pictures and their differences go to
the output folder to be looked at."""

import os
import subprocess
import sys

import resting
from window_test import check
import xwindow
from xwindow import Game, Home

RENDERERS = {
    "opengl": {"QT_QUICK_BACKEND": "rhi", "QSG_RHI_BACKEND": "opengl"},
    "software": {"QT_QUICK_BACKEND": "software"},
}
BLOCK = 8
# How far a block's average may stray, per colour channel out of 255, before it differs: the
# two renderers' text and rounded edges alone stay well within it.
BLOCK_TOLERANCE = 32


def play(app, screen, shots, renderer):
    """Plays to the human's first turn; returns the screenshots, by name."""
    home = Home()
    game = Game(app, screen, home, shots, renderer, dict(RENDERERS[renderer], TARVEL_SEED=resting.SEED))
    taken = {}
    try:
        resting.walk(game, home, lambda name: taken.__setitem__(name, game.screenshot(name)))
        return taken
    except Exception:
        game.screenshot("failure")
        sys.stderr.write(game.output())
        raise
    finally:
        game.stop()
        home.remove()


def blocks(path):
    """The picture's average colours in blocks, as raw RGB bytes, with its size in blocks."""
    size = subprocess.run(["identify", "-format", "%w %h", path], check=True, capture_output=True,
                          text=True).stdout.split()
    width, height = int(size[0]) // BLOCK, int(size[1]) // BLOCK
    data = subprocess.run(["convert", path, "-filter", "box", "-resize", f"{width}x{height}!", "-depth", "8",
                           "rgb:-"], check=True, capture_output=True).stdout
    return data, width, height


def differing_blocks(first, second):
    a, width, height = blocks(first)
    b, _, _ = blocks(second)
    return [(x * BLOCK, y * BLOCK) for y in range(height) for x in range(width)
            if max(abs(a[i] - b[i]) for i in range(3 * (y * width + x), 3 * (y * width + x) + 3)) > BLOCK_TOLERANCE]


def keep_for_looking(shots, name, first, second):
    base = os.path.join(shots, name)
    subprocess.run(["convert", first, second, "+append", f"{base}-side-by-side.png"], check=True)
    # compare exits 1 when the pictures differ, which is what it is asked to show.
    subprocess.run(["compare", "-fuzz", "10%", first, second, f"{base}-difference.png"], capture_output=True)


def compare(app, screen, home, shots):
    """Both renderers play the same party; every resting screen is compared block by block."""
    shots = os.path.join(shots, f"renderers-{screen.width}x{screen.height}")
    os.makedirs(shots, exist_ok=True)
    pictures = {renderer: play(app, screen, shots, renderer) for renderer in RENDERERS}
    failures = []
    for name, first in pictures["opengl"].items():
        second = pictures["software"][name]
        keep_for_looking(shots, name, first, second)
        differing = differing_blocks(first, second)
        if differing:
            failures.append(f"{name}: {len(differing)} blocks differ, the first at {differing[:6]}")
    check(not failures, "the software renderer draws another picture: " + "; ".join(failures))


if __name__ == "__main__":
    sys.exit(xwindow.main(compare))
