#!/usr/bin/env python3
"""Plays one run of the speed table under perf, then prints, for each frame of play that took longer than a threshold,
the functions that its samples fell in, thread by thread. This is how a stutter is found, rather than guessed at.

    Tests/Benchmarks/slow_frames.py build Story --longer-than 20

Needs perf (Debian's linux-perf). The game's own thread is called "main"; the decoders are the other "java" threads.
"""

import argparse
import bisect
import collections
import contextlib
import os
import re
import subprocess
from pathlib import Path

import speed_table

SAMPLES_A_SECOND = 2000
SAMPLE = re.compile(
    r"\s*(?P<thread>.+?)\s+(?P<tid>\d+)\s+(?P<time>\d+\.\d+):\s+[0-9a-f]+\s+(?P<symbol>.*?)\s+\((?P<library>.*)\)\s*$")


def record(build, run, folder):
    """Plays the run under perf, on the monotonic clock that the frame record uses too."""
    with contextlib.ExitStack() as stack:
        machine = speed_table.Machine(build, stack)
        agent = f"-agentpath:{build}/bin/libmeasured_play.so={run}"
        command = ["perf", "record", "-q", "-k", "CLOCK_MONOTONIC", "-e", "cpu-clock", "-F", str(SAMPLES_A_SECOND),
                   "-o", folder / "perf.data", "--", build / "kelbra", "--data", machine.home / run]
        subprocess.run(command, check=True, capture_output=True,
                       env=machine.environment | {"JAVA_TOOL_OPTIONS": agent, "KELBRA_FRAME_RECORD": str(folder / "frames.tsv")})


def read_samples(folder):
    # The address is asked for as well, since without it perf prints no symbols.
    printed = subprocess.run(["perf", "script", "-i", folder / "perf.data", "-F", "comm,tid,time,ip,sym,dso"],
                             check=True, capture_output=True, text=True).stdout
    samples = [match.groupdict() for match in map(SAMPLE.match, printed.splitlines()) if match]
    game = collections.Counter(sample["tid"] for sample in samples if sample["symbol"].startswith("engine::Node::"))
    main_thread = game.most_common(1)[0][0] if game else None
    for sample in samples:
        symbol = sample["symbol"].split("+")[0]
        if symbol == "[unknown]":
            symbol = os.path.basename(sample["library"])
        thread = "main" if sample["tid"] == main_thread else sample["thread"]
        yield float(sample["time"]), thread, symbol


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("build", type=Path)
    parser.add_argument("run", choices=speed_table.RUNS)
    parser.add_argument("--longer-than", type=float, default=20, help="milliseconds")
    parser.add_argument("--lines", type=int, default=12, help="functions listed for each frame")
    arguments = parser.parse_args()
    build = arguments.build.resolve()
    folder = build / "bench" / f"{arguments.run}-profile"
    folder.mkdir(parents=True, exist_ok=True)
    record(build, arguments.run, folder)

    frames = [line.split("\t") for line in (folder / "frames.tsv").read_text().splitlines()]
    shown = [float(frame[-1]) for frame in frames]
    spent = collections.defaultdict(collections.Counter)
    for time, thread, symbol in read_samples(folder):
        index = bisect.bisect_left(shown, time)
        if index < len(frames):
            spent[index][thread, symbol] += 1
    for index, (screen, moment, _, _, whole, *_) in enumerate(frames):
        if int(moment) != speed_table.PLAY or float(whole) <= arguments.longer_than:
            continue
        print(f"{screen}, frame {index} of the run: {float(whole):.1f} ms")
        for (thread, symbol), count in spent[index].most_common(arguments.lines):
            print(f"  {1000 * count / SAMPLES_A_SECOND:6.1f} ms  {thread[:16]:16} {symbol[:100]}")


if __name__ == "__main__":
    main()
