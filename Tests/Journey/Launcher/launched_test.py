"""Days and the story in build/kelbra itself, played by Agent.cpp: on a sound machine, and on one with each fault."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

BUILD = Path(sys.argv.pop(1))
NOBODY = 65534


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
        self.assert_one_message(self.play("FirstDay"), "Permission denied.*cannot be saved")

    def test_a_read_only_folder_with_progress(self):
        self.play("FirstPlace")
        self.make_read_only()
        self.assert_one_message(self.play("RestOfFirstDay"), "Permission denied.*cannot be saved")

    def test_a_full_folder_with_progress(self):
        own_mounts = ["unshare", "--map-root-user", "--mount"]
        if not can_run(*own_mounts, "mount", "-t", "tmpfs", "disk", self.home):
            self.skipTest("no small disk can be mounted here")
        self.wrapper = []
        self.play("FirstPlace")
        self.data.rename(self.home / "saved")
        self.data.mkdir()
        fill = ("mount -t tmpfs -o size=256k disk ~/data && cp ~/saved/* ~/data &&"
                '{ cat /dev/zero > ~/data/filler 2> /dev/null; exec "$@"; }')
        self.wrapper = [*own_mounts, "sh", "-c", fill, "sh"]
        self.assert_one_message(self.play("RestOfFirstDay"), "No space left.*cannot be saved")


if __name__ == "__main__":
    unittest.main()
