"""Every file that the game keeps and reads at its start, damaged five ways, at a start in the launcher's real window.

Each start must reach the title with its arcade button, say in one line that the file was set aside, leave it beside
as "<name>.damaged" (but for a saved configuration or banner list that does not parse, which is read as it is), send new
analytics events to the server, and lose nothing else: what a sound start leaves as it was stays byte for byte the same, and
what a sound start changes keeps every record that such a start keeps.
"""

import random
import re
import shutil
import sqlite3
import tempfile
import unittest
from pathlib import Path

from launcher_test import BUILD, WindowTest, ask_to_close, wait_until

# Each with the most bytes that a file of its kind may hold.
KEPT = {"settings.db": 64 << 20, "appconfig.json": 256 << 10, "ccbconfig.json": 256 << 10, "sta.db": 64 << 20,
        "trackers.db": 64 << 20, "sdk.properties": 1 << 20, "device-id": 1024}
DAMAGES = {
    "cut in half": lambda sound, most: sound[:len(sound) // 2],
    "zeros": lambda sound, most: bytes(len(sound)),
    "random bytes": lambda sound, most: random.Random(len(sound)).randbytes(len(sound)),
    "empty": lambda sound, most: b"",
    "over its size": lambda sound, most: sound + bytes(most + 1 - len(sound)),
}
# A saved configuration or banner list that does not parse is read as it is: its report and the defaults stand, with
# no line and nothing set aside; the defaults do not switch the arcade on.
READ_AS_THEY_ARE = {"appconfig.json", "ccbconfig.json"}
MUSIC_SWITCH = (254, 80)
# Shown only while the configuration in use switches the arcade on, as the packaged one does.
ARCADE_BUTTON, ARCADE_COLOR, ARCADE_EDGE = (283, 144), (0xFF, 0xD1, 0x66), -16
# What the game's lines begin with; any other line of the game's own is a fault.
OWN_LINE = re.compile(r"(?m)^(kelbra|tollan): .*$")


def records(path):
    """What a stored file holds, as a set of records: rows of every table, keys of settings, or its bytes."""
    if path.name.endswith(".db"):
        with tempfile.TemporaryDirectory() as folder:
            for companion in path.parent.glob(path.name + "*"):
                shutil.copy(companion, folder)
            with sqlite3.connect(Path(folder) / path.name) as database:
                tables = [row[0] for row in database.execute("SELECT name FROM sqlite_master WHERE type = 'table'")]
                return {(table, *row) for table in tables if table != "sqlite_sequence"
                        for row in database.execute(f"SELECT * FROM {table}")}
    if path.name == "sdk.properties":
        return {line for line in path.read_text().splitlines() if not line.startswith("#")}
    return {path.read_bytes()}


class ServedGameTest(WindowTest):
    """The fixture: the game with a server for every address, played up to its whole title."""

    def play_title(self, folder, until=lambda log: True, screenshot=None, arcade=True):
        """Starts the game on a data folder, waits for the whole title, and closes the window; gives the game's lines."""
        self.start_game("--data", str(folder))
        self.wait_until_shown(MUSIC_SWITCH, (0x3F, 0xB8, 0xF0), beside=21)
        if arcade:
            self.wait_until_shown(ARCADE_BUTTON, ARCADE_COLOR, beside=ARCADE_EDGE)
        wait_until(lambda: until(self.log()), "the title to read its files")
        if screenshot:
            self.save_screenshot(screenshot)
        ask_to_close(self.environment["DISPLAY"], int(self.window))
        self.assertEqual(self.game.wait(20), 0, self.log())
        self.assertNotRegex(self.log(), r"WARNING|FATAL|Exception")
        return [line.group(0) for line in OWN_LINE.finditer(self.log())]

    def events(self):
        """How many analytics events have reached the server."""
        return sum(request["path"].startswith("/sta/") for request in self.steer("requests"))

    def snapshot(self, folder):
        return {path.name: path.read_bytes() for path in folder.iterdir() if path.is_file()}


class KeptFilesTest(ServedGameTest):
    def test_each_damaged_file_is_set_aside_with_one_line_and_costs_nothing_else(self):
        self.serve()
        sound = self.home / "sound"
        everything_kept = lambda log: all((sound / name).exists() for name in KEPT) and "didDisplayStickee" in log
        self.assertEqual(self.play_title(sound, everything_kept), [])
        with sqlite3.connect(sound / "settings.db") as settings:  # A day's progress, as far as the store can tell.
            settings.executemany("INSERT INTO settings VALUES (?, ?)", [(f"progress{n}", n) for n in range(100)])
        settings.close()
        before = self.snapshot(sound)
        control = self.home / "control"
        shutil.copytree(sound, control)
        self.assertEqual(self.play_title(control), [])
        kept_by_a_start = {name: records(sound / name) & records(control / name) for name in KEPT}
        unchanged = {name for name, bytes in before.items() if (control / name).read_bytes() == bytes}
        self.assertLessEqual({"settings.db", "appconfig.json", "ccbconfig.json", "device-id"}, unchanged)
        self.assertGreater(len(kept_by_a_start["settings.db"]), 100)
        for name in KEPT:
            for damage, spoil in DAMAGES.items():
                with self.subTest(f"{name}, {damage}"):
                    folder = self.home / f"{name}-{damage}"
                    shutil.copytree(sound, folder)
                    spoilt = spoil(before[name], KEPT[name])
                    (folder / name).write_bytes(spoilt)
                    path = str(folder / name)
                    events_before = self.events()
                    as_it_is = name in READ_AS_THEY_ARE and damage != "over its size"
                    lines = self.play_title(folder,
                                            lambda log: (as_it_is or path in log) and self.events() > events_before,
                                            f"title-{name}-{damage.replace(' ', '-')}" if name == "appconfig.json" else None,
                                            arcade=not as_it_is or name != "appconfig.json")
                    if as_it_is:
                        self.assertEqual(lines, [])
                        self.assertEqual((folder / name).read_bytes(), spoilt, "read as it is, and left")
                        self.assertFalse((folder / f"{name}.damaged").exists())
                    else:
                        self.assertEqual(len(lines), 1, lines)
                        self.assertRegex(lines[0], re.escape(path) + r".* set aside|damaged .*" + re.escape(path))
                        self.assertEqual((folder / f"{name}.damaged").read_bytes(), spoilt)
                        if (folder / name).exists():
                            self.assertNotEqual((folder / name).read_bytes(), spoilt, "a fresh file")
                    for other in KEPT:
                        if other != name:
                            self.assertLessEqual(kept_by_a_start[other], records(folder / other), other)
                    for other in unchanged - {name}:
                        self.assertEqual((folder / other).read_bytes(), before[other], other)


if __name__ == "__main__":
    unittest.main()
