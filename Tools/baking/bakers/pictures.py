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


def sprite_sheet(bitmaps, trim=True):
    """Packs {key: Bitmap}. Returns the page and, for each key, its frame as a sheet's value list describes it."""
    parts, frames = {}, {}
    for key, whole in bitmaps.items():
        x, y, width, height = whole.inked_box() if trim else (0, 0, whole.width, whole.height)
        parts[key] = whole.cropped(x, y, width, height)
        frames[key] = dict(width=width, height=height, offsetX=x, offsetY=y, sourceWidth=whole.width, sourceHeight=whole.height)
    page, places = pack(parts)
    return page, {key: {"x": places[key][0], "y": places[key][1], **frame} for key, frame in frames.items()}


def _write_atlas(source, atlas, pictures):
    page, frames = sprite_sheet({index: Bitmap.from_png(each.png()) for index, each in enumerate(pictures)}, atlas.trim)
    named, sizes = {}, {}
    for index, picture in enumerate(pictures):
        for name in picture.paths:
            if name in named:
                raise BakeError(f"{atlas.path} already has a frame {name}", picture.element.line)
            named[name] = frames[index]
            sizes[name] = list(picture.size)
    line, page_size = atlas.element.line, [page.width / PIXELS_PER_UNIT, page.height / PIXELS_PER_UNIT]
    source.write(posixpath.join(posixpath.dirname(atlas.path), atlas.texture), page.png(), line, size=page_size)
    source.write(atlas.path, plistlib.dumps({"frames": named, "texture": atlas.texture}), line, frames=sizes)
