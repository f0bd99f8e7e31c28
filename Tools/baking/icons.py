"""The pictures of the icon package, each drawn in a square of 32 around the origin."""
import difflib
import functools
import json
import re

from . import raster
from .source import ROOT, BakeError

FILE = ROOT / "node_modules/@iconify-json/fluent-emoji-flat/icons.json"
SIDE = 32
_SKIN_TONE = re.compile(r"-(light|medium|dark)$")


@functools.cache
def _package():
    return json.loads(FILE.read_bytes())


def _names():
    return sorted([*_package()["icons"], *_package()["aliases"]])


def markup(name):
    if alias := _package()["aliases"].get(name):
        x, y = (-1 if alias.get(flip) else 1 for flip in ("hFlip", "vFlip"))
        return f'<g transform="rotate({alias.get("rotate", 0) * 90}) scale({x} {y})">{markup(alias["parent"])}</g>'
    if not (icon := _package()["icons"].get(name)):
        near = search([name])[:6] or difflib.get_close_matches(name, _names())
        raise BakeError(f"there is no icon '{name}'; near: {' '.join(near) or 'none'}")
    x, y = (-icon.get(side, SIDE) / 2 for side in ("width", "height"))
    return f'<g transform="translate({x} {y})" stroke="none">{icon["body"]}</g>'


def search(words):
    """The names with any of the words in them, leaving out the skin tones."""
    tones = {name for name in _names() if _SKIN_TONE.search(name) and re.sub(r"(-medium)?-\w+$", "", name) in _package()["icons"]}
    return [name for name in _names() if name not in tones and any(word in name for word in words)]


def png(name):
    opening = '<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="-16 -16 32 32">'
    return raster.png(f"{opening}{markup(name)}</svg>")
