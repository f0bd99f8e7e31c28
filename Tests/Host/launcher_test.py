"""Starts build/kelbra as a player would: in a real window under Xvfb, clicked by xdotool, heard through a sound file."""

import array
import json
import ctypes
import os
import subprocess
import sys
import tempfile
import time
import unittest
import urllib.request
import zlib
from pathlib import Path

BUILD = Path(sys.argv.pop(1))
WIDTH, HEIGHT = 360, 640
PATIENCE = 20

# In design units from the window's bottom left.
MUSIC_SWITCH = (254, 80)
LEAVE_BUTTON = (102, 187)
# The second word of the title, under the game's name, and the colour of its letters.
TITLE_WORD = ((105, 410), (215, 450))
TITLE_WORD_COLOR = (0xFF, 0xD1, 0x66)


def wait_until(condition, what):
    deadline = time.monotonic() + PATIENCE
    while not (result := condition()):
        if time.monotonic() > deadline:
            raise AssertionError(f"waited in vain for {what}")
        time.sleep(0.05)
    return result


def descendants(pid):
    """The command lines of the processes below one, found through each thread's children."""
    found = set()
    for children in Path(f"/proc/{pid}/task").glob("*/children"):
        try:
            for child in children.read_text().split():
                command = Path(f"/proc/{child}/cmdline").read_bytes().replace(b"\0", b" ").decode().strip()
                found |= {command} | descendants(child)
        except OSError:
            pass  # It ended while we looked.
    return found


class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 24)]


def ask_to_close(display_name, window):
    """What a window manager does for its close button."""
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    display = ctypes.c_void_p(x11.XOpenDisplay(display_name.encode()))
    message = ClientMessage(type=33, window=window, format=32, message_type=x11.XInternAtom(display, b"WM_PROTOCOLS", 0))
    message.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    x11.XSendEvent(display, ctypes.c_ulong(window), 0, ctypes.c_long(0), ctypes.byref(message))
    x11.XCloseDisplay(display)


def set_hidden(display_name, window, hidden):
    """What a window manager does to minimise a window and to bring it back: it marks the window's state."""
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    display = ctypes.c_void_p(x11.XOpenDisplay(display_name.encode()))
    states = (ctypes.c_ulong * 1)(x11.XInternAtom(display, b"_NET_WM_STATE_HIDDEN", 0))
    atom, replace = 4, 0
    x11.XChangeProperty(display, ctypes.c_ulong(window), x11.XInternAtom(display, b"_NET_WM_STATE", 0), atom, 32,
                        replace, states, 1 if hidden else 0)
    x11.XCloseDisplay(display)


class WindowTest(unittest.TestCase):
    """The fixture: a display, a home folder and the running game."""

    def setUp(self):
        self.home = Path(self.enterContext(tempfile.TemporaryDirectory()))
        (self.home / "sound.conf").write_text(f"sample-type=int16\n[wave]\nfile={self.home}/heard.wav\n")
        self.environment = {"PATH": os.environ["PATH"], "HOME": str(self.home), "LANG": "C.UTF-8", "KELBRA_LOG": "1",
                            "JAVA_TOOL_OPTIONS": "-Xcheck:jni", "ALSOFT_DRIVERS": "wave",
                            "ALSOFT_CONF": str(self.home / "sound.conf")}

    def start(self, command, **options):
        process = self.enterContext(subprocess.Popen(command, env=self.environment, text=True, **options))
        self.addCleanup(process.terminate)
        return process

    def serve(self, rule=None):
        """Starts the test server for every address, told to answer by the rule, if one is given."""
        server_program = Path(__file__).resolve().parents[1] / "Sdk/server"
        command = [server_program, "--steered", "--host=own", "--port=7777", f"--assets={BUILD}/assets/sd",
                   "--tls", self.home]
        server = self.start(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        host, port, secure_port = server.stdout.readline().split()
        direct = urllib.request.build_opener(urllib.request.ProxyHandler({}))
        self.steer = lambda word, body=b"": json.load(direct.open(f"http://{host}:{port}/_/{word}", body))
        if rule:
            self.steer("rule", json.dumps(rule).encode())
        self.environment.update(KELBRA_API_HOST=host, KELBRA_CONFIG_HOST=f"localhost:{secure_port}",
                                KELBRA_CA_FILE=str(self.home / "authority.pem"), KELBRA_BANNER_HOST=f"{host}:{port}")

    def start_display(self):
        if "DISPLAY" in self.environment:
            return
        command = ["Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "600x1100x24", "-fbdir", self.home]
        server = self.start(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.environment["DISPLAY"] = ":" + server.stdout.readline().strip()

    def start_game(self, *options):
        self.start_display()
        (self.home / "heard.wav").unlink(missing_ok=True)
        log = self.enterContext(open(self.home / "log", "w"))
        self.game = self.start([BUILD / "kelbra", "--size", f"{WIDTH}x{HEIGHT}", *options], stdout=log, stderr=log)
        self.window = wait_until(lambda: self.xdotool("search", "--onlyvisible", "--pid", str(self.game.pid)), "a window")
        self.xdotool("windowmove", self.window, "0", "0", "windowfocus", "--sync", self.window)

    def xdotool(self, *words):
        return subprocess.run(["xdotool", *words], env=self.environment, capture_output=True, text=True).stdout.strip()

    def log(self):
        return (self.home / "log").read_text()

    def color_at(self, place):
        """Xvfb keeps its screen in a file: a header, a palette, then rows of BGRX."""
        screen = (self.home / "Xvfb_screen0").read_bytes()
        field = lambda index: int.from_bytes(screen[4 * index:4 * index + 4], "big")
        x, y = self.pixel_of(place)
        at = field(0) + 12 * field(19) + y * field(12) + 4 * x
        return tuple(reversed(screen[at:at + 3]))

    def window_pixels(self):
        """The window's rows, top first, each as bytes of RGB."""
        screen = (self.home / "Xvfb_screen0").read_bytes()
        field = lambda index: int.from_bytes(screen[4 * index:4 * index + 4], "big")
        start, stride = field(0) + 12 * field(19), field(12)
        rows = []
        for y in range(HEIGHT):
            bgrx = screen[start + y * stride:start + y * stride + 4 * WIDTH]
            rgb = bytearray(3 * WIDTH)
            rgb[0::3], rgb[1::3], rgb[2::3] = bgrx[2::4], bgrx[1::4], bgrx[0::4]
            rows.append(bytes(rgb))
        return rows

    def save_screenshot(self, name):
        """Writes what the window shows as a PNG beside the other tests' screenshots."""
        rows = self.window_pixels()
        chunk = lambda kind, data: (len(data).to_bytes(4, "big") + kind + data +
                                    zlib.crc32(kind + data).to_bytes(4, "big"))
        header = WIDTH.to_bytes(4, "big") + HEIGHT.to_bytes(4, "big") + bytes([8, 2, 0, 0, 0])
        image = zlib.compress(b"".join(b"\0" + row for row in rows))
        folder = BUILD / "screens" / "shell"
        folder.mkdir(parents=True, exist_ok=True)
        (folder / f"{name}.png").write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", image) +
                                             chunk(b"IEND", b""))
        return rows

    def letters_of_title_word(self, rows):
        """Where, in the box of the title's second word, its letters are: the shape of the word in that language."""
        (left, bottom), (right, top) = map(self.pixel_of, TITLE_WORD)
        near = lambda r, g, b: all(abs(a - c) < 24 for a, c in zip((r, g, b), TITLE_WORD_COLOR))
        return frozenset((x, y) for y in range(top, bottom) for x in range(left, right)
                         if near(*rows[y][3 * x:3 * x + 3]))

    def pixel_of(self, place):
        return round(place[0] * WIDTH / 320), round(HEIGHT - place[1] * WIDTH / 320)

    def wait_until_shown(self, place, color, beside):
        """Waits until the button has grown to its size, which shows by its colour so far beside its centre."""
        near = lambda seen: all(abs(a - b) < 8 for a, b in zip(seen, color))
        wait_until(lambda: near(self.color_at((place[0] + beside, place[1]))), f"a button at {place}")

    def click_when_shown(self, place, color, beside):
        self.wait_until_shown(place, color, beside)
        self.click(place)

    def click(self, place):
        self.xdotool("mousemove", "--window", self.window, *map(str, self.pixel_of(place)), "click", "1")

    def is_sounding(self):
        """Whether the last half second held more than dither."""
        sound = self.home / "heard.wav"
        tail = sound.read_bytes()[100:][-96_000:] if sound.exists() else b""
        return max(array.array("h", tail[:len(tail) // 2 * 2]), default=0) > 50

    def assert_clean_end(self, status=0):
        self.assertEqual(self.game.wait(PATIENCE), status, self.log())
        self.assertNotRegex(self.log(), r"(?m)WARNING|FATAL|Exception|^kelbra: (?!warning|info)")


class LauncherTest(WindowTest):
    def test_in_each_language_a_click_works_the_music_switch_and_closing_the_window_ends_the_game(self):
        words = {}
        for language in ("en", "zh", "ja"):
            with self.subTest(language):
                self.start_game("--language", language)
                wait_until(self.is_sounding, "music")
                # The switch is the last button to grow in the opening animation.
                self.wait_until_shown(MUSIC_SWITCH, (0x3F, 0xB8, 0xF0), beside=21)
                words[language] = self.letters_of_title_word(self.save_screenshot(f"window-{language}"))
                self.click(MUSIC_SWITCH)
                wait_until(lambda: not self.is_sounding(), "silence")
                self.click(MUSIC_SWITCH)
                wait_until(self.is_sounding, "music again")
                ask_to_close(self.environment["DISPLAY"], int(self.window))
                self.assert_clean_end()
        self.assertTrue((self.home / ".local/share/kelbra/settings.db").exists())
        for language, word in words.items():
            self.assertGreater(len(word), 200, f"the title's second word in {language}")
        self.assertEqual(len(set(words.values())), 3, "each language has its own title")

    def test_escape_and_the_leave_button_end_the_game(self):
        self.start_game("--scene", "TestMenu", "--videos", "off", "--data", str(self.home / "存档"))
        # A key that comes before the first scene runs reaches nobody.
        wait_until(lambda: self.xdotool("key", "Escape") or "showExitConfirmDlg" in self.log(), "the exit dialog")
        self.click_when_shown(LEAVE_BUTTON, (0xFF, 0x9F, 0x43), beside=-38)
        self.assert_clean_end()
        self.assertTrue((self.home / "存档/settings.db").exists())

    def assert_chest_finds_video(self, answer, *options):
        self.start_game("--scene", "ChestBonusScene", *options)
        wait_until(lambda: "isRewardedVideoReady" in self.log(), "the chest to look for a video")
        self.assertIn(f"isRewardedVideoReady[]: {answer}", self.log())

    def test_videos_are_ready_by_default(self):
        self.assert_chest_finds_video("true")

    def test_with_videos_off_none_is_ready(self):
        self.assert_chest_finds_video("false", "--videos", "off")

    def test_minimising_the_window_silences_the_game_until_it_is_restored(self):
        self.start_game("--language", "en")
        wait_until(self.is_sounding, "music")
        set_hidden(self.environment["DISPLAY"], int(self.window), True)
        wait_until(lambda: not self.is_sounding(), "silence")
        self.assertEqual(self.log().count("setGameServer["), 1)
        set_hidden(self.environment["DISPLAY"], int(self.window), False)
        wait_until(self.is_sounding, "music again")
        # Back in the foreground, the game names its analytics account anew.
        wait_until(lambda: self.log().count("setGameServer[") == 2, "the account to be named again")
        ask_to_close(self.environment["DISPLAY"], int(self.window))
        self.assert_clean_end()

    def test_a_signal_ends_the_game_without_a_crash(self):
        self.start_game()
        wait_until(self.is_sounding, "music")
        self.game.terminate()
        self.assertIn(self.game.wait(PATIENCE), (0, 143), self.log())

    def test_the_game_starts_no_process_but_its_own(self):
        # What the window system's start would run to launch a session bus says here that it ran, however briefly.
        programs, ran = self.home / "programs", self.home / "ran"
        programs.mkdir()
        for name in ("dbus-launch", "dbus-daemon"):
            (programs / name).write_text(f'#!/bin/sh\necho "$0 $*" >>"{ran}"\nexit 1\n')
            (programs / name).chmod(0o755)
        self.environment["PATH"] = f"{programs}:{self.environment['PATH']}"
        self.start_display()
        self.assertNotIn("DBUS_SESSION_BUS_ADDRESS", self.environment)
        started = set()
        look = lambda: started.update(descendants(self.game.pid))
        self.start_game()
        wait_until(lambda: look() or self.is_sounding(), "music")
        for _ in range(40):
            look()
            time.sleep(0.05)
        self.assertEqual(started, set())
        self.assertFalse(ran.exists(), ran.exists() and ran.read_text())
        ask_to_close(self.environment["DISPLAY"], int(self.window))
        self.assert_clean_end()

    def refusal(self, *options):
        """The status and the lines on standard error."""
        quiet = {name: self.environment[name] for name in ("PATH", "HOME", "LANG")}
        run = subprocess.run([BUILD / "kelbra", *options], env=quiet, capture_output=True, text=True, timeout=PATIENCE)
        return run.returncode, run.stderr.splitlines()

    def test_no_display_is_told_in_one_line(self):
        self.assertEqual(self.refusal(), (1, ["kelbra: error: there is no display to open the game's window on"]))

    def test_a_bad_option_gives_its_fault_and_the_usage(self):
        for options, word in [("--size 900x640", "--size"), ("--language fr", "en or zh or ja"),
                              ("--scene Nowhere", "TestMenu"), ("--data", "needs a value"), ("--fast", "--fast")]:
            with self.subTest(options):
                status, lines = self.refusal(*options.split())
                self.assertEqual(status, 2)
                self.assertIn(word, lines[0])
                self.assertEqual(lines[1], "Usage: kelbra [options]")


if __name__ == "__main__":
    unittest.main()
