"""Sources that are lists of "paths: recipe", such as sounds, particles and fonts."""
import posixpath
import re
import shlex
from contextlib import contextmanager
from dataclasses import dataclass

from .source import BakeError
from .template import each, fill


@dataclass
class Recipe:
    paths: list
    parts: list  # What follows the colon, split at " + " and at indented lines.
    line: int


@contextmanager
def at_line(line):
    """Gives the line to an error that has none yet."""
    try:
        yield
    except BakeError as error:
        error.line = error.line or line
        raise


def _entries(text):
    entries = []
    for number, line in enumerate(text.splitlines(), 1):
        line = re.sub(r"(^|\s)#(\s.*|$)", "", line).rstrip()
        if line[:1].isspace() and entries:
            entries[-1][1] += " + " + line.strip().removeprefix("+ ")
        elif line:
            entries.append([number, line.strip()])
    return entries


def _recipe(text, folder, ending, line):
    head, colon, body = text.partition(":")
    if not colon:
        raise BakeError("a recipe reads 'path: ...'")
    paths = [path.strip() for path in head.split(",")]
    paths = [path[1:] if path.startswith("/") else posixpath.join(folder, path) for path in paths]
    paths = [path if re.search(r"\.[A-Za-z]\w+$", path) else path + ending for path in paths]
    return Recipe(paths, [part.strip() for part in body.split(" + ") if part.strip()], line)


def read_recipes(source, usual_ending):
    recipes, folder = [], ""
    for line, text in _entries(source.text()):
        with at_line(line):
            if match := re.fullmatch(r"folder( [^:]*)?", text):
                folder = (match[1] or "").strip()
            elif match := re.fullmatch(r"for (.*? in .*?): (.*)", text):
                recipes += [_recipe(fill(match[2], each_pass), folder, usual_ending, line) for each_pass in each(match[1], {})]
            else:
                recipes.append(_recipe(fill(text, {}), folder, usual_ending, line))
    return recipes


def split_options(text, known):
    """The plain words of a text, and its name=value options."""
    try:
        words = shlex.split(text)
    except ValueError as error:
        raise BakeError(str(error).lower()) from None
    options = dict(word.split("=", 1) for word in words if "=" in word)
    if unknown := options.keys() - set(known):
        raise BakeError(f"'{min(unknown)}' is none of the options {' '.join(known)}")
    return [word for word in words if "=" not in word], options
