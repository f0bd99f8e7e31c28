"""Every file that the game keeps and reads at its start, damaged five ways, or with a folder or a symbolic link in its
place, at a start in the launcher's real window.

Each start must reach the title with its arcade button, say in one line that the file was set aside, leave it beside
as "<name>.damaged" (but for a saved configuration or banner list that does not parse, which is read as it is; a folder
or a link in its place is no file that does not parse, and is set aside: the link itself, its target untouched), use a
fresh file, send new analytics events to the server, and lose nothing else: what a sound start leaves as it was stays
byte for byte the same, and
what a sound start changes keeps every record that such a start keeps.
"""

import random
import re
import shutil
import sqlite3
import tempfile
import time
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
# What another program or a hostile hand may leave in a kept file's place, and what the one line calls it.
KINDS = {
    "a folder": ("it is a folder", lambda path, outside: path.mkdir()),
    "a symbolic link": ("it is a symbolic link", lambda path, outside: path.symlink_to(outside)),
}
# A saved configuration or banner list that does not parse is read as it is: its report and the defaults stand, with
# no line and nothing set aside; the defaults do not switch the arcade on.
READ_AS_THEY_ARE = {"appconfig.json", "ccbconfig.json"}
MUSIC_SWITCH = (254, 80)
# Shown only while the configuration in use switches the arcade on, as the packaged one does.
ARCADE_BUTTON, ARCADE_COLOR, ARCADE_EDGE = (283, 144), (0xFF, 0xD1, 0x66), -16
# What the game's lines begin with; any other line of the game's own is a fault.
OWN_LINE = re.compile(r"(?m)^(kelbra|tollan): .*$")


def another_programs_file(folder, name):
    """A file of another program that a kept file's link may point to: an SQLite file where the kept file is one."""
    folder.mkdir(exist_ok=True)
    path = folder / name
    if name.endswith(".db"):
        with sqlite3.connect(path) as database:
            database.execute("CREATE TABLE notes (text)")
            database.execute("INSERT INTO notes VALUES ('its own')")
        database.close()
    else:
        path.write_text("another program's own file\n")
    return path


def identity(path):
    """What must stay the same of a file: its bytes, and the file itself."""
    return path.read_bytes(), path.stat().st_ino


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
            for damage in [*DAMAGES, *KINDS]:
                with self.subTest(f"{name}, {damage}"):
                    folder = self.home / f"{name}-{damage}"
                    shutil.copytree(sound, folder)
                    if damage in DAMAGES:
                        spoilt = DAMAGES[damage](before[name], KEPT[name])
                        (folder / name).write_bytes(spoilt)
                    else:
                        outside = another_programs_file(self.home / f"elsewhere-{name}-{damage}", name)
                        outside_before = identity(outside)
                        (folder / name).unlink()
                        KINDS[damage][1](folder / name, outside)
                    path = str(folder / name)
                    events_before = self.events()
                    as_it_is = name in READ_AS_THEY_ARE and damage in DAMAGES and damage != "over its size"
                    lines = self.play_title(folder,
                                            lambda log: (as_it_is or path in log) and self.events() > events_before,
                                            f"title-{name}-{damage.replace(' ', '-')}" if name == "appconfig.json" else None,
                                            arcade=not as_it_is or name != "appconfig.json")
                    aside = folder / f"{name}.damaged"
                    if as_it_is:
                        self.assertEqual(lines, [])
                        self.assertEqual((folder / name).read_bytes(), spoilt, "read as it is, and left")
                        self.assertFalse(aside.exists())
                    else:
                        self.assertEqual(len(lines), 1, lines)
                        self.assertRegex(lines[0], re.escape(path) + r".* set aside|damaged .*" + re.escape(path))
                    if damage in DAMAGES and not as_it_is:
                        self.assertEqual(aside.read_bytes(), spoilt)
                        if (folder / name).exists():
                            self.assertNotEqual((folder / name).read_bytes(), spoilt, "a fresh file")
                    elif damage in KINDS:
                        self.assertIn(KINDS[damage][0], lines[0])
                        self.assertTrue(aside.is_symlink() if damage == "a symbolic link" else aside.is_dir())
                        self.assertEqual(identity(outside), outside_before, "the link's target untouched")
                        fresh = folder / name
                        # A saved configuration's server answers "not modified" to its ETag: the packaged one stands in.
                        if name not in READ_AS_THEY_ARE or fresh.exists() or fresh.is_symlink():
                            self.assertTrue(fresh.is_file() and not fresh.is_symlink(), "a fresh file")
                    for other in KEPT:
                        if other != name:
                            self.assertLessEqual(kept_by_a_start[other], records(folder / other), other)
                    for other in unchanged - {name}:
                        self.assertEqual((folder / other).read_bytes(), before[other], other)


# A line that says a file cannot be written, and the file: the engine's names it in quotes, the SDK's and the Java
# side's bare.
UNWRITTEN = re.compile(r'cannot write "?([^":]+)"?: ')


class FullDiskTest(ServedGameTest):
    def test_a_minute_on_a_full_disk_leaves_no_draft_and_one_line_for_each_kept_file(self):
        self.serve()
        folder = self.home / "full"
        folder.mkdir()
        self.environment.update(LD_PRELOAD=str(BUILD / "libfull_disk.so"), KELBRA_FULL_FOLDER=str(folder))
        # A stretch of play in which no second line about a file may come.
        lines = self.play_title(folder, lambda log: time.sleep(60) or True)
        del self.environment["LD_PRELOAD"]
        unwritten = [UNWRITTEN.search(line) for line in lines]
        self.assertNotIn(None, unwritten, lines)
        named = [Path(line.group(1)).name for line in unwritten]
        self.assertEqual(len(set(named)), len(named), lines)
        self.assertLessEqual(set(KEPT), set(named), lines)
        self.assertEqual([path for path in folder.rglob("*") if path.name.endswith((".part", "-journal"))], [])


if __name__ == "__main__":
    unittest.main()
