"""Runs the real bake over small content folders."""
import ctypes
import os
import plistlib
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
import wave
from array import array
from pathlib import Path

TOOLS = Path(__file__).resolve().parents[2] / "Tools"
sys.path.insert(0, str(TOOLS))
from baking.bitmap import Bitmap  # noqa: E402

RED, BLUE, CLEAR = (255, 0, 0, 255), (0, 0, 255, 255), (0, 0, 0, 0)
DOT = '<svg><shape id="dot" color="%s" size="4"><box size="{size}" fill="{color}"/><slot/></shape></svg>'
TUNE = "X:1\n%%path tune.mp3\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\nCEGc|CEGc|\n"


def sheet(*lines):
    return "\n".join(['<svg size="10" origin="center">', *lines, "</svg>"])


class BakeCase(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.assets = self.folder / "assets/sd"
        self.put({"Kit/palette.txt": "red #f00\nblue #00f\nink #000", "Kit/dot.svg": DOT % "red"})

    def put(self, files):
        for name, text in files.items():
            (path := self.folder / "Content" / name).parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text) if text is not None else path.unlink()

    def run_bake(self, files):
        self.put(files)
        command = [sys.executable, TOOLS / "bake", "--content", self.folder / "Content", "--assets", self.assets.parent]
        environment = os.environ | {"XDG_CACHE_HOME": str(self.folder / "cache")}
        return subprocess.run(command, env=environment, capture_output=True, text=True)

    def bake(self, files={}):
        result = self.run_bake(files)
        self.assertEqual(result.returncode, 0, result.stderr)
        return result.stdout

    def baked(self):
        return {str(path.relative_to(self.assets)): path.read_bytes() for path in self.assets.rglob("*") if path.is_file()}

    def pixel(self, path, x=10, y=10):
        return tuple(Bitmap.from_png((self.assets / path).read_bytes()).row(y)[x * 4 : x * 4 + 4])


class Pictures(BakeCase):
    def test_markup_puts_the_right_colour_in_the_right_place(self):
        cases = [  # Markup, then the pixels at (-3, 0), (0, 0) and (3, 0).
            ("<dot/>", CLEAR, RED, CLEAR),
            ('<dot size="10"><dot color="blue" x="3"/></dot>', RED, RED, BLUE),
            ('<dot x="3" mirror="0"/>', RED, CLEAR, RED),
            ('<g flip="x"><dot x="3"/></g>', RED, CLEAR, CLEAR),
            ('<dot for="x,c in -3 red; 0 red; 3 blue" if="i != 1" at="{x} 0" color="{c}"/>', RED, CLEAR, BLUE),
            ('<let step="1.5"/><draw shape="dot" x="{step * 2}" tint="blue"/>', CLEAR, CLEAR, BLUE),
            ('<clip><dot/><dot size="10" color="blue"/></clip>', CLEAR, BLUE, CLEAR),
            ('<cut><dot size="10"/><dot/></cut>', RED, CLEAR, RED),
            ('<dot color="blue.light100/20"/>', CLEAR, (255, 255, 255, 51), CLEAR),
            ('<icon name="red-apple" size="10" recolor="#f8312f=blue"/>', BLUE, BLUE, BLUE),
        ]
        self.bake({"A/a.svg": sheet(*(f'<picture path="{n}">{case[0]}</picture>' for n, case in enumerate(cases)))})
        for n, (markup, *expected) in enumerate(cases):
            self.assertEqual([self.pixel(f"{n}.png", x) for x in (4, 10, 16)], expected, markup)

    def test_families_folders_and_several_paths(self):
        self.bake({"A/a.svg": sheet('<group folder="F"><picture for="n in 9..10" path="p{n:02}, /q{i}.jpg"/></group>')})
        self.assertEqual(sorted(self.baked()), ["F/p09.png", "F/p10.png", "q0.jpg", "q1.jpg"])
        self.assertEqual(self.baked()["q0.jpg"][:2], b"\xff\xd8")

    def test_a_trimmed_frame_keeps_its_place_and_source_size(self):
        frames = '<picture path="a"><dot at="2 -1"/></picture><picture path="b"><dot color="blue"/></picture>'
        self.bake({"A/a.svg": sheet(f'<atlas path="S/s.plist">{frames}</atlas>')})
        root = plistlib.loads(self.baked()["S/s.plist"])
        a, b = root["frames"]["a.png"], root["frames"]["b.png"]
        self.assertEqual([a[key] for key in ("width", "height", "offsetX", "offsetY", "sourceWidth")], [8, 8, 10, 4, 20])
        self.assertEqual([self.pixel("S/" + root["texture"], frame["x"], frame["y"]) for frame in (a, b)], [RED, BLUE])


class Incremental(BakeCase):
    USER = sheet('<picture path="P/a"><dot/></picture>')

    def test_only_what_depends_on_a_change_is_baked(self):
        self.bake({"A/a.svg": self.USER, "B/b.svg": sheet('<picture path="b"/>')})
        self.assertEqual(self.bake(), "")
        self.assertIn("baked 2 source", self.bake({"Kit/dot.svg": DOT % "blue"}))
        self.assertEqual(self.pixel("P/a.png"), BLUE)
        self.bake({"A/nearer.svg": DOT % "red"})
        self.assertEqual(self.pixel("P/a.png"), RED)

    def test_lost_assets_return_and_orphans_go(self):
        self.bake({"A/a.svg": self.USER})
        (self.assets / "P/a.png").unlink()
        self.bake()
        self.assertEqual(list(self.baked()), ["P/a.png"])
        self.bake({"A/a.svg": None})
        self.assertEqual(list(self.assets.iterdir()), [])

    def test_a_settled_clash_leaves_the_remaining_picture(self):
        self.bake({"A/a.svg": self.USER})
        clash = self.run_bake({"B/b.svg": sheet('<picture path="P/a"><dot color="blue"/></picture>')})
        self.assertIn("B/b.svg:2: P/a.png is also made by A/a.svg:2", clash.stderr)
        self.bake({"B/b.svg": None})
        self.assertEqual(self.pixel("P/a.png"), RED)

    def test_an_areas_baker_follows_the_pictures_that_it_asks_about(self):
        code = 'from baking import baker\n@baker("*.card", stage=1)\ndef card(s): s.write("card", str(s.baked(s.text())["size"]))'
        self.bake({"A/cards.baker.py": code, "A/x.card": "P/a.png", "A/a.svg": self.USER})
        self.bake({"A/a.svg": self.USER.replace('"10"', '"6 7"')})
        self.assertEqual(self.baked()["card"], b"[6.0, 7.0]")

    def test_the_same_bytes_come_without_the_cache(self):
        text = sheet('<picture path="a, a.jpg" icon="cat"><text>好</text></picture>')
        self.bake({"A/a.svg": text, "A/a.sounds": "a, a.wav, a.ogg: noise 900 + harp C5 reverb=20", "A/a.abc": TUNE})
        first = self.baked()
        for folder in ("cache", "assets"):
            shutil.rmtree(self.folder / folder)
        self.bake()
        self.assertEqual(self.baked(), first)


class Faults(BakeCase):
    def test_every_fault_is_reported_with_file_and_line(self):
        def drawing(markup):
            return sheet('<picture path="x">', markup, "</picture>")

        cases = {
            "xml.svg": (drawing("<g></h>"), 3, "mismatched tag"),
            "shape.svg": (drawing("<nothing/>"), 3, "no shape 'nothing'"),
            "parameter.svg": (drawing('<dot colour="red"/>'), 3, "no parameter 'colour'"),
            "colour.svg": (drawing('<g fill="mauve"/>'), 3, "'mauve'"),
            "icon.svg": (drawing('<icon name="red-aple"/>'), 3, "red-apple"),
            "variable.svg": (drawing('<g x="{gone}"/>'), 3, "'gone'"),
            "id.svg": (drawing('<g fill="url(#gone)"/>'), 3, "'gone'"),
            "endless.svg": (drawing('<shape id="again"><again/></shape><again/>'), 3, "without end"),
            "escape.svg": (sheet('<picture path="../x"/>'), 2, "not a path inside"),
            "voice.sounds": ("a: sine C5\nb: kazoo C5", 2, "'kazoo'"),
            "bar.abc": ("\n" + TUNE + "CEG|CEGc|\n", 9, "time units"),
            "a.particles": ("p: lost.png maxParticles=1 life=1 startSize=1", 1, "nothing bakes lost.png"),
            "font.fonts": ("\na.ttf: Gone", 2, "'Gone'"),
            "files/a.json": ('{\n"a": }', 2, "Expecting value"),
            "files/a.tmx": ('<map>\n<image source="gone.png"/></map>', 2, "nothing bakes gone.png"),
        }
        for files in ({f"A/{name}": case[0] for name, case in cases.items()}, {}):  # A second run must not forget them.
            result = self.run_bake(files)
            self.assertEqual(result.returncode, 1)
            for name, (_, line, words) in cases.items():
                self.assertRegex(result.stderr, f"A/{name}:{line}: .*{words}")


class Sounds(BakeCase):
    def test_notes_have_their_pitch_place_and_level(self):
        self.bake({"A/a.sounds": "folder sound\na.wav: sine -:.25 A4:.5 env=hold level=.4"})
        with wave.open(str(self.assets / "sound/a.wav")) as file:
            rate, samples = file.getframerate(), array("h", file.readframes(file.getnframes()))
        self.assertFalse(any(samples[: rate // 4]))
        self.assertAlmostEqual(sum(a < 0 <= b for a, b in zip(samples, samples[1:])), 220, delta=2)
        self.assertAlmostEqual(max(samples) / 32768, 0.4, delta=0.01)

    def test_a_tune_decodes_to_exactly_its_written_length(self):
        self.bake({"A/a.abc": TUNE + "Q:1/4=60\nC2 z2|\n"})
        info = ctypes.create_string_buffer(64)
        ctypes.CDLL("libsndfile.so.1").sf_open(bytes(self.assets / "tune.mp3"), 0x10, info)
        frames, rate = struct.unpack_from("qi", info)
        self.assertEqual(frames, 8 * rate)


class OtherKinds(BakeCase):
    def test_a_bitmap_font_has_the_glyphs_asked_for_with_their_own_advances(self):
        self.bake({"A/a.fonts": "f.fnt: size=10 chars=iW from=A/files/*.txt", "A/files/T/zh.txt": "好\n"})
        lines = [line.split()[1:] for line in self.baked()["f.fnt"].decode().splitlines() if line.startswith("char ")]
        advances = {chr(int(each["id"])): int(each["xadvance"]) for each in (dict(w.split("=") for w in line) for line in lines)}
        self.assertEqual(sorted(advances, key=advances.get), ["i", "W", "好"])
        self.assertEqual(self.baked()["T/zh.txt"].decode(), "好\n")

    def test_particles_get_variances_and_palette_colours(self):
        recipe = "p: dot.png maxParticles=5 life=1~.5\n  startSize=4 colors=red,blue/0 additive=1"
        self.bake({"A/a.particles": recipe, "A/a.svg": sheet('<picture path="dot"/>')})
        root = plistlib.loads(self.baked()["p.plist"])
        self.assertEqual([root[key] for key in ("lifeVariance", "colors", "additive")], [0.5, ["#ff0000ff", "#0000ff00"], True])

    def test_a_body_is_traced_in_pixels_with_y_up(self):
        body = '<picture path="wall" size="20"><box at="4 -6" size="8 4"/></picture>'
        self.bake({"A/a.bodies.svg": sheet(f'<atlas path="b.plist">{body}</atlas>')})
        (fixture,) = plistlib.loads(self.baked()["b.plist"])["bodies"]["wall"]["fixtures"]
        self.assertEqual(fixture["polygons"], [["{0,16}", "{0,8}", "{16,8}", "{16,16}"]])


if __name__ == "__main__":
    unittest.main()
