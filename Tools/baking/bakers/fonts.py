"""Copies fonts from their packages under the names that the code asks for, and draws bitmap fonts."""
import posixpath
from html import escape
from pathlib import Path

from ..bitmap import PIXELS_PER_UNIT, Bitmap, pack
from ..source import BakeError, baker

FONT_FOLDERS = ("truetype/quicksand", "opentype/comic-neue", "truetype/wqy")
ASCII = "".join(map(chr, range(32, 127)))
# In font sizes. A glyph is drawn with its pen in the middle of a square canvas.
CANVAS, LINE_HEIGHT, BASE, SPACE, TEXT_DROP = 3, 1.25, 0.98, 0.3, 0.35


@baker("*.fonts")
def bake_fonts(source):
    from ..recipes import at_line, read_recipes, split_options

    for recipe in read_recipes(source, ".ttf"):
        with at_line(recipe.line):
            words, options = split_options(" ".join(recipe.parts), "size font fill outline chars from".split())
            for path in recipe.paths:
                if path.endswith(".fnt"):
                    _write_bitmap_font(source, path, options, recipe.line)
                else:
                    source.write(path, source.read(_packaged_font(" ".join(words))), recipe.line)


def _packaged_font(name):
    files = {file.stem: file for folder in FONT_FOLDERS for file in Path("/usr/share/fonts", folder).glob("*")}
    if name not in files:
        raise BakeError(f"'{name}' is none of the fonts {' '.join(sorted(files))}")
    return files[name]


def _characters(source, options):
    text = options.get("chars", ASCII)
    if "from" in options:
        if not (files := source.glob(options["from"])):
            raise BakeError(f"no file matches {options['from']}")
        text += "".join(source.text(file) for file in files)
    return sorted(character for character in set(text) if character.isprintable())


def _draw_glyph(source, character, options, size, line):
    """The glyph's ink, its offset from the pen and its advance, in pixels."""
    from ..sheets import draw

    style = " ".join(f'{name}="{escape(options[name])}"' for name in ("font", "fill", "outline") if name in options)
    text = escape(character).replace("{", "{chr(123)}")

    def drawn(anchor):
        markup = f'<text y="{-size * TEXT_DROP}" size="{size}" anchor="{anchor}" {style}>{text}</text>'
        return Bitmap.from_png(draw(source, markup, (size * CANVAS, size * CANVAS), line=line))

    whole = drawn("start")
    x, y, *_ = box = whole.inked_box()
    advance = round(size * SPACE * PIXELS_PER_UNIT) if character == " " else x - drawn("end").inked_box()[0]
    return whole.cropped(*box), (x - whole.width // 2, y - whole.height // 2) if character != " " else (0, 0), advance


def _write_bitmap_font(source, path, options, line):
    from ..template import numbers

    size = numbers(options.get("size", "16"), 1)[0]
    glyphs = {character: _draw_glyph(source, character, options, size, line) for character in _characters(source, options)}
    page, places = pack({character: glyph[0] for character, glyph in glyphs.items()})
    page_path, pixels = path.removesuffix(".fnt") + ".png", size * PIXELS_PER_UNIT
    base = round(pixels * BASE)
    lines = [
        f"info size={round(pixels)}",
        f"common lineHeight={round(pixels * LINE_HEIGHT)} base={base} scaleW={page.width} scaleH={page.height} pages=1",
        f'page id=0 file="{posixpath.basename(page_path)}"',
        f"chars count={len(glyphs)}",
    ]
    for character, (ink, (left, top), advance) in glyphs.items():
        x, y = places[character]
        lines.append(
            f"char id={ord(character)} x={x} y={y} width={ink.width} height={ink.height} "
            f"xoffset={left} yoffset={base + top} xadvance={advance + 1} page=0"
        )
    source.write(page_path, page.png(), line, size=[page.width / PIXELS_PER_UNIT, page.height / PIXELS_PER_UNIT])
    source.write(path, "\n".join(lines) + "\n", line)
