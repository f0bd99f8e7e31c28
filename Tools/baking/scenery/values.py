"""The kinds of value in layout and skeleton sources. Each reader raises ValueError for what it cannot take."""

import re

_EDGES = {"left": 0, "bottom": 0, "center": 0.5, "right": 1, "top": 1}
_POINTS = {
    "center": (0.5, 0.5), "top": (0.5, 1), "bottom": (0.5, 0), "left": (0, 0.5), "right": (1, 0.5),
    "top-left": (0, 1), "top-right": (1, 1), "bottom-left": (0, 0), "bottom-right": (1, 0),
}  # fmt: skip
_LENGTH = re.compile(r"(?:(left|bottom|center|right|top)|(-?[\d.]+)%)(?:\+?(-?[\d.]+))?")


def number(value):
    if isinstance(value, bool) or not isinstance(value, (int, float)):
        raise ValueError(f"{value!r} is not a number")
    return value


def whole(value):
    if number(value) != int(value):
        raise ValueError(f"{value!r} is not a whole number")
    return int(value)


def opacity(value):
    if not 0 <= number(value) <= 255 or 0 < value < 1:
        raise ValueError(f"{value!r} is not from 0 to 255")
    return round(value)


def flag(value):
    if not isinstance(value, bool):
        raise ValueError(f"{value!r} is neither true nor false")
    return value


def text(value):
    if isinstance(value, (bool, list, dict)):
        raise ValueError(f"{value!r} is not a text")
    return str(value)


def one_of(choices):
    """A reader that maps one of a few words to what it stands for."""

    def read(value):
        if not isinstance(value, str) or value not in choices:
            raise ValueError(f"{value!r} is none of {', '.join(choices)}")
        return choices[value]

    return read


def several(*readers):
    def read(value):
        if not isinstance(value, list) or len(value) != len(readers):
            raise ValueError(f"{value!r} is not a list of {len(readers)}")
        return tuple(reader(item) for reader, item in zip(readers, value))

    return read


pair = several(number, number)


def scale(value):
    return pair(value) if isinstance(value, list) else (number(value), value)


def anchor(value):
    return one_of(_POINTS)(value) if isinstance(value, str) else pair(value)


def length(value):
    """A share of the parent's size and an offset."""
    if not isinstance(value, str):
        return 0, number(value)
    match = _LENGTH.fullmatch(value.replace(" ", "").replace("--", "+"))
    if not match:
        raise ValueError(f'{value!r} is not like 12, "30%" or "top-40"')
    return _EDGES[match[1]] if match[1] else float(match[2]) / 100, float(match[3] or 0)


def place(value):
    return tuple((share, 0) for share in anchor(value)) if isinstance(value, str) else several(length, length)(value)


def size(value):
    return ((1, 0), (1, 0)) if value == "full" else several(length, length)(value)


def xy(both):
    """A pair in the schema's form."""
    return both and {"x": both[0], "y": both[1]}


def present(**fields):
    return {key: value for key, value in fields.items() if value is not None}
