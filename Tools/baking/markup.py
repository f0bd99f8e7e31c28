"""XML elements that know where they were written, and the search for shared shapes."""
import functools
import re
from contextlib import contextmanager
from dataclasses import dataclass, field
from xml.parsers import expat

from .source import BakeError, fact

KIT = "Kit"
_SHAPE_ID = re.compile(rb'<shape\s[^>]*?\bid="([^"]+)"')


@dataclass(eq=False)
class Element:
    tag: str
    attributes: dict
    file: str
    line: int
    children: list = field(default_factory=list)  # Elements and strings.

    def elements(self):
        return [child for child in self.children if isinstance(child, Element)]

    def descendants(self):
        for child in self.elements():
            yield child
            yield from child.descendants()

    @functools.cached_property
    def ids(self):
        return {each.attributes["id"]: each for each in self.descendants() if "id" in each.attributes}

    @functools.cached_property
    def shapes(self):
        shapes = {}
        for each in self.descendants():
            if each.tag == "shape" and shapes.setdefault(name := each.attributes.get("id"), each) is not each:
                raise BakeError(f"the shape '{name}' is already on line {shapes[name].line}", each.line, each.file)
        return shapes

    @contextmanager
    def blamed(self):
        """Gives this element's place to an error that has none yet."""
        try:
            yield
        except BakeError as error:
            if error.line is None:
                error.file, error.line = self.file, self.line
            raise


@functools.cache
def parse(data, file):
    parser = expat.ParserCreate()
    parser.buffer_text = True
    open_elements = [Element("", {}, file, 1)]

    def start(tag, attributes):
        element = Element(tag, attributes, file, parser.CurrentLineNumber)
        open_elements[-1].children.append(element)
        open_elements.append(element)

    parser.StartElementHandler = start
    parser.EndElementHandler = lambda _: open_elements.pop()
    parser.CharacterDataHandler = lambda text: open_elements[-1].children.append(text)
    try:
        parser.Parse(data, True)
    except expat.ExpatError as error:
        raise BakeError(expat.ErrorString(error.code), error.lineno, file) from None
    return open_elements[0].children[0]


_indexes = {}


def _shape_index(project):
    if project.content not in _indexes:
        index = _indexes[project.content] = {}
        for file in project.files:
            if file.endswith(".svg"):
                for name in set(_SHAPE_ID.findall((project.content / file).read_bytes())):
                    index.setdefault(name.decode(), []).append(file)
    return _indexes[project.content]


@fact
def shape_homes(project, name, user):
    """The nearest files that define a shape: in the user's folder, the folders around it, then the kit."""
    area, _, name = name.rpartition(".")
    folders = user.split("/")[:-1]
    around = ["/".join(folders[:depth]) for depth in range(len(folders), 0, -1)]
    for folder in [area.replace(".", "/")] if area else [*around, KIT]:
        if homes := [file for file in _shape_index(project).get(name, []) if file.startswith(folder + "/")]:
            return "\n".join(homes)
    return ""


class Library:
    """The SVG files as one source sees them."""

    def __init__(self, source):
        self._source = source
        self.root = functools.cache(lambda file: parse(source.read(file), file))

    def shape(self, name, user):
        if user.endswith(".svg") and name in self.root(user).shapes:
            return self.root(user).shapes[name]
        homes = self._source.ask(shape_homes, name, user).splitlines()
        if len(homes) > 1:
            raise BakeError(f"the shape '{name}' is in both {homes[0]} and {homes[1]}")
        shape = homes and self.root(homes[0]).shapes.get(name.rpartition(".")[2])
        if not shape:
            raise BakeError(f"there is no shape '{name}'")
        return shape
