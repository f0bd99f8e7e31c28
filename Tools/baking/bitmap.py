"""Pixels in memory: RGBA with straight alpha, rows from the top."""
import struct
import zlib

from .source import BakeError

PIXELS_PER_UNIT = 2
LARGEST_SIDE = 4096
_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def _chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def png_size(data):
    return struct.unpack_from(">II", data, 16)


class Bitmap:
    def __init__(self, width, height, pixels=None):
        self.width, self.height = width, height
        self.pixels = bytearray(width * height * 4) if pixels is None else pixels

    @staticmethod
    def from_png(data):
        """Reads what `png` wrote: one data chunk, no filters."""
        if not data.startswith(_SIGNATURE):
            raise BakeError("only a PNG can be packed")
        (width, height), (length,) = png_size(data), struct.unpack_from(">I", data, 33)
        rows, stride = zlib.decompress(data[41 : 41 + length]), width * 4 + 1
        return Bitmap(width, height, b"".join(rows[y * stride + 1 : (y + 1) * stride] for y in range(height)))

    def png(self):
        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0)
        rows = b"\0" + b"\0".join(self.row(y) for y in range(self.height))
        return _SIGNATURE + _chunk(b"IHDR", header) + _chunk(b"IDAT", zlib.compress(rows, 3)) + _chunk(b"IEND", b"")

    def row(self, y):
        return self.pixels[y * self.width * 4 : (y + 1) * self.width * 4]

    def inked_box(self):
        """(x, y, width, height) around all that is not transparent; one pixel of an empty bitmap."""
        rows = [(y, alpha) for y in range(self.height) if (alpha := self.row(y)[3::4]).strip(b"\0")]
        if not rows:
            return 0, 0, 1, 1
        left = self.width - max(len(alpha.lstrip(b"\0")) for _, alpha in rows)
        right = max(len(alpha.rstrip(b"\0")) for _, alpha in rows)
        return left, rows[0][0], right - left, rows[-1][0] - rows[0][0] + 1

    def cropped(self, x, y, width, height):
        return Bitmap(width, height, b"".join(self.row(y + i)[x * 4 : (x + width) * 4] for i in range(height)))

    def paste(self, other, x, y):
        """Copies a bitmap in and repeats its edge around it, so that filtering takes nothing from a neighbour."""
        for i in range(-1, other.height + 1):
            row = other.row(min(max(i, 0), other.height - 1))
            start = ((y + i) * self.width + x - 1) * 4
            self.pixels[start : start + len(row) + 8] = row[:4] + row + row[-4:]


def pack(bitmaps):
    """Lays {name: Bitmap} out on shelves. Returns the page and {name: (x, y)}, in pixels from the top left."""
    margin = 2
    cells = {name: (each.width + 2 * margin, each.height + 2 * margin) for name, each in bitmaps.items()}
    area = sum(width * height for width, height in cells.values())
    page_width = max([min(int(area**0.5 * 1.15) + 1, LARGEST_SIDE)] + [width for width, _ in cells.values()])
    places, x, y, bottom = {}, 0, 0, 1
    for name in sorted(cells, key=lambda name: (-cells[name][1], name)):
        if x + cells[name][0] > page_width:
            x, y = 0, bottom
        places[name] = (x + margin, y + margin)
        x, bottom = x + cells[name][0], max(bottom, y + cells[name][1])
    if max(page_width, bottom) > LARGEST_SIDE:
        raise BakeError(f"the pictures do not fit on a page of {LARGEST_SIDE} pixels")
    page = Bitmap(page_width, bottom)
    for name, place in places.items():
        page.paste(bitmaps[name], *place)
    return page, places
