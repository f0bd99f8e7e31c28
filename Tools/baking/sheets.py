"""Reads the pictures out of an SVG sheet."""
import posixpath
import re
from dataclasses import dataclass, replace

from . import raster
from .bitmap import LARGEST_SIDE, PIXELS_PER_UNIT
from .colors import Palette
from .drawing import Drawing, assigned, passes
from .markup import Element, Library, parse
from .source import BakeError
from .template import fill, numbers, pair, show

INHERITED = ("size", "origin", "view", "background")
ORIGINS = {"corner": (0, 0), "center": (0.5, 0.5), "top": (0.5, 0), "bottom": (0.5, 1)}


@dataclass
class Atlas:
    element: Element
    path: str
    texture: str
    trim: bool


@dataclass
class Picture:
    element: Element
    paths: list
    size: tuple  # In units.
    opening: str
    body: str
    atlas: Atlas = None

    def png(self):
        with self.element.blamed():
            return raster.png(f"{self.opening}{self.body}</svg>")

    def jpeg(self):
        paper = '<rect x="-9999" y="-9999" width="99999" height="99999" fill="#fff"/>'
        with self.element.blamed():
            return raster.jpeg(f"{self.opening}{paper}{self.body}</svg>")


@dataclass
class _Context:
    variables: dict
    settings: dict
    folder: str = ""
    atlas: Atlas = None

    def locate(self, path):
        return path[1:] if path.startswith("/") else posixpath.join(self.folder, path)


def _view(settings, width, height):
    if "view" in settings:
        return numbers(settings["view"], 4)
    origin = settings.get("origin", "corner")
    x, y = (ORIGINS[origin][0] * width, ORIGINS[origin][1] * height) if origin in ORIGINS else numbers(origin, 2)
    return -x, -y, width, height


class SheetReader:
    def __init__(self, source):
        self._source = source
        self.library, self._palette = Library(source), Palette(source)

    def pictures(self, root):
        return list(self._read(root, _Context({}, {})))

    def _read(self, element, context):
        attributes = {k: fill(v, context.variables) for k, v in element.attributes.items() if k not in ("for", "if")}
        context = replace(context, settings=context.settings | {k: attributes.pop(k) for k in INHERITED if k in attributes})
        if "folder" in attributes:
            context.folder = context.locate(attributes.pop("folder"))
        if element.tag == "picture":
            yield self._picture(element, attributes, context)
            return
        if element.tag == "atlas":
            path = context.locate(attributes.get("path", ""))
            texture = attributes.get("texture", posixpath.splitext(posixpath.basename(path))[0] + ".png")
            context.atlas, context.folder = Atlas(element, path, texture, attributes.get("trim") != "0"), ""
        for child in element.elements():
            with child.blamed():
                yield from self._read_child(child, context)

    def _read_child(self, child, context):
        if child.tag not in ("picture", "group", "atlas", "let", "shape", "defs"):
            raise BakeError(f"<{child.tag}> must be inside a <picture> or a <shape>")
        if child.tag not in ("shape", "defs"):
            for variables in passes(child, context.variables):
                if child.tag == "let":
                    context.variables = assigned(child.attributes, variables)
                else:
                    yield from self._read(child, replace(context, variables=variables))

    def _picture(self, element, attributes, context):
        if unknown := attributes.keys() - {"path", "icon"}:
            raise BakeError(f"a picture has no attribute '{min(unknown)}'")
        if "path" not in attributes or "size" not in context.settings:
            raise BakeError("a picture needs a path and a size")
        paths = [context.locate(path.strip()) for path in attributes["path"].split(",")]
        paths = [path if re.search(r"\.(png|jpe?g)$", path, re.I) else path + ".png" for path in paths]
        width, height = pair(context.settings["size"])
        pixels = round(width * PIXELS_PER_UNIT), round(height * PIXELS_PER_UNIT)
        if min(pixels) < 1 or max(pixels) > LARGEST_SIDE:
            raise BakeError(f"a picture's sides are from 0.5 to {LARGEST_SIDE // PIXELS_PER_UNIT} units")
        view = _view(context.settings, width, height)
        opening = (
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{pixels[0]}" height="{pixels[1]}" '
            f'viewBox="{" ".join(map(show, view))}" stroke-linecap="round" stroke-linejoin="round">'
        )
        whole = replace(element, children=self._implied(element, attributes, context.settings, view) + element.children)
        variables = {**context.variables, "W": view[2], "H": view[3]}
        body = Drawing(self._source, self.library, self._palette).draw(whole, variables)
        return Picture(element, paths, (width, height), opening, body, context.atlas)

    @staticmethod
    def _implied(element, attributes, settings, view):
        """The elements that a picture's `background` and `icon` stand for."""
        x, y, width, height = view
        centre, implied = f"{x + width / 2} {y + height / 2}", []
        if "background" in settings:
            implied.append(("box", {"size": f"{width + 2} {height + 2}", "fill": settings["background"]}))
        if "icon" in attributes:
            implied.append(("icon", {"name": attributes["icon"], "size": str(min(width, height))}))
        return [Element(tag, {"at": centre, **rest}, element.file, element.line) for tag, rest in implied]


def read_pictures(source):
    reader = SheetReader(source)
    root = reader.library.root(source.name)
    with root.blamed():
        return reader.pictures(root)


def draw(source, markup, size, origin="center", line=1):
    """For other bakers: the PNG of a piece of a sheet's markup, given as text that starts on a line of the source."""
    text = "\n" * (line - 1) + f'<picture path="piece" size="{size[0]} {size[1]}" origin="{origin}">{markup}</picture>'
    return SheetReader(source).pictures(parse(text.encode(), source.name))[0].png()
