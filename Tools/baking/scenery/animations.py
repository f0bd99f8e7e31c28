"""Turns the animations of a layout or a skeleton into the schema's channels: one number of one node over time."""

import fnmatch
import math
from dataclasses import dataclass, field, replace

from . import values
from .document import Record, fault
from .motions import MOTIONS

_EASE = values.one_of(
    {name: name[0].upper() + name[1:] for name in "smooth linear step in out backIn backOut bounce elastic".split()}
)
_TIMING = ("delay", "repeat", "stagger", "length")
_SWITCHES = ("Visible", "Picture", "Z")


@dataclass
class Target:
    """A node or bone, as far as animations need to know it."""

    index: int
    name: str
    path: str
    # Its values as written, by channel, each a (share, value) pair. It has no other channels.
    rest: dict
    # By property, what turns a colour or a picture's name into what is stored: (value, where) -> value.
    resolvers: dict
    renamed: dict = field(default_factory=dict)


@dataclass
class Key:
    frame: float
    share: float
    value: object
    ease: str


def _plain(read):
    return lambda value, rest: (0, read(value))


def _length(value, rest):
    return values.length(value)


def _added(value, rest):
    return rest[0], rest[1] + values.number(value)


def _multiplied(value, rest):
    return 0, rest[1] * values.number(value)


def _single(value):
    return [value]


def _place(value):
    return [f"{share * 100:f}%{offset:+f}" for share, offset in values.place(value)]


# A source's property: its channels, how its value is split among them, and how each part is read.
_PROPERTIES = {
    "at": (("X", "Y"), _place, _length),
    "x": (("X",), _single, _length),
    "y": (("Y",), _single, _length),
    "move": (("X", "Y"), values.pair, _added),
    "dx": (("X",), _single, _added),
    "dy": (("Y",), _single, _added),
    "rotation": (("Rotation",), _single, _plain(values.number)),
    "turn": (("Rotation",), _single, _added),
    "scale": (("ScaleX", "ScaleY"), values.scale, _plain(values.number)),
    "scaleX": (("ScaleX",), _single, _plain(values.number)),
    "scaleY": (("ScaleY",), _single, _plain(values.number)),
    "grow": (("ScaleX", "ScaleY"), values.scale, _multiplied),
    "growX": (("ScaleX",), _single, _multiplied),
    "growY": (("ScaleY",), _single, _multiplied),
    "opacity": (("Opacity",), _single, _plain(values.opacity)),
    "color": (("Red", "Green", "Blue"), dict.values, _plain(values.number)),
    "visible": (("Visible",), _single, _plain(lambda value: int(values.flag(value)))),
    "z": (("Z",), _single, _plain(values.whole)),
    "picture": (("Picture",), _single, _plain(values.text)),
}


def rest_values(document, node, position):
    """What layouts' nodes and skeletons' bones have in common, for Target.rest."""
    scale = node.read("scale", values.scale, (1, 1))
    color = node.read("color", document.color, document.color("white"))
    numbers = {
        "Rotation": node.read("rotation", values.number, 0),
        "ScaleX": scale[0],
        "ScaleY": scale[1],
        "Opacity": node.read("opacity", values.opacity, 255),
        "Red": color["r"],
        "Green": color["g"],
        "Blue": color["b"],
        "Visible": int(node.read("visible", values.flag, True)),
    }
    return {"X": position[0], "Y": position[1]} | {channel: (0, value) for channel, value in numbers.items()}


def _frames(keys):
    """The (frame, ease, value) of each key, in order."""
    if not isinstance(keys, dict):
        return [(0, "Step", keys)]
    frames = []
    for label, value in keys.items():
        if label != "ease":
            frame, _, ease = str(label).partition(" ")
            frames.append((float(frame), _EASE(ease or keys.get("ease", "smooth")), value))
    if not frames or min(frame for frame, _, _ in frames) < 0:
        raise ValueError("needs keys, from frame 0 on")
    return sorted(frames, key=lambda key: key[0])


def _channels(target, prop, keys, where):
    if prop not in _PROPERTIES:
        raise ValueError(f"no such property; there are {', '.join([*_PROPERTIES, *_TIMING])}")
    names, split, read = _PROPERTIES[prop]
    if any(name not in target.rest for name in names):
        raise ValueError(f'cannot be keyed on "{target.name}"')
    channels = {name: [] for name in names}
    for frame, ease, value in _frames(keys):
        value = target.resolvers[prop](value, where) if prop in target.resolvers else value
        for name, part in zip(names, split(value)):
            channels[name].append(Key(frame, *read(part, target.rest[name]), ease))
    return channels


def _option(text):
    numbers = [float(part) for part in text.split(",")]
    return numbers if len(numbers) > 1 else numbers[0]


class Animator:
    """Bakes animations for one tree of targets."""

    def __init__(self, targets, motions):
        self._targets, self._motions = targets, motions

    def animations(self, owner):
        """Those of a layout's root or a skeleton, laid out one after another."""
        sources = owner.record("animations")
        keyed = {name: self._keyed(sources.record(name)) for name in sources}
        everything = {channel for channels in keyed.values() for channel in channels}
        baked = []
        for name, source in sources.items():
            if source.read("rest", values.flag, owner.read("rest", values.flag)):
                keyed[name] = {channel: self._at_rest(*channel) for channel in everything} | keyed[name]
            baked.append(self._animation(name, keyed[name], source))
        _lay_out(baked, sources)
        return baked

    def motions(self, target, node):
        """Each of a node's own looping motions, as an animation."""
        loops = []
        for what in node["motion"] if isinstance(node["motion"], list) else [node["motion"]]:
            keyed = {}
            self._add(keyed, [target], what, node.lines["motion"])
            loops.append(self._animation("motion", keyed, Record(node.where)))
        return loops

    def _at_rest(self, index, channel):
        return [Key(0, *self._targets[index].rest[channel], "Step")]

    def _keyed(self, animation):
        keyed = {}
        for pattern, what in animation.without("events", "length", "from", "rest").items():
            where = animation.lines[pattern]
            targets = [target for part in pattern.split(",") for target in self._find(part.strip(), where)]
            self._add(keyed, targets, what, where)
        return keyed

    def _find(self, pattern, where):
        if pattern == ".":
            return self._targets[:1]
        named = [target for target in self._targets if target.name]
        depth = pattern.count("/") + 1
        found = [t for t in named if fnmatch.fnmatchcase("/".join(t.path.split("/")[-depth:]), pattern)]
        found = found or [target for target in named if target.name == pattern]
        if not found:
            raise fault(where, f'there is no node "{pattern}"')
        if len(found) > 1 and "*" not in pattern:
            raise fault(where, f'"{pattern}" may be {" or ".join(t.path for t in found)}: give a path, or add *')
        return found

    def _add(self, keyed, targets, what, where):
        if isinstance(what, list):
            for item in what:
                self._add(keyed, targets, item, where)
            return
        moves = what if isinstance(what, Record) else self._motion(str(what), where)
        for order, target in enumerate(targets):
            for channel, keys in _timed(target, moves, order).items():
                earlier = keyed.setdefault((target.index, channel), [])
                # A later motion takes over from its first key, so that a channel can go through several.
                if earlier and keys[0].frame >= max(key.frame for key in earlier):
                    keys[0] = replace(keys[0], ease="Step")
                earlier += keys
                earlier.sort(key=lambda key: key.frame)

    def _motion(self, words, where):
        name, *options = words.split() or [""]
        if name not in self._motions and name not in MOTIONS:
            raise fault(where, f'there is no motion "{name}"')
        try:
            options = {key: _option(value) for key, value in (option.split("=") for option in options)}
            timing = {key: options.pop(key) for key in _TIMING if key in options}
            properties = (lambda: self._motions[name])(**options) if name in self._motions else MOTIONS[name](**options)
        except (TypeError, ValueError):
            raise fault(where, f'"{words}" has an option that {name} does not take') from None
        moves = Record(where)
        for key, value in {**properties, **timing}.items():
            moves.put(key, value)
        return moves

    def _animation(self, name, keyed, source):
        events = source.read("events", _events, [])
        frames = [keys[-1].frame for keys in keyed.values()] + [event["frame"] for event in events]
        return {
            "name": name,
            "length": source.read("length", values.whole, math.ceil(round(max(frames, default=0), 3))),
            "channels": [_channel(self._targets[index], prop, keys) for (index, prop), keys in sorted(keyed.items())],
            "events": events,
        }


def _timed(target, moves, order):
    """The channels of one set of properties, stretched, repeated and delayed as it asks."""
    channels = {}
    for prop in moves.without(*_TIMING):
        channels |= moves.read(prop, lambda keys: _channels(target, prop, keys, moves.lines[prop]), {})
    natural = max((keys[-1].frame for keys in channels.values()), default=0)
    length = moves.read("length", values.number, natural)
    stretch = length / natural if natural else 1
    delay = moves.read("delay", values.number, 0) + order * moves.read("stagger", values.number, 0)
    starts = [delay + length * count for count in range(max(1, moves.read("repeat", values.whole, 1)))]
    return {
        name: [replace(key, frame=start + key.frame * stretch) for start in starts for key in keys]
        for name, keys in channels.items()
    }


def _events(events):
    if not isinstance(events, dict):
        raise ValueError('must be {frame: "name"}')
    return [
        {"frame": frame, "name": values.text(name)}
        for frame, _, names in _frames(events)
        for name in (names if isinstance(names, list) else [names])
    ]


def _channel(target, prop, keys):
    pictures = sorted({key.value for key in keys}) if prop == "Picture" else None
    baked = [
        {
            "frame": round(key.frame, 3),
            "value": pictures.index(key.value) if pictures else round(key.value, 4),
            "share": round(key.share, 6),
            "ease": "Step" if prop in _SWITCHES else key.ease,
        }
        for key in keys
    ]
    prop = target.renamed.get(prop, prop)
    return values.present(target=target.index, name=target.name, property=prop, keys=baked, pictures=pictures)


def _lay_out(animations, sources):
    """Gives every animation its own range of frames, around those that fix theirs."""
    taken = []

    def clash(start, length):
        return next((end for first, end in taken if start <= end and first <= start + length), None)

    for animation in sorted(animations, key=lambda animation: "from" not in sources[animation["name"]]):
        source, length = sources[animation["name"]], animation["length"]
        start = source.read("from", values.whole, 0)
        while (end := clash(start, length)) is not None:
            if "from" in source:
                source.fail("from", f"frame {start} is too early: another animation runs to frame {end}")
            start = end + 1
        animation["start"] = start
        taken.append((start, start + length))
