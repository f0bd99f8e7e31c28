"""Bakes sound recipes and ABC tunes."""
import posixpath
import re
import tempfile
from pathlib import Path

from ..source import BakeError, baker, cached, code_digest

MUSIC_LEVEL = 0.45


def _code():
    """Sounds in the cache are stale when any of these modules changes."""
    return [code_digest(Path(__file__).parents[1] / f"{module}.py") for module in ("audio", "midi", "synth")]


def _sound(parts, ending, _):
    from .. import audio, synth

    return audio.encode(synth.play(parts), 1, ending)


@baker("*.sounds")
def bake_sounds(source):
    from ..recipes import at_line, read_recipes

    for recipe in read_recipes(source, ".mp3"):
        with at_line(recipe.line):
            for path in recipe.paths:
                source.write(path, cached(_sound, recipe.parts, posixpath.splitext(path)[1], _code()), recipe.line)


def _to_midi(abc):
    from .. import audio

    with tempfile.TemporaryDirectory() as folder:
        text, tune = Path(folder, "tune.abc"), Path(folder, "tune.mid")
        text.write_text(abc)
        report = audio.run("abc2midi", text, "-o", tune).decode(errors="replace")
        # A bar of the wrong length is only a warning there, but it would put the voices and the loop out of step.
        if fault := re.search(r"(?:Error|Warning(?=.*(?:time units|but track))) in line-char (\d+)-\d+ : (.*)", report):
            raise BakeError(fault[2], int(fault[1]))
        if not tune.exists():
            raise BakeError(report.strip())
        return tune.read_bytes()


def _tune(abc, ending, _):
    from .. import audio, midi

    file = _to_midi(abc)
    samples = audio.trimmed(audio.play_midi(file, reverb=True), 2)
    if not re.search(r"^%%once\b", abc, re.M):
        samples = audio.looped(samples, 2 * max(round(midi.seconds_of(file) * audio.RATE), 1))
    return audio.encode(audio.normalized(samples, MUSIC_LEVEL), 2, ending)


@baker("*.abc")
def bake_tunes(source):
    text = source.text()
    for tune in re.finditer(r"^X:.*?(?=^X:|\Z)", text, re.M | re.S):
        line = text.count("\n", 0, tune.start()) + 1
        if not (paths := re.search(r"^%%path (.+)", tune[0], re.M)):
            raise BakeError("a tune needs a line '%%path sound/name.mp3'", line)
        for path in map(str.strip, paths[1].split(",")):
            try:
                data = cached(_tune, tune[0].replace(paths[0], "%"), posixpath.splitext(path)[1], _code())
            except BakeError as error:
                raise BakeError(str(error), line + (error.line or 1) - 1) from None
            source.write(path, data, line)
