#!/usr/bin/env python3
"""Prints the game's speed beside its targets, measured at 540 x 960 on the software renderer under Xvfb.

The launcher is started as a player would start it. All else comes from the playthroughs of MeasuredPlay.cpp, whose
records stay in BUILD/bench/ with a table of every screen. The draw calls, times and memory are the game's alone: what
the driver draws to see what a child sees is counted apart, and what it leaves behind is given back between frames.
Times depend on what else the machine runs, so the load is watched: on a busy machine they are not to be trusted.
"""

import argparse
import collections
import contextlib
import math
import mmap
import os
import re
import statistics
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

RUNS = ["Days", "Story", "Arcade"]
LAUNCHES = 9
PATIENCE = 30
SECONDS_ON_TITLE = 1
SCREEN = "600x1100x24"
LOAD_INTERVAL = 5
# The run itself keeps a core or two busy; beyond that much more the machine's other work slows its frames.
BUSY_LOAD = 2 + os.cpu_count() / 4

Frame = collections.namedtuple("Frame",
                               "moment submitted processor whole draw_calls sight_passes sight_calls sight_time given_back shown")
PLAY, TRANSITION, SWITCH = range(3)


class Machine:
    """A display of our own, a silent sound device and a home folder."""

    def __init__(self, build, stack):
        self.build = build
        self.home = Path(stack.enter_context(tempfile.TemporaryDirectory()))
        command = ["Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", SCREEN, "-fbdir", self.home]
        server = stack.enter_context(subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL))
        stack.callback(server.terminate)
        self.environment = {"PATH": os.environ["PATH"], "HOME": str(self.home), "LANG": "C.UTF-8",
                            "DISPLAY": f":{int(server.stdout.readline())}", "LIBGL_ALWAYS_SOFTWARE": "1",
                            "ALSOFT_DRIVERS": "null", "KELBRA_NO_SCREENSHOTS": "1"}
        screen = stack.enter_context(open(self.home / "Xvfb_screen0", "rb"))
        self.screen = stack.enter_context(mmap.mmap(screen.fileno(), 0, prot=mmap.PROT_READ))

    def shows_a_picture(self):
        """Xvfb keeps its screen in a file. A stretch near its middle is black until the game has drawn."""
        middle = len(self.screen) // 2
        return len(set(self.screen[middle:middle + 20_000])) > 8

    def wait_until_picture(self, is_shown):
        deadline = time.monotonic() + PATIENCE
        while self.shows_a_picture() != is_shown:
            if time.monotonic() > deadline:
                sys.exit("the game's window did not come or go")
            time.sleep(0.002)

    def launch(self, saved_configuration=0):
        """The seconds until the title shows, and the resident megabytes there. A server may have left a saved
        configuration of that many bytes, which has to be set aside."""
        if saved_configuration:
            data = self.home / ".local/share/kelbra"
            data.mkdir(parents=True, exist_ok=True)
            with open(data / "appconfig.json", "wb") as saved:
                saved.truncate(saved_configuration)  # Sparse, so it takes no room.
        self.wait_until_picture(False)
        start = time.monotonic()
        with subprocess.Popen([self.build / "kelbra"], env=self.environment) as game:
            try:
                self.wait_until_picture(True)
                seconds = time.monotonic() - start
                time.sleep(SECONDS_ON_TITLE)
                return seconds, int(re.search(r"VmRSS:\s*(\d+)", Path(f"/proc/{game.pid}/status").read_text())[1]) / 1024
            finally:
                game.terminate()

    def play(self, run, record):
        """What the run printed."""
        agent = f"-agentpath:{self.build}/bin/libmeasured_play.so={run}"
        done = subprocess.run([self.build / "kelbra", "--data", self.home / run], text=True, capture_output=True,
                              env=self.environment | {"JAVA_TOOL_OPTIONS": agent, "KELBRA_FRAME_RECORD": str(record)})
        if done.returncode != 0:
            sys.exit(f"{done.stdout}{done.stderr}the playthrough {run} failed")
        return done.stdout


def cores_busy(seconds):
    """How many cores the machine keeps busy over those seconds. Unlike the load average, this does not count a run
    that has just ended, such as the first of two runs one after the other."""
    def times():
        user, nice, system, idle, waiting, interrupts, soft_interrupts, stolen = map(
            int, Path("/proc/stat").read_text().split("\n", 1)[0].split()[1:9])
        total = user + nice + system + idle + waiting + interrupts + soft_interrupts + stolen
        return total - idle - waiting, total

    busy, total = times()
    time.sleep(seconds)
    later_busy, later_total = times()
    return os.cpu_count() * (later_busy - busy) / max(later_total - total, 1)


class LoadWatch:
    """The cores that the machine keeps busy just before a run, and its load average every few seconds during it."""

    def __init__(self):
        self.before = cores_busy(LOAD_INTERVAL)
        self.during = []
        self.stopped = threading.Event()
        self.thread = threading.Thread(target=self.watch, daemon=True)
        self.thread.start()

    def watch(self):
        while not self.stopped.wait(LOAD_INTERVAL):
            self.during.append(os.getloadavg()[0])

    def stop(self):
        self.stopped.set()
        self.thread.join()
        self.during = self.during or [os.getloadavg()[0]]

    def is_busy(self):
        return max(self.before, statistics.mean(self.during)) > BUSY_LOAD

    def describe(self):
        return (f"machine kept {self.before:.1f} cores busy before the run, and its load was "
                f"{statistics.mean(self.during):.1f} on average and {max(self.during):.1f} at most during it, on "
                f"{os.cpu_count()} cores")


def read_frames(records):
    screens = collections.defaultdict(list)
    for record in records:
        for line in record.read_text().splitlines():
            screen, *numbers = line.split("\t")
            screens[screen].append(Frame(*map(float, numbers)))
    return screens


def percentile_99(values):
    return sorted(values)[math.ceil(0.99 * len(values)) - 1] if values else 0


def summary(frames):
    """The frames that build or enter a scene count only for "change"; those of a transition count for all but
    "longest", which is the longest frame of play."""
    steady = [frame for frame in frames if frame.moment != SWITCH]
    return {"frames": len(frames),
            "submitted": percentile_99([frame.submitted for frame in steady]),
            "processor": percentile_99([frame.processor for frame in steady]),
            "whole": percentile_99([frame.whole for frame in steady]),
            "median": statistics.median(frame.whole for frame in frames),
            "longest": max((frame.whole for frame in frames if frame.moment == PLAY), default=0),
            "change": max((frame.whole for frame in frames if frame.moment != PLAY), default=0),
            "calls": max(frame.draw_calls for frame in frames),
            "sight passes": max(frame.sight_passes for frame in frames),
            "sight calls": max(frame.sight_calls for frame in frames),
            "sight ms": max(frame.sight_time for frame in frames),
            "given MB": max((frame.given_back / 1024 for frame in frames if frame.moment == PLAY), default=0)}


def table_of_screens(screens):
    columns = next(iter(screens.values())).keys()
    lines = [f"{'screen':32}" + "".join(f"{column:>11}" for column in columns)]
    for name, figures in sorted(screens.items()):
        lines.append(f"{name:32}" + "".join(f"{round(figure, 2):11g}" for figure in figures.values()))
    return "\n".join(lines) + "\n"


def print_row(what, figure, target, unit, note="", untrusted=False):
    verdict = ("" if figure <= target else "MISSED") + ("*" if untrusted else "")
    print(f"{what:50}{f'{figure:.3g} {unit}':>10}{f'{target:g} {unit}':>10}  {verdict:8}{note}".rstrip())


def print_table(launches, burdened_launches, screens, days, busy):
    def print_worst(what, column, target, unit, timed=True):
        name = max(screens, key=lambda name: screens[name][column])
        print_row(what, screens[name][column], target, unit, name, busy and timed)

    seconds, megabytes = zip(*launches)
    print(f"\n{'what':50}{'figure':>10}{'target':>10}")
    print_row("launcher to the title's first frame, JVM included", statistics.median(seconds), 0.25, "s",
              f"median of {len(seconds)}; the first start ever took {seconds[0]:.2f} s", busy)
    print_row("the same over a saved configuration of 2 GiB", statistics.median(next(zip(*burdened_launches))), 0.5,
              "s", "which is set aside unread", busy)
    print_worst("longest frame of play, outside a change of scene", "longest", 33, "ms")
    print_worst("update and draw submission, 99th percentile", "submitted", 2, "ms")
    print_worst("whole frame, 99th percentile", "whole", 16.7, "ms")
    print_worst("draw calls", "calls", 50, "", timed=False)
    print_worst("longest frame at a change of scene", "change", 100, "ms")
    print_row("resident memory at the title", statistics.median(megabytes), 200, "MB", "JVM and graphics driver included")
    if days:
        print_row("resident memory at its peak in a day", days[max(days)][1], 350, "MB", f"likewise; the highest in {max(days)} days")
    if 10 in days:
        print_row("growth of memory from day 2 to day 10", 100 * (days[10][0] / days[2][0] - 1), 2, "%",
                  f"{days[2][0]:.1f} MB, then {days[10][0]:.1f} MB")


def print_sight(screens):
    """What the driver's looks cost, which the figures above leave out, and what of it the game's frames still paid."""
    def worst(column, unit):
        name = max(screens, key=lambda name: screens[name][column])
        return f"{screens[name][column]:.4g} {unit} ({name})"

    print(f"\nLeft out, the driver's looks between two frames, at most: {worst('sight passes', 'passes')}, "
          f"{worst('sight calls', 'draw calls')}, {worst('sight ms', 'ms')}.\nWhat they left in the graphics driver "
          f"was given back outside the frames. Handed back inside a frame of play by the game's own work, at most: "
          f"{worst('given MB', 'MB')}.")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("build", type=Path)
    parser.add_argument("--runs", nargs="+", choices=RUNS, default=RUNS, help="play only these")
    arguments = parser.parse_args()
    build = arguments.build.resolve()
    folder = build / "bench"
    folder.mkdir(exist_ok=True)
    records = {run: folder / f"{run}.tsv" for run in arguments.runs}
    load = LoadWatch()

    printed = ""
    with contextlib.ExitStack() as stack:
        machine = Machine(build, stack)
        launches = [machine.launch() for _ in range(LAUNCHES)]
        burdened_launches = [machine.launch(saved_configuration=2 << 30) for _ in range(LAUNCHES)]
        for run, record in records.items():
            print(f"Playing: {run}", flush=True)
            printed += machine.play(run, record)
    load.stop()

    days = {int(day): (int(now) / 1024, int(peak) / 1024)
            for day, now, peak in re.findall(r"after day (\d+): (\d+) kB, peak (\d+) kB", printed)}
    screens = {name: summary(frames) for name, frames in read_frames(records.values()).items()}
    (folder / "screens.txt").write_text(table_of_screens(screens))
    print_table(launches, burdened_launches, screens, days, load.is_busy())
    print_sight(screens)
    print(f"\n{sum(screen['frames'] for screen in screens.values())} frames of {len(screens)} screens, "
          f"each listed in {os.path.relpath(folder / 'screens.txt')}. The {load.describe()}.")
    if load.is_busy():
        print(f"* The machine was busy, above a load of {BUSY_LOAD:g}: the times marked are not to be trusted.")


if __name__ == "__main__":
    main()
