"""Bakes each picture of a `*.cards.svg` sheet into a coloring card: regions, line art, gray picture and thumbnail.
One card of each book also makes its cover.

Docs/coloring.md says how a card is drawn. A set of pixels is one long integer here, with a bit for each pixel, so that
growing a region takes a few shifts.
"""
import itertools
import pickle
import plistlib
import posixpath
import re
from dataclasses import dataclass
from xml.etree import ElementTree

from baking import BakeError, baker, raster
from baking.bakers.pictures import sprite_sheet
from baking.bitmap import PIXELS_PER_UNIT, Bitmap
from baking.colors import Palette
from baking.sheets import read_pictures
from baking.source import cached

WIDTH, HEIGHT = 320 * PIXELS_PER_UNIT, 240 * PIXELS_PER_UNIT
LINE_WIDTH = 2.2  # Units.
GRAY_STEP = 5
MOST_REGIONS = 255 // GRAY_STEP
FINGER_ROOM = 9  # Pixels that a piece needs around some point of it to be a region of its own.
LEAST_ROOM = 6  # What will do for a piece that has no region of its colour nearby.
KIN_REACH = 60  # Pixels within which a smaller piece joins a region of its own colour rather than its neighbour.
UNDER_LINE = 2  # Pixels by which a region's picture reaches under the lines.
WHITE = b"\xff\xff\xff"

# By the sheet's name: the book's id and, for a book of listed cards, the stems of their sheets, lists and gray pictures.
BOOKS = {
    "cars": (1, ("car", "car", "c")),
    "girls": (2, ("girl", "girl", "gz")),
    "dogs": (3, ("g", "dog", "g")),
    "cat": (4, None),
    "kids": (5, None),
    "animals": (6, None),
    "fruits": (7, None),
    "dinosaur": (8, None),
}

# What a book's cover shows: the card's number, and the middle and the width of the part of it.
COVERS = {
    "cars": (1, 160, 280),
    "girls": (1, 116, 184),
    "dogs": (1, 162, 190),
    "cat": (6, 156, 200),
    "kids": (5, 118, 180),
    "animals": (1, 164, 196),
    "fruits": (5, 152, 180),
    "dinosaur": (6, 152, 180),
}


class Inker:
    """Outlines a drawing. Each element is drawn twice: wider in ink, and over that in its own paint."""

    def __init__(self, ink, line_color, paint):
        self.ink, self.line_color, self.paint = ink, line_color, paint
        self.mask_ids = itertools.count()

    def draw(self, element, style=None, scale=1, coat=None):
        """With a `coat`, which is "outline", "paint" or "mask", draws that one alone."""
        attributes = dict(element.attrib)
        style = (style or {}) | {key: attributes.pop(key) for key in ("fill", "stroke", "stroke-width") if key in attributes}
        for x, y in re.findall(r"scale\((\S+) (\S+?)\)", attributes.get("transform", "")):
            scale *= abs(float(x) * float(y)) ** 0.5
        kind, coats = attributes.pop("class", None), [coat] if coat else ["outline", "paint"]
        written = " ".join(f'{key}="{value}"' for key, value in attributes.items())
        if element.tag != "g":
            return "".join(f"<{element.tag} {written} {self._coat(style, scale, each)}/>" for each in coats)

        def children(some, coat):
            return "".join(self.draw(child, style, scale, coat) for child in some)

        if kind == "merged":
            body = "".join(children(element, each) for each in coats)
        elif kind == "inside":
            name = f"m{next(self.mask_ids)}"
            mask = f'<mask id="{name}">{children(element[:1], "mask")}</mask>'
            body = f'{children(element[:1], None)}{mask}<g mask="url(#{name})">{children(element[1:], None)}</g>'
        else:
            body = children(element, coat)
        return f"<g {written}>{body}</g>"

    def _coat(self, style, scale, coat):
        is_stroke = style.get("fill", "none") == "none"
        color = style.get("stroke" if is_stroke else "fill", self.ink)
        width = float(style.get("stroke-width", 0)) if is_stroke else 0
        if color == self.ink:
            paint, width = self.line_color, LINE_WIDTH / scale * is_stroke
        elif coat == "outline":
            paint, width = self.line_color, width + 2 * LINE_WIDTH / scale
        else:
            paint = "#fff" if coat == "mask" else self.paint or color
        if color == self.ink and coat != "paint":
            paint = "none"
        return f'fill="{"none" if is_stroke else paint}" stroke="{paint}" stroke-width="{width:.3f}"'


def svg(width, height, view, body):
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="{view}" '
        f'stroke-linecap="round" stroke-linejoin="round">{body}</svg>'
    )


def sheet_of_paper(color):
    return f'<rect x="-200" y="-200" width="999" height="999" fill="{color}"/>'


def thumbnail(paper, colored):
    """The card's middle in its own colours, with a disc for the number that the game writes on it."""
    window = '<rect x="4" y="4" width="100" height="100" rx="9"/>'
    scene = f'<g transform="translate(54 54) scale(.37) translate(-160 -126)">{sheet_of_paper(paper)}{colored}</g>'
    body = (
        f'<rect width="108" height="108" rx="12" fill="#fff"/><clipPath id="window">{window}</clipPath>'
        f'<g clip-path="url(#window)">{scene}</g><circle cx="15" cy="92" r="15" fill="#fff"/>'
    )
    return raster.png(svg(108 * PIXELS_PER_UNIT, 108 * PIXELS_PER_UNIT, "0 0 108 108", body))


def cover(paper, colored, middle, width):
    height = width * 106 / 72
    view = f"{middle - width / 2} {max(258, width) - height} {width} {height}"
    return raster.png(svg(72 * PIXELS_PER_UNIT, 106 * PIXELS_PER_UNIT, view, sheet_of_paper(paper) + colored))


STRIDE = WIDTH + 8  # The spare bits keep a shift from wrapping into the next row.
ALL = sum((1 << WIDTH) - 1 << y * STRIDE for y in range(HEIGHT))
BRIGHT = bytes(level >= 128 for level in range(256))


def grown(pixels):
    pixels |= pixels << 1 | pixels >> 1
    return (pixels | pixels << STRIDE | pixels >> STRIDE) & ALL


def has_room(pixels, room):
    for _ in range(room):
        pixels &= pixels << 1 & pixels >> 1 & pixels << STRIDE & pixels >> STRIDE
    return pixels != 0


def levels(pixels, level):
    """A byte for each pixel of the card: the level where it is in the set, else 0."""
    bits = format(pixels, f"0{STRIDE * HEIGHT}b")[::-1].encode().translate(bytes.maketrans(b"01", bytes([0, level])))
    return b"".join(bits[y * STRIDE : y * STRIDE + WIDTH] for y in range(HEIGHT))


def areas(channel):
    """The connected areas of bright pixels, each as a list of (row, start, end)."""
    runs, leader, above = [], [], []

    def find(run):
        while leader[run] != run:
            leader[run] = leader[leader[run]]
            run = leader[run]
        return run

    for y in range(HEIGHT):
        row = []
        for match in re.finditer(b"\1+", channel[y * WIDTH : (y + 1) * WIDTH].translate(BRIGHT)):
            row.append(len(runs))
            leader.append(len(runs))
            runs.append((y, *match.span()))
            for other in above:
                if runs[other][1] < match.end() and match.start() < runs[other][2]:
                    leader[find(other)] = find(row[-1])
        above = row
    found = {}
    for index, run in enumerate(runs):
        found.setdefault(find(index), []).append(run)
    return list(found.values())


def pixels_of(runs):
    rows = bytearray(STRIDE // 8 * HEIGHT)
    for y, group in itertools.groupby(runs, lambda run: run[0]):
        bits = sum((1 << end) - (1 << start) for _, start, end in group)
        rows[y * STRIDE // 8 : (y + 1) * STRIDE // 8] = bits.to_bytes(STRIDE // 8, "little")
    return int.from_bytes(rows, "little")


@dataclass
class Piece:
    pixels: int
    color: bytes

    @staticmethod
    def of(runs, colored):
        y, start, end = max(runs[len(runs) // 4 : len(runs) * 3 // 4 + 1], key=lambda run: run[2] - run[1])
        middle = (y * WIDTH + (start + end) // 2) * 4
        return Piece(pixels_of(runs), colored.pixels[middle : middle + 3])


def nearest(piece, regions, reach):
    around, everyone = piece.pixels, sum(region.pixels for region in regions)
    for _ in range(reach if regions else 0):
        around = grown(around)
        if around & everyone:
            return max(regions, key=lambda region: (around & region.pixels).bit_count())
    return None


def regions_of(pieces):
    """Joins the pieces that are too small to tap to others. Small white ones, such as an eye's glint, stay white."""
    pieces = sorted(pieces, key=lambda piece: -piece.pixels.bit_count())
    regions = [piece for piece in pieces if has_room(piece.pixels, FINGER_ROOM)][:MOST_REGIONS]
    glints = 0
    for piece in [piece for piece in pieces if piece not in regions]:
        is_speck = not has_room(piece.pixels, LEAST_ROOM)
        if is_speck and piece.color == WHITE:
            glints |= piece.pixels
        elif kin := nearest(piece, [region for region in regions if region.color == piece.color], KIN_REACH):
            kin.pixels |= piece.pixels
        elif is_speck or len(regions) == MOST_REGIONS:
            nearest(piece, regions, WIDTH).pixels |= piece.pixels
        else:
            regions.append(piece)
    return [region.pixels for region in regions], glints


def spread(regions, free, steps):
    """The regions, grown side by side into the free pixels."""
    regions = list(regions)
    for _ in range(steps):
        for index, region in enumerate(regions):
            taken = grown(region) & free
            regions[index], free = region | taken, free ^ taken
    return regions


def merged(channels):
    """Channels of which at most one is set at any pixel, as one."""
    return sum(int.from_bytes(channel, "big") for channel in channels).to_bytes(WIDTH * HEIGHT, "big")


def bitmap_of(width, height, red, green, blue, alpha):
    """A channel is bytes, or one level for all pixels."""
    pixels = bytearray(width * height * 4)
    for offset, channel in enumerate((red, green, blue, alpha)):
        pixels[offset::4] = bytes([channel]) * (width * height) if isinstance(channel, int) else channel
    return Bitmap(width, height, pixels)


def white_shape(pixels):
    return bitmap_of(WIDTH, HEIGHT, 255, 255, 255, levels(pixels, 255))


def line_art(stencil, glints, ink):
    """Ink that is clear between the lines, but for the glints."""
    shine = int.from_bytes(levels(grown(glints), 255), "big")
    lightness = int.from_bytes(stencil.pixels[0::4], "big")
    whiteness = (lightness & shine).to_bytes(WIDTH * HEIGHT, "big")
    clearness = (lightness & ~shine).to_bytes(WIDTH * HEIGHT, "big")
    colors = [whiteness.translate(bytes(c + (255 - c) * w // 255 for w in range(256))) for c in bytes.fromhex(ink[1:])]
    return bitmap_of(WIDTH, HEIGHT, *colors, clearness.translate(bytes(range(255, -1, -1))))


def gray_picture(regions):
    full = merged(levels(region, GRAY_STEP * number) for number, region in enumerate(regions, 1))
    half = b"".join(full[y * WIDTH : (y + 1) * WIDTH : 2] for y in range(0, HEIGHT, 2))
    return bitmap_of(WIDTH // 2, HEIGHT // 2, half, half, half, 255)


def card_files(stencil_body, colored_body, ink, is_listed):
    """Pickled: the sheet's page and frames, the line art, the gray picture and the number of regions."""
    # In the stencil red is all that is no line, and green all that is painted.
    stencil = raster.bitmap(svg(WIDTH, HEIGHT, "0 0 320 240", sheet_of_paper("#f00") + stencil_body))
    colored = raster.bitmap(svg(WIDTH, HEIGHT, "0 0 320 240", colored_body))
    regions, glints = regions_of([Piece.of(runs, colored) for runs in areas(stencil.pixels[1::4])])
    lines = ALL ^ sum(map(pixels_of, areas(stencil.pixels[0::4])))
    shapes = spread(regions, lines, UNDER_LINE)
    frames = {f"{number}.png": white_shape(shape) for number, shape in enumerate(shapes, 1)}
    top = line_art(stencil, glints, ink)
    if is_listed:
        frames |= {"center.png": white_shape(sum(shapes)), "top.png": top}
    page, places = sprite_sheet(frames)
    # A tap on a line, or on an eye, goes to the nearest region.
    gray = gray_picture(spread(shapes, (lines | glints) & ~sum(shapes), 12))
    return pickle.dumps((page.png(), places, top.png(), gray.png(), len(regions)))


def write_sheet(source, path, page, frames):
    texture = path.removesuffix(".plist") + ".png"
    source.write(texture, page)
    source.write(path, plistlib.dumps({"frames": frames, "texture": posixpath.basename(texture)}))


def region_list(count):
    entries = [{"gray": GRAY_STEP * number, "name": f"{number}.png"} for number in range(1, count + 1)]
    return plistlib.dumps({"data": {"Center": "center.png", "top": "top.png", "file_name_gray": entries}})


@baker("*.cards.svg")
def bake_cards(source):
    name = posixpath.basename(source.name).removesuffix(".cards.svg")
    if name not in BOOKS:
        raise BakeError(f"there is no book '{name}'")
    (book_id, stems), folder, ink = BOOKS[name], f"ColoringRes/{name}", Palette(source).css("ink")
    for number, picture in enumerate(read_pictures(source), 1):
        drawing = ElementTree.fromstring(f"<g>{picture.body}</g>")
        _, paper, *drawing[:] = drawing  # The definitions, and the picture's background.
        colored = Inker(ink, ink, None).draw(drawing)
        stencil = Inker(ink, "#000", "#fff").draw(drawing)
        page, frames, top, gray, count = pickle.loads(cached(card_files, stencil, colored, ink, bool(stems)))
        source.write(f"coloring/card/{book_id}/{number}.png", thumbnail(paper.get("fill"), colored))
        if number == COVERS[name][0]:
            source.write(f"coloring/book/book_{book_id}.png", cover(paper.get("fill"), colored, *COVERS[name][1:]))
        code = picture.paths[0].removesuffix(".png")
        if stems:
            write_sheet(source, f"{folder}/frames/{stems[0]}{code}.plist", page, frames)
            source.write(f"{folder}/mask/{stems[1]}_{code.replace('-', '_')}.plist", region_list(count))
            source.write(f"{folder}/gray/{stems[2]}{code}-bottom.png", gray)
        else:
            write_sheet(source, f"{folder}/{code}/frames.plist", page, frames)
            source.write(f"{folder}/{code}/x.png", top)
            source.write(f"{folder}/{code}/g.png", gray)
