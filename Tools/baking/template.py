"""The {expressions} and `for` lists that sources of every kind share."""
import functools
import math
import re
import zlib

from .source import BakeError

_BRACES = re.compile(r"\{([^{}]+?)(?::(0?\d*(?:\.\d+f|d)?))?\}")
_NUMBER = re.compile(r"-?(0|[1-9]\d*)?(\.\d+)?")
_RANGE = re.compile(r"(-?\d+(?:\.\d+)?)\.\.(-?\d+(?:\.\d+)?)(?:\.\.(\d*\.?\d+))?")


def _rand(*seeds):
    """A number from 0 up to 1 that depends on the seeds alone."""
    mixed = zlib.crc32(repr(seeds).encode()) * 0x9E3779B1 % 2**32
    return (mixed ^ mixed >> 15) * 0x85EBCA6B % 2**32 / 2**32


def _pick(index, choices):
    choices = str(choices).split()
    return value_of(choices[int(index) % len(choices)])


_FUNCTIONS = {
    "__builtins__": {},
    **{function.__name__: function for function in (abs, min, max, round, int, str, len, chr, math.sqrt, math.floor)},
    "sin": lambda degrees: math.sin(math.radians(degrees)),
    "cos": lambda degrees: math.cos(math.radians(degrees)),
    "rand": _rand,
    "pick": _pick,
}


def value_of(text):
    """A number where the text is one ("007" is not), else the text."""
    if text in ("", "-") or not _NUMBER.fullmatch(text):
        return text
    return float(text) if "." in text else int(text)


def show(value):
    if isinstance(value, bool):
        return str(int(value))
    return f"{round(value, 4) + 0.0:.4f}".rstrip("0").rstrip(".") if isinstance(value, float) else str(value)


@functools.cache
def _compiled(expression):
    return compile(expression.strip(), "expression", "eval")


def evaluate(expression, variables):
    try:
        return eval(_compiled(expression), _FUNCTIONS, variables)
    except Exception as error:
        raise BakeError(f"in '{expression}': {error}") from None


def fill(text, variables):
    """Replaces each {expression} or {expression:02} by its value."""

    def replace(match):
        value = evaluate(match[1], variables)
        return format(value, match[2]) if match[2] else show(value)

    return _BRACES.sub(replace, text) if "{" in text else text


def numbers(text, *counts):
    """The numbers in a text, which must be one of the given counts."""
    try:
        found = [float(word) for word in text.replace(",", " ").split()]
    except ValueError:
        found = None
    if found is None or (counts and len(found) not in counts):
        raise BakeError(f"'{text}' should be {' or '.join(map(str, counts)) or 'some'} number(s)")
    return found


def pair(text):
    """Two numbers, or one that stands for both."""
    found = numbers(text, 1, 2)
    return found[0], found[-1]


def _items(word):
    if not (match := _RANGE.fullmatch(word)):
        return [value_of(word)]
    first, last, step = (value_of(show(float(part))) for part in match.groups("1"))
    if step == 0:
        raise BakeError(f"the range {word} has a step of 0")
    direction = 1 if last >= first else -1
    return [first + direction * step * k for k in range(int(abs(last - first) / step + 1e-9) + 1)]


def _rows(names, text):
    if len(names) == 1 and ";" not in text:
        return [[item] for word in text.split() for item in _items(word)]
    rows = [row.strip().split(None, len(names) - 1) for row in text.split(";") if row.strip()]
    for row in rows:
        if len(row) != len(names):
            raise BakeError(f"'{' '.join(row)}' should have a value for each of {', '.join(names)}")
    return [[value_of(word) for word in row] for row in rows]


def each(loops, variables):
    """The variables for every pass of "n in 1..3", "a,b in x 1; y 2" or "x in 0..2 | y in 0..2"; `i` counts from 0."""
    loop, _, inner = loops.partition("|")
    if not (match := re.fullmatch(r"\s*([\w, ]+?)\s+in\b(.*)", loop, re.S)):
        raise BakeError(f"'{loop}' should read 'name in values'")
    names = match[1].replace(",", " ").split()
    for index, row in enumerate(_rows(names, fill(match[2], variables))):
        passing = {**variables, "i": index, **dict(zip(names, row))}
        yield from each(inner, passing) if inner else [passing]
