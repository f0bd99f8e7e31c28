"""Traces drawings into the body definitions that the physics loads."""
import plistlib
import re

from ..bitmap import Bitmap
from ..source import BakeError, baker

GRID = 4  # Pixels.
SOLID = bytes(alpha >= 128 for alpha in range(256))


def _boxes(bitmap):
    """(left, top, right, bottom) boxes that cover the solid cells: runs along each row, joined to equal runs above."""
    started = {}
    rows = range(GRID // 2, bitmap.height, GRID)
    for row, cells in enumerate([*(bitmap.row(y)[GRID // 2 * 4 + 3 :: GRID * 4] for y in rows), b""]):
        runs = {run.span() for run in re.finditer(b"\1+", cells.translate(SOLID))}
        for left, right in sorted(started.keys() - runs):
            yield tuple(GRID * edge for edge in (left, started.pop((left, right)), right, row))
        started = {run: started.get(run, row) for run in runs}


def _body(picture):
    bitmap = Bitmap.from_png(picture.png())

    def point(x, y):
        return "{%g,%g}" % (x - bitmap.width / 2, bitmap.height / 2 - y)

    polygons = [
        [point(left, top), point(left, bottom), point(right, bottom), point(right, top)]
        for left, top, right, bottom in _boxes(bitmap)
    ]
    if not polygons:
        raise BakeError("nothing of this body is solid", picture.element.line)
    fixture = {"fixture_type": "POLYGON", "polygons": polygons, "friction": 0.0, "elasticity": 0.0, "group": 0}
    return {"anchorpoint": "{0.5,0.5}", "fixtures": [fixture]}


@baker("*.bodies.svg")
def bake_bodies(source):
    from ..sheets import read_pictures

    files = {}
    for picture in read_pictures(source):
        if not picture.atlas:
            raise BakeError("a body belongs inside an <atlas>", picture.element.line)
        bodies, _ = files.setdefault(picture.atlas.path, ({}, picture.atlas.element.line))
        bodies |= {path.removesuffix(".png"): _body(picture) for path in picture.paths}
    for path, (bodies, line) in files.items():
        source.write(path, plistlib.dumps({"metadata": {"format": 1}, "bodies": bodies}), line)
