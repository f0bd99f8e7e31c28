"""Bakes SVG sheets into pictures and sprite sheets."""
import plistlib
import posixpath

from ..bitmap import PIXELS_PER_UNIT, Bitmap, pack
from ..source import BakeError, baker


@baker("*.svg")
def bake_sheet(source):
    from ..sheets import read_pictures

    atlases = {}
    for picture in read_pictures(source):
        if picture.atlas:
            atlases.setdefault(picture.atlas.path, []).append(picture)
            continue
        for path in picture.paths:
            data = picture.png() if path.lower().endswith(".png") else picture.jpeg()
            source.write(path, data, picture.element.line, size=list(picture.size))
    for pictures in atlases.values():
        with pictures[0].atlas.element.blamed():
            _write_atlas(source, pictures[0].atlas, pictures)


def _write_atlas(source, atlas, pictures):
    bitmaps, frames, sizes = {}, {}, {}
    for index, picture in enumerate(pictures):
        whole = Bitmap.from_png(picture.png())
        x, y, width, height = whole.inked_box() if atlas.trim else (0, 0, whole.width, whole.height)
        bitmaps[index] = whole.cropped(x, y, width, height)
        frames[index] = dict(width=width, height=height, offsetX=x, offsetY=y, sourceWidth=whole.width, sourceHeight=whole.height)
    page, places = pack(bitmaps)
    named = {}
    for index, picture in enumerate(pictures):
        for name in picture.paths:
            if name in named:
                raise BakeError(f"{atlas.path} already has a frame {name}", picture.element.line)
            named[name] = {"x": places[index][0], "y": places[index][1], **frames[index]}
            sizes[name] = list(picture.size)
    line, page_size = atlas.element.line, [page.width / PIXELS_PER_UNIT, page.height / PIXELS_PER_UNIT]
    source.write(posixpath.join(posixpath.dirname(atlas.path), atlas.texture), page.png(), line, size=page_size)
    source.write(atlas.path, plistlib.dumps({"frames": named, "texture": atlas.texture}), line, frames=sizes)
