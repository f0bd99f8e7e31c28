"""Days and the story in build/kelbra itself, played by Agent.cpp: on a sound machine, and on one with each fault."""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

BUILD = Path(sys.argv.pop(1))
NOBODY = 65534
# A line that says a file cannot be written, and the file: the engine's names it in quotes, the Java side's bare.
UNWRITTEN = re.compile(r'cannot write "?([^":]+)"?: ')


def can_run(*command):
    return shutil.which(command[0]) and subprocess.run(command, capture_output=True).returncode == 0


def as_plain_user():
    """What to put before a command so that file permissions bind it."""
    if os.geteuid() != 0:
        return []
    nobody = ["setpriv", f"--reuid={NOBODY}", f"--regid={NOBODY}", "--clear-groups"]
    if can_run(*nobody, "test", "-x", BUILD / "kelbra"):
        return nobody
    return ["setpriv", "--bounding-set=-dac_override"]


class Launched(unittest.TestCase):
    def setUp(self):
        self.home = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.home.chmod(0o777)
        self.data = self.home / "data"
        self.environment = {"PATH": os.environ["PATH"], "HOME": str(self.home), "LANG": "C.UTF-8",
                            "SDL_VIDEODRIVER": "offscreen", "ALSOFT_DRIVERS": "null",
                            "XDG_CACHE_HOME": str(self.home / "cache"), "KELBRA_SEED": os.environ.get("KELBRA_SEED", "1")}
        self.wrapper = as_plain_user()

    def play(self, test):
        """Gives what the game said on standard error."""
        agent = f"-Xcheck:jni -agentpath:{BUILD}/bin/libplayer_agent.so={test}"
        size = os.environ.get("KELBRA_TEST_SIZE", "540x960")
        run = subprocess.run([*self.wrapper, BUILD / "kelbra", "--data", self.data, "--size", size, "--videos", "on"],
                             env={**self.environment, "JAVA_TOOL_OPTIONS": agent}, capture_output=True, text=True)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        self.assertIn("[  PASSED  ] 1 test.", run.stdout)
        self.assertNotIn("WARNING", run.stdout)
        return [line for line in run.stderr.splitlines() if not line.startswith("Picked up JAVA_TOOL_OPTIONS")]

    def assert_one_message(self, lines, pattern):
        self.assertEqual(len(lines), 1, lines)
        self.assertRegex(lines[0], pattern)
        print(lines[0])

    def assert_one_line_for_each_unwritten_file(self, lines, settings_problem):
        """Each kept file that could not be written is named once, the settings among them, and no draft is left."""
        print(*lines, sep="\n")
        unwritten = [UNWRITTEN.search(line) for line in lines]
        self.assertNotIn(None, unwritten, lines)
        named = [Path(line.group(1)).name for line in unwritten]
        self.assertEqual(len(set(named)), len(named), lines)
        settings = [line for line in lines if "settings.db" in line]
        self.assertEqual(len(settings), 1, lines)
        self.assertRegex(settings[0], settings_problem + ".*cannot be saved")
        self.assertEqual([path for path in self.data.rglob("*") if path.name.endswith(".part")], [])

    def make_read_only(self):
        for path in [*self.data.iterdir(), self.data]:
            path.chmod(0o555)

    def test_the_first_day_with_videos(self):
        self.assertEqual(self.play("FirstDay"), [])

    def test_the_story(self):
        self.assertEqual(self.play("Story"), [])

    def test_no_sound_device(self):
        (self.home / "alsa.conf").write_text("")
        self.environment.update(ALSOFT_DRIVERS="alsa", ALSA_CONFIG_PATH=str(self.home / "alsa.conf"))
        self.assert_one_message(self.play("FirstDay"), "no sound device")

    def test_damaged_settings(self):
        self.play("FirstPlace")
        settings = self.data / "settings.db"
        settings.write_bytes(settings.read_bytes()[:5000])
        self.assert_one_message(self.play("FirstPlace"), "damaged settings")
        self.assertEqual(self.play("RestOfFirstDay"), [])

    def test_a_read_only_folder(self):
        self.data.mkdir()
        self.make_read_only()
        self.assert_one_line_for_each_unwritten_file(self.play("FirstDay"), "Permission denied")

    def test_a_read_only_folder_with_progress(self):
        self.play("FirstPlace")
        self.make_read_only()
        self.assert_one_line_for_each_unwritten_file(self.play("RestOfFirstDay"), "Permission denied")

    # A disk with no room, made by the library that fails every write in the folder as such a disk does (FullDisk.cpp),
    # so that the test needs no mount.
    def test_a_full_folder_with_progress(self):
        self.play("FirstPlace")
        self.environment.update(LD_PRELOAD=str(BUILD / "libfull_disk.so"), KELBRA_FULL_FOLDER=str(self.data))
        self.assert_one_line_for_each_unwritten_file(self.play("RestOfFirstDay"), "(No space left|disk is full)")


if __name__ == "__main__":
    unittest.main()
