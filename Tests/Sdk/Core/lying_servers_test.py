"""The game in the launcher's real window while every server lies: each reply is 2 MB of gzip that inflates to 2 GiB."""

import re
import sys
import time
import unittest
from pathlib import Path

TESTS = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(TESTS / "Host"))
from launcher_test import BUILD, WindowTest, ask_to_close, wait_until  # noqa: E402

SECONDS = 40
ROOM = 100  # Megabytes that the lies may cost at most.
LIE = {"path": "/", "padded": 2 << 30, "gzip": True}


def resident_megabytes(pid):
    return int(re.search(r"VmRSS:\s*(\d+)", Path(f"/proc/{pid}/status").read_text())[1]) / 1024


class LyingServersTest(WindowTest):
    def title_for_a_while(self, what):
        """The most memory that the game held on its title, and whether the title was whole at the end."""
        self.start_game("--data", str(self.home / what))
        wait_until(self.is_sounding, "the title's music")
        most, end = 0, time.monotonic() + SECONDS
        while time.monotonic() < end:
            most = max(most, resident_megabytes(self.game.pid))
            time.sleep(0.5)
        self.assertTrue(self.is_sounding(), what)
        letters = len(self.letters_of_title_word(self.save_screenshot(f"title-{what}")))
        ask_to_close(self.environment["DISPLAY"], int(self.window))
        self.assert_clean_end()
        return most, letters

    def test_the_title_plays_on_and_the_lies_cost_little_memory(self):
        alone, letters_alone = self.title_for_a_while("alone")
        self.serve(LIE)
        lied_to, letters_lied_to = self.title_for_a_while("lied-to")
        asked = {request["path"].split("?")[0] for request in self.steer("requests")}
        self.assertTrue({"/app/init", "/sta/start"} <= asked, asked)
        self.assertTrue(any(path.startswith("/vantorres/projconfig2/") for path in asked), asked)
        print(f"resident memory on the title: {alone:.0f} MB alone, at most {lied_to:.0f} MB when lied to", flush=True)
        self.assertLess(lied_to, alone + ROOM)
        self.assertGreater(letters_alone, 200, "the title's second word")
        self.assertGreater(letters_lied_to, 200, "the title's second word")


if __name__ == "__main__":
    unittest.main(defaultTest="LyingServersTest")
