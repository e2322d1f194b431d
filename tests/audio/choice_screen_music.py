#!/usr/bin/env python3
"""The desktop game in a virtual display, its mixed sound written by SDL's disk audio driver:
once the splash has opened the choice screen, the next 8 s of what the player hears are music,
at least -30 dBFS RMS.

usage: choice_screen_music.py GAME WORK_FOLDER
"""
import array
import math
import os
import shutil
import signal
import sqlite3
import subprocess
import sys
import time

RATE, CHANNELS, BYTES = 44100, 2, 2  # what the game opens the mixer with
SECONDS = 8
LEAST_DBFS = -30
WAIT_FOR_CHOICE = 60  # a sanitized build on a busy machine draws the splash slowly


def choice_screen_open(store):
    """The splash writes "check" = 1 as it opens the choice screen."""
    try:
        with sqlite3.connect(f"file:{store}?mode=ro", uri=True, timeout=1) as db:
            row = db.execute("SELECT int_value FROM prefs WHERE key = 'check'").fetchone()
            return row is not None and row[0] == 1
    except sqlite3.Error:
        return False


def rms_dbfs(samples):
    if not samples:
        return -math.inf
    mean_square = sum(s * s for s in samples) / len(samples)
    return 10 * math.log10(mean_square / 32768**2) if mean_square > 0 else -math.inf


def main():
    game, work = sys.argv[1], sys.argv[2]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    data, sound = os.path.join(work, "data"), os.path.join(work, "mixed.raw")
    env = dict(os.environ, SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=sound, HOME=work)
    env.pop("SDL_VIDEODRIVER", None)
    # A player who accepted the privacy panel on an earlier launch goes straight on to the choice screen.
    consent = os.path.join(work, "consent.fss")
    with open(consent, "w") as f:
        f.write("pref-set PrivacyPolicy int 1\n")
    subprocess.run([game, "--headless", "--data-dir", data, "--script", consent], env=env, check=True,
                   stdout=subprocess.DEVNULL)
    player = subprocess.Popen(
        ["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24", game, "--data-dir", data],
        env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
    try:
        deadline = time.monotonic() + WAIT_FOR_CHOICE
        while not choice_screen_open(os.path.join(data, "prefs.db")):
            if player.poll() is not None or time.monotonic() > deadline:
                print("the choice screen never opened")
                return 1
            time.sleep(0.2)
        start = os.path.getsize(sound)
        time.sleep(SECONDS + 1)
    finally:
        os.killpg(player.pid, signal.SIGTERM)
        player.wait()
    with open(sound, "rb") as f:
        f.seek(start - start % (CHANNELS * BYTES))
        samples = array.array("h", f.read(RATE * CHANNELS * BYTES * SECONDS))
    heard = len(samples) / (RATE * CHANNELS)
    level = rms_dbfs(samples)
    print(f"choice screen: {level:.1f} dBFS RMS over {heard:.1f} s")
    if heard < SECONDS - 0.5:
        print("the sound stopped before 8 s were heard")
        return 1
    return 0 if level >= LEAST_DBFS else 1


if __name__ == "__main__":
    sys.exit(main())
