"""The SDK in the launcher's real window: what it does when the window closes, and when no address is set."""

import json
import select
import socket
import sqlite3
import subprocess
import sys
import time
import unittest
import urllib.request
from pathlib import Path

TESTS = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(TESTS / "Host"))
from launcher_test import BUILD, WindowTest, ask_to_close, wait_until  # noqa: E402


EXIT_PATIENCE = 2  # Seconds from the close button to the end of the process.


class SdkWindowTest(WindowTest):
    def close_window(self):
        ask_to_close(self.environment["DISPLAY"], int(self.window))
        asked = time.monotonic()
        self.assert_clean_end()
        self.assertLess(time.monotonic() - asked, EXIT_PATIENCE)

    def test_closing_does_not_wait_for_a_stalled_server_and_keeps_the_events(self):
        command = [TESTS / "Sdk/server", "--steered", "--host=own", "--port=7777", f"--assets={BUILD}/assets/sd"]
        server = self.start(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        host = server.stdout.readline().split()[0]
        direct = urllib.request.build_opener(urllib.request.ProxyHandler({}))
        steer = lambda word, body=b"": json.load(direct.open(f"http://{host}:7777/_/{word}", body))
        steer("rule", b'{"path": "/", "hold": true}')
        self.environment.update(KELBRA_API_HOST=host)

        self.start_game("--data", str(self.home / "data"))
        wait_until(lambda: {"/sta/start", "/app/init"} <= {request["path"] for request in steer("requests")}, "requests")
        self.close_window()
        kept = sqlite3.connect(self.home / "data/sta.db").execute("select url from sta_track order by key").fetchall()
        self.assertEqual(kept[:2], [("/sta/start",), ("/sta/data",)])

    def test_with_no_address_no_connection_is_opened(self):
        trap = self.enterContext(socket.create_server(("127.0.0.1", 0)))
        self.environment["all_proxy"] = f"http://127.0.0.1:{trap.getsockname()[1]}"  # Every transfer would end here.
        self.start_game("--data", str(self.home / "data"))
        wait_until(self.is_sounding, "the title")
        self.close_window()
        self.assertEqual(select.select([trap], [], [], 0)[0], [])
        self.assertEqual([name for name in ("sta.db", "trackers.db") if (self.home / "data" / name).exists()], [])


if __name__ == "__main__":
    unittest.main(defaultTest="SdkWindowTest")
