"""A kill -9 in the middle of writing each file that the game writes whole leaves the old file or the new, never a cut one.

The game runs in the launcher's real window with the library that stops it half way through the first write of the
named file (StallWrite.cpp); once it has stopped there, it is killed. The files that the engine writes go through the
one function that the storage test kills in the same way.
"""

import re
import shutil
import signal
import subprocess
import unittest

from kept_files_test import ServedGameTest
from launcher_test import BUILD, wait_until

# Each file, with what the folder must lose first so that a start writes it anew.
REWRITTEN = {
    "sdk.properties": (),
    "device-id": ("device-id",),
    "appconfig.json": ("sdk.properties",),  # Without its ETag, the configuration comes again in full.
    "ccbconfig.json": ("sdk.properties",),
    "example_invented_reef_reef_sticker.png": ("sdk.properties", "example_invented_reef_reef_sticker.png"),
}


def whole(path, sound):
    """Whether the file is as a sound start writes it."""
    text = path.read_bytes()
    if path.name == "device-id":
        return re.fullmatch(rb"[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}\n", text)
    if path.name == "sdk.properties":
        return text.startswith(b"#The SDK's settings") and text.endswith(b"#end\n")
    return text == (sound / path.name).read_bytes()


class KilledWritesTest(ServedGameTest):
    def test_each_file_is_old_or_new_after_a_kill_in_the_middle_of_writing_it(self):
        self.serve()
        sound = self.home / "sound"
        everything = lambda log: all((sound / name).exists() for name in REWRITTEN) and "didDisplayStickee" in log
        self.assertEqual(self.play_title(sound, everything), [])
        for name, lost in REWRITTEN.items():
            with self.subTest(name):
                folder = self.home / name
                shutil.copytree(sound, folder)
                for each in lost:
                    (folder / each).unlink()
                old = (folder / name).read_bytes() if (folder / name).exists() else None
                stalled = self.home / f"{name}.stalled"
                self.environment.update(LD_PRELOAD=str(BUILD / "libstall_write.so"), KELBRA_STALL_FILE=name,
                                        KELBRA_STALL_SIGNAL=str(stalled))
                # The Java side writes its files before the window opens.
                self.game = self.start([BUILD / "kelbra", "--data", str(folder)], stdout=subprocess.DEVNULL,
                                       stderr=subprocess.DEVNULL)
                wait_until(stalled.exists, f"the game to stop half way through writing {name}")
                self.game.send_signal(signal.SIGKILL)
                self.assertEqual(self.game.wait(20), -signal.SIGKILL)
                del self.environment["LD_PRELOAD"]
                left = (folder / name).read_bytes() if (folder / name).exists() else None
                self.assertEqual(left, old, "the old file, untouched")
                self.assertTrue((folder / f"{name}.part").exists(), "killed in the middle of writing its draft")
                self.assertEqual(self.play_title(folder, lambda log: (folder / name).exists()), [])
                self.assertTrue(whole(folder / name, sound), "a new file, whole")


if __name__ == "__main__":
    unittest.main()
