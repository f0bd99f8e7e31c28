"""The General MIDI instruments by name, and as much of the file format as the bake needs."""
import struct

INSTRUMENTS = """
piano bright-piano electric-grand honky-tonk electric-piano electric-piano2 harpsichord clavinet
celesta glockenspiel music-box vibraphone marimba xylophone tubular-bells dulcimer
organ percussive-organ rock-organ church-organ reed-organ accordion harmonica bandoneon
guitar steel-guitar jazz-guitar clean-guitar muted-guitar overdriven-guitar distorted-guitar harmonics
bass finger-bass pick-bass fretless-bass slap-bass slap-bass2 synth-bass synth-bass2
violin viola cello contrabass tremolo-strings pizzicato harp timpani
strings slow-strings synth-strings synth-strings2 choir oohs synth-voice orchestra-hit
trumpet trombone tuba muted-trumpet horn brass synth-brass synth-brass2
soprano-sax alto-sax tenor-sax baritone-sax oboe english-horn bassoon clarinet
piccolo flute recorder pan-flute bottle shakuhachi whistle ocarina
square-lead saw-lead calliope chiff charang voice-lead fifths bass-lead
new-age warm-pad polysynth choir-pad bowed-pad metal-pad halo sweep-pad
rain soundtrack crystal atmosphere brightness goblins echoes sci-fi
sitar banjo shamisen koto kalimba bagpipe fiddle shanai
tinkle-bell agogo steel-drums woodblock taiko tom synth-drum reverse-cymbal
fret-noise breath seashore bird telephone helicopter applause gunshot
""".split()
DRUMS = {
    "kick": 36, "stick": 37, "snare": 38, "clap": 39, "hat": 42, "open-hat": 46, "crash": 49, "tambourine": 54, "splash": 55,
    "cowbell": 56, "bongo": 60, "conga": 63, "shaker": 70, "guiro": 74, "claves": 75, "block": 76, "cuica": 78, "ting": 81,
}
DRUM_CHANNEL = 9
TICKS_PER_SECOND = 1000


def _quantity(number):
    data = [number & 0x7F]
    while number := number >> 7:
        data.insert(0, number & 0x7F | 0x80)
    return bytes(data)


def write(events, seconds):
    """A file of (seconds, message) events that lasts at least so long."""
    track, now = b"", 0
    for time, message in [*sorted(events, key=lambda event: round(event[0] * TICKS_PER_SECOND)), (seconds, b"\xff\x2f\0")]:
        tick = max(round(time * TICKS_PER_SECOND), now)
        track, now = track + _quantity(tick - now) + bytes(message), tick
    return b"MThd" + struct.pack(">IHHH", 6, 0, 1, TICKS_PER_SECOND // 2) + b"MTrk" + struct.pack(">I", len(track)) + track


def _read_quantity(data):
    number = 0
    while (byte := next(data)) & 0x80:
        number = (number | byte & 0x7F) << 7
    return number | byte


def _meta_events(track):
    """(tick, kind, data) of a track's meta events. abc2midi uses no running status."""
    data, tick, kind = iter(track), 0, None
    while kind != 0x2F:
        tick += _read_quantity(data)
        status = next(data)
        kind = next(data) if status == 0xFF else None
        length = _read_quantity(data) if status >= 0xF0 else 1 if 0xC0 <= status < 0xE0 else 2
        payload = bytes(next(data) for _ in range(length))
        if kind is not None:
            yield tick, kind, payload


def seconds_of(file):
    """How long a tune lasts, to the nearest half beat."""
    (ticks_per_beat,), start, events = struct.unpack_from(">H", file, 12), 14, []
    while start < len(file):
        (length,) = struct.unpack_from(">I", file, start + 4)
        events += _meta_events(file[start + 8 : start + 8 + length])
        start += 8 + length
    events = [(round(tick * 2 / ticks_per_beat) * ticks_per_beat / 2, *rest) for tick, *rest in events]
    end = max(event[0] for event in events)
    tempos = [(0, 500000)] + [(tick, int.from_bytes(data, "big")) for tick, kind, data in events if kind == 0x51]
    tempos.sort(key=lambda tempo: tempo[0])
    ends = [tick for tick, _ in tempos[1:]] + [end]
    return sum((until - tick) * tempo for (tick, tempo), until in zip(tempos, ends)) / ticks_per_beat / 1e6
