"""Draws many pictures, with their names, on one page to look at."""
import base64
import sys
from html import escape

from . import raster
from .bitmap import png_size

PAGE_WIDTH = 1500
GAP = 8
CAPTION = 14
LETTER_WIDTH = 6


def save(cells, output, longest_side=None):
    """Takes (name, PNG) pairs. Unless told how large, pictures shrink so that the page stays about square."""
    if not cells:
        sys.exit("there is nothing to draw")
    longest_side = longest_side or max(120, min(700, int(1700 / len(cells) ** 0.5)))
    parts, x, y, bottom = [], GAP, GAP, 0
    for name, png in cells:
        scale = min(1, longest_side / max(png_size(png)))
        width, height = (side * scale for side in png_size(png))
        room = max(width, len(name) * LETTER_WIDTH) + GAP
        if x + room > PAGE_WIDTH:
            x, y = GAP, bottom
        frame = f'x="{x}" y="{y + CAPTION}" width="{width}" height="{height}"'
        parts.append(f'<text x="{x}" y="{y + CAPTION - 4}">{escape(name)}</text><rect {frame} fill="#c9cfdb"/>')
        parts.append(f'<image {frame} href="data:image/png;base64,{base64.b64encode(png).decode()}"/>')
        x, bottom = x + room, max(bottom, y + CAPTION + height + GAP)
    page = f'width="{PAGE_WIDTH}" height="{int(bottom)}"'
    svg = f'<svg xmlns="http://www.w3.org/2000/svg" {page} font-family="Quicksand" font-weight="bold" font-size="11">'
    output.parent.mkdir(parents=True, exist_ok=True)
    output.write_bytes(raster.bitmap(f'{svg}<rect {page} fill="#e8ebf2"/>{"".join(parts)}</svg>').png())
    print(output)
    return 0
