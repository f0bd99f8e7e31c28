"""Samples as arrays of floats, and the programs that play MIDI and write sound files."""
import subprocess
import tempfile
from array import array
from pathlib import Path

from .source import BakeError

RATE = 32000
SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"
SILENCE = 0.002  # Of the loudest sample.
# A variable rate makes the encoder note its padding, so that a decoder can loop without a gap.
_ENCODINGS = {".mp3": ["-C", "-4.5"], ".wav": ["-e", "signed", "-b", "16"], ".ogg": []}


def run(*command, data=None):
    result = subprocess.run([str(word) for word in command], input=data, capture_output=True)
    if result.returncode:
        raise BakeError(f"{command[0]} failed: {(result.stderr or result.stdout).decode().strip()}")
    return result.stdout


def _raw(channels):
    return ["-t", "f32", "-r", RATE, "-c", channels, "-"]


def peak(samples):
    return max(max(samples, default=0), -min(samples, default=0))


def normalized(samples, level):
    if not (loudest := peak(samples)):
        raise BakeError("the sound is silent")
    return array("f", map((level / loudest).__mul__, samples))


def mix(samples, other, start=0):
    """Adds `other` to `samples`, which grow as needed."""
    end = start + len(other)
    samples.extend([0.0] * (end - len(samples)))
    samples[start:end] = array("f", map(float.__add__, samples[start:end], other))


def trimmed(samples, channels=1):
    floor, end = peak(samples) * SILENCE, len(samples)
    while end and abs(samples[end - 1]) <= floor:
        end -= 1
    return samples[: end + -end % channels]


def looped(samples, length):
    """Exactly `length` samples, with what rings on past the end laid over the beginning."""
    loop = array("f", bytes(4 * length))
    for start in range(0, len(samples), length):
        mix(loop, samples[start : start + length])
    return loop


def with_effects(samples, *effects):
    """Runs mono samples through sox's effects, quietly enough that none clips."""
    return array("f", run("sox", "-R", *_raw(1), *_raw(1), *effects, data=normalized(samples, 0.3).tobytes()))


def play_midi(midi, reverb):
    """Stereo samples."""
    with tempfile.TemporaryDirectory() as folder:
        tune, played = Path(folder, "tune.mid"), Path(folder, "played.raw")
        tune.write_bytes(midi)
        run("fluidsynth", "-niq", "-f", "/dev/null", "-C", 0, "-R", int(reverb), "-r", RATE, "-T", "raw", "-O", "float",
            "-o", "synth.lock-memory=0", "-F", played, SOUND_FONT, tune)
        return array("f", played.read_bytes())


def encode(samples, channels, ending):
    if ending.lower() not in _ENCODINGS:
        raise BakeError(f"a sound's path ends in one of {' '.join(_ENCODINGS)}")
    with tempfile.TemporaryDirectory() as folder:
        file = Path(folder, "sound" + ending.lower())
        run("sox", "-R", "-D", *_raw(channels), *_ENCODINGS[ending.lower()], file, data=samples.tobytes())
        return file.read_bytes()
