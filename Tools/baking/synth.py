"""Plays sound recipes: layers of notes, sweeps and noise."""
import math
import random
import re
from array import array
from dataclasses import dataclass

from . import audio, midi
from .audio import RATE
from .recipes import split_options
from .source import BakeError
from .template import numbers

LAYER_OPTIONS = "at gain len ring env attack vib trem times q lowpass highpass".split()
SOUND_OPTIONS = "level echo reverb loop".split()
LONGEST_SECONDS = 30
RELEASE_SECONDS = 0.012
BEND_SEMITONES = 24
TAU = 2 * math.pi

# (multiple of the pitch, strength)
PARTIALS = {
    "sine": [(1, 1)],
    "triangle": [(1, 1), (3, -1 / 9), (5, 1 / 25)],
    "square": [(k, 1 / k) for k in (1, 3, 5, 7)],
    "saw": [(k, 1 / k) for k in range(1, 9)],
    "bell": [(1, 1), (2, 0.3), (2.76, 0.35), (5.4, 0.12)],
}
FORMANTS = {"ah": (950, 1500), "eh": (650, 2300), "ee": (380, 2900), "oh": (580, 1000), "oo": (400, 850), "mm": (280, 300)}
ENVELOPES = {
    "pluck": lambda t: math.exp(-3.5 * t) * (1 - t**4),
    "hold": lambda t: 1,
    "fade": lambda t: 1 - t,
    "swell": lambda t: t,
    "arch": lambda t: math.sin(math.pi * t),
}


@dataclass
class Note:
    start: float
    seconds: float
    keys: list  # MIDI numbers, not always whole, that the pitch glides through.

    def key_at(self, progress):
        place = min(progress, 1) * (len(self.keys) - 1)
        low = int(place)
        return self.keys[low] + (self.keys[min(low + 1, len(self.keys) - 1)] - self.keys[low]) * (place - low)


def _key(word):
    if word in midi.DRUMS:
        return midi.DRUMS[word]
    if match := re.fullmatch(r"([A-G])([#b]?)(\d)", word):
        return "C D EF G A B".index(match[1]) + {"#": 1, "b": -1, "": 0}[match[2]] + 12 * (int(match[3]) + 1)
    if not re.fullmatch(r"\d*\.?\d+", word) or not 10 <= float(word) <= 12000:
        raise BakeError(f"'{word}' is no note, drum or frequency from 10 to 12000")
    return 69 + 12 * math.log2(float(word) / 440)


class Layer:
    def __init__(self, text):
        words, self.options = split_options(text, LAYER_OPTIONS + SOUND_OPTIONS)
        self.voice, self.notes = words[0] if words else None, []
        time = self.number("at", 0)
        for word in words[1:] * int(self.number("times", 1)):
            chord, _, length = word.partition(":")
            seconds = numbers(length, 1)[0] if length else self.number("len", 0.12)
            if seconds <= 0 or not 0 <= time <= LONGEST_SECONDS - seconds:
                raise BakeError(f"notes must have a length and lie within {LONGEST_SECONDS} seconds")
            if chord != "-":
                self.notes += [Note(time, seconds, [_key(each) for each in note.split(">")]) for note in chord.split(",")]
            time += seconds
        if self.voice and not self.notes:
            raise BakeError(f"'{self.voice}' has nothing to play")

    def number(self, name, usual):
        return numbers(self.options[name], 1)[0] if name in self.options else usual

    def two_numbers(self, name):
        return numbers(self.options.get(name, "0,0"), 2)

    def play(self):
        if self.voice in midi.INSTRUMENTS or self.voice == "drums":
            samples = self._play_instrument()
        elif self.voice in PARTIALS or self.voice in FORMANTS or self.voice == "noise":
            samples = array("f")
            for note in self.notes:
                audio.mix(samples, self._play_note(note), round(note.start * RATE))
        else:
            raise BakeError(f"'{self.voice}' is no voice; see Docs/content.md")
        rate, depth = self.two_numbers("trem")
        if depth:
            samples = array("f", (x * (1 - depth * math.sin(math.pi * rate * n / RATE) ** 2) for n, x in enumerate(samples)))
        if filters := [word for name in ("lowpass", "highpass") if name in self.options for word in (name, self.options[name])]:
            samples = audio.with_effects(samples, *filters)
        return audio.normalized(samples, self.number("gain", 1))

    def _play_note(self, note):
        count = max(round((note.seconds + self.number("ring", 0)) * RATE), 1)
        rate, depth = self.two_numbers("vib")
        keys = (note.key_at(n / RATE / note.seconds) + depth * math.sin(TAU * rate * n / RATE) for n in range(count))
        pitches = [440 * 2 ** ((key - 69) / 12) for key in keys]
        if self.voice == "noise":
            chance = random.Random(round(note.start * RATE))
            wave = _resonate([chance.random() - 0.5 for _ in pitches], pitches, self.number("q", 1))
        elif self.voice in FORMANTS:
            buzz = _tone(pitches, [(k, 1 / k) for k in range(1, 13)])
            wave = map(float.__add__, *(_resonate(buzz, [formant] * count, 4) for formant in FORMANTS[self.voice]))
        else:
            wave = _tone(pitches, PARTIALS[self.voice])
        return self._shaped(wave, count)

    def _shaped(self, wave, count):
        if not (envelope := ENVELOPES.get(self.options.get("env", "arch" if self.voice in FORMANTS else "pluck"))):
            raise BakeError(f"env is one of {' '.join(ENVELOPES)}")
        attack, release = max(self.number("attack", 0.004) * RATE, 1), RELEASE_SECONDS * RATE
        return [x * envelope(n / count) * min(1, n / attack, (count - n) / release) for n, x in enumerate(wave)]

    def _play_instrument(self):
        drums = self.voice == "drums"
        channel = midi.DRUM_CHANNEL if drums else 0
        events = [(0, (0xB0 | channel, control, value)) for control, value in ((101, 0), (100, 0), (6, BEND_SEMITONES))]
        events.append((0, (0xC0 | channel, 0 if drums else midi.INSTRUMENTS.index(self.voice))))
        for note in self.notes:
            key = round(note.keys[0])
            events += [(time, (0xE0 | channel, bend & 0x7F, bend >> 7)) for time, bend in self._bends(note, key)]
            end = note.start + note.seconds + self.number("ring", 0)
            events += [(note.start, (0x90 | channel, key, 100)), (end, (0x80 | channel, key, 0))]
        end = max(time for time, _ in events)
        stereo = audio.play_midi(midi.write(events, end + 1), reverb=False)
        return audio.trimmed(array("f", map(float.__add__, stereo[::2], stereo[1::2])))

    def _bends(self, note, key):
        rate, depth = self.two_numbers("vib")
        steps = max(round(note.seconds * 100), 1) if depth or len(note.keys) > 1 else 1
        for step in range(steps):
            time = note.seconds * step / steps
            semitones = note.key_at(step / steps) - key + depth * math.sin(TAU * rate * time)
            yield note.start + time, min(max(round(8192 * (1 + semitones / BEND_SEMITONES)), 0), 16383)


def _tone(pitches, partials):
    phase, wave = 0, []
    for pitch in pitches:
        phase += TAU * pitch / RATE
        wave.append(sum([strength * math.sin(phase * k) for k, strength in partials if pitch * k < RATE / 2], 0.0))
    return wave


def _resonate(wave, centres, sharpness):
    """A state-variable band-pass filter whose centre may move."""
    first = second = 0.0
    passed = []
    for x, centre in zip(wave, centres):
        g = math.tan(math.pi * min(centre / RATE, 0.45))
        band = (first + g * (x - second)) / (1 + g * (g + 1 / max(sharpness, 0.1)))
        first, second = 2 * band - first, second + 2 * g * band
        passed.append(band)
    return passed


def play(parts):
    """The samples of a whole recipe."""
    layers, whole, samples = [Layer(part) for part in parts], Layer(""), array("f")
    for layer in layers:
        whole.options |= {name: value for name, value in layer.options.items() if name in SOUND_OPTIONS}
        if layer.voice:
            audio.mix(samples, layer.play())
    delay, feedback = whole.two_numbers("echo")
    dry = samples[:]
    for repeat in range(1, 5 if feedback else 1):
        audio.mix(samples, [x * feedback**repeat for x in dry], round(delay * repeat * RATE))
    if reverb := whole.number("reverb", 0):
        samples = audio.with_effects(samples, "pad", 0, 1.5, "reverb", reverb)
    loop = round(whole.number("loop", 0) * RATE)
    samples = audio.looped(samples, loop) if loop > 0 else audio.trimmed(samples)
    return audio.normalized(samples, min(whole.number("level", 0.5), 0.95))
