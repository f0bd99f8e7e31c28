"""Turns the elements of a picture, with their shapes, icons, loops and shorthands, into plain SVG."""
import re
from dataclasses import dataclass, replace
from html import escape

from . import icons
from .markup import Element
from .source import BakeError, digest, stamp
from .template import each, evaluate, fill, numbers, pair, show, value_of

FONTS = {
    "round": "Quicksand, WenQuanYi Micro Hei",
    "comic": "Comic Neue, WenQuanYi Micro Hei",
    "cjk": "WenQuanYi Micro Hei",
}
SVG_TAGS = set(
    "g defs use path rect circle ellipse line polyline polygon tspan clipPath mask pattern marker filter "
    "linearGradient radialGradient stop".split()
)
COLORS = {"fill", "stroke", "color", "stop-color", "flood-color"}
PLACING = {"at", "rotate", "scale", "flip", "mirror", "transform", "tint", "blur", "gray"}
GROUP_ATTRIBUTES = PLACING | set("x y opacity fill stroke stroke-width color line edge clip-path mask filter".split())
GRADIENTS = {
    "v": ("linearGradient", 'x2="0" y2="1"'),
    "h": ("linearGradient", ""),
    "d": ("linearGradient", 'y2="1"'),
    "r": ("radialGradient", ""),
}
EVERYWHERE = 'x="-3000" y="-3000" width="6000" height="6000"'
DEEPEST_NESTING = 40
_REFERENCE = re.compile(r"(?<=url\(#)[^)]+")


@dataclass
class Scope:
    """The variables in force, and the use of a shape (or the picture) that an element is drawn for."""

    variables: dict
    owner: Element
    instance: int = 0
    depth: int = 0
    slot: tuple = None  # The element that used the shape, and its scope.


def passes(element, variables):
    """The variables for each time that an element counts, by its `for` and `if`."""
    loops, condition = element.attributes.get("for"), element.attributes.get("if")
    for passing in each(loops, variables) if loops else [variables]:
        if condition is None or evaluate(condition.strip("{}"), passing):
            yield passing


def assigned(attributes, variables):
    """The variables with these attributes added in order, so that each may use those before it."""
    variables = dict(variables)
    for name, text in attributes.items():
        if name not in ("for", "if"):
            variables[name.replace("-", "_")] = value_of(fill(text, variables))
    return variables


def sheet_variables(root):
    """What the <let> elements at the top level of a file set."""
    variables = {}
    for element in root.elements():
        if element.tag == "let":
            with element.blamed():
                variables = assigned(element.attributes, variables)
    return variables


class Drawing:
    """One picture. Holds only the definitions that it uses, so that its text can be its key in the cache."""

    def __init__(self, source, library, palette):
        self._source, self._library, self._palette = source, library, palette
        self._definitions = {}
        self._instances = 0

    def draw(self, owner, variables):
        """The SVG for the children of an element."""
        body = self._children(owner, Scope(variables, owner))
        return f"<defs>{''.join(self._definitions.values())}</defs>{body}"

    def _children(self, parent, scope, children=None):
        parts = []
        for child in parent.children if children is None else children:
            if isinstance(child, str):
                parts.append(escape(fill(child, scope.variables)) if parent.tag in ("text", "tspan") else "")
                continue
            with child.blamed():
                for variables in passes(child, scope.variables):
                    if child.tag == "let":
                        scope = replace(scope, variables=assigned(child.attributes, variables))
                    elif child.tag != "shape":
                        parts.append(self._element(child, replace(scope, variables=variables)))
        return "".join(parts)

    def _element(self, element, scope):
        attributes = {k: fill(v, scope.variables) for k, v in element.attributes.items() if k not in ("for", "if")}
        if special := getattr(self, f"_draw_{element.tag}", None):
            return special(element, attributes, scope)
        if element.tag in SVG_TAGS or re.match("fe[A-Z]", element.tag):
            return self._tag(element.tag, attributes, self._children(element, scope), element, scope)
        return self._use_shape(element, attributes, scope)

    def _use_shape(self, element, attributes, scope):
        shape = self._library.shape(element.tag, element.file)
        defaults = {name: text for name, text in shape.attributes.items() if name != "id"}
        if unknown := attributes.keys() - defaults.keys() - GROUP_ATTRIBUTES:
            raise BakeError(f"'{element.tag}' has no parameter '{min(unknown)}'; it has: {' '.join(defaults)}")
        if scope.depth > DEEPEST_NESTING:
            raise BakeError(f"the shape '{element.tag}' uses itself without end")
        given = {name: attributes.pop(name) for name in defaults if name in attributes}
        self._instances += 1
        try:
            with shape.blamed():
                variables = assigned(defaults | given, sheet_variables(self._library.root(shape.file)))
            body = self._children(shape, Scope(variables, shape, self._instances, scope.depth + 1, (element, scope)))
        except BakeError as error:
            if scope.depth == 0:
                error.args = (f"{error} (used at {element.file}:{element.line})",)
            raise
        return self._group(attributes, body, element, scope)

    def _draw_slot(self, element, attributes, scope):
        """What the user of the shape put inside it, or else the slot's own children."""
        user, user_scope = scope.slot or (element, scope)
        body = self._children(user, user_scope) if user.elements() else self._children(element, scope)
        return self._group(attributes, body, element, scope)

    def _draw_draw(self, element, attributes, scope):
        """A shape whose name is worked out."""
        if not (name := attributes.pop("shape", "")) or name == "none":
            return ""
        return self._use_shape(replace(element, tag=name), attributes, scope)

    def _draw_icon(self, element, attributes, scope):
        if self._source.ask(stamp, str(icons.FILE)) is None:
            raise BakeError("the icon package is missing; run npm ci")
        body = icons.markup(attributes.pop("name", ""))
        for change in attributes.pop("recolor", "").split():
            old, _, new = change.partition("=")
            body, count = re.subn(f'"{re.escape(old)}"', f'"{self._palette.css(new)}"', body, flags=re.I)
            if not count:
                raise BakeError(f"the icon has no {old}; it has {' '.join(sorted(set(re.findall('#[0-9a-f]{3,6}', body))))}")
        width, height = pair(attributes.pop("size", str(icons.SIDE)))
        body = f'<g transform="scale({show(width / icons.SIDE)} {show(height / icons.SIDE)})">{body}</g>'
        return self._group(attributes, body, element, scope)

    def _draw_box(self, element, attributes, scope):
        """A rectangle by its centre."""
        width, height = pair(attributes.pop("size", ""))
        radius = min(numbers(attributes.pop("r", "0"), 1)[0], width / 2, height / 2)
        _take_position(attributes)
        frame = {"x": -width / 2, "y": -height / 2, "width": width, "height": height, "rx": radius}
        return self._tag("rect", attributes | {name: show(value) for name, value in frame.items()}, "", element, scope)

    def _draw_oval(self, element, attributes, scope):
        width, height = pair(attributes.pop("size", ""))
        _take_position(attributes)
        return self._tag("ellipse", attributes | {"rx": show(width / 2), "ry": show(height / 2)}, "", element, scope)

    def _draw_text(self, element, attributes, scope):
        """Bold, and centred on its place both ways, unless told otherwise."""
        size = numbers(attributes.pop("size", None) or attributes.pop("font-size", "16"), 1)[0]
        if (font := attributes.pop("font", "round")) not in FONTS:
            raise BakeError(f"the font '{font}' is none of {', '.join(FONTS)}")
        style = {"font-family": FONTS[font], "font-size": show(size), "font-weight": "bold", "fill": "ink"}
        style["text-anchor"] = attributes.pop("anchor", "middle")
        content = self._children(element, scope).strip()
        text = f'<text y="{show(size * 0.35)}"%s>'
        body = text % "" + content + "</text>"
        if outline := attributes.pop("outline", ""):
            color, width = self._stroke(outline)
            body = text % f' stroke="{self._palette.css(color)}" stroke-width="{show(width * 2)}"' + content + "</text>" + body
        return self._group(style | attributes, body, element, scope)

    def _draw_clip(self, element, attributes, scope):
        """Draws its first child, and the others only where that one is."""
        first, rest = (self._children(element, scope, part) for part in (element.elements()[:1], element.elements()[1:]))
        mask = self._mask(f'<g filter="{self._tint("white")}">{first}</g>')
        shown = "" if attributes.pop("hide", "") else first
        return self._group(attributes, f'{shown}<g mask="{mask}">{rest}</g>', element, scope)

    def _draw_cut(self, element, attributes, scope):
        """Draws its first child with the others cut out of it."""
        first, rest = (self._children(element, scope, part) for part in (element.elements()[:1], element.elements()[1:]))
        mask = self._mask(f'<rect {EVERYWHERE} fill="#fff"/><g filter="{self._tint("black")}">{rest}</g>')
        return self._group(attributes, f'<g mask="{mask}">{first}</g>', element, scope)

    def _group(self, attributes, body, element, scope):
        _take_position(attributes)
        return self._tag("g", attributes, body, element, scope) if attributes else body

    def _tag(self, tag, attributes, body, element, scope):
        attributes = {name: value for name, value in attributes.items() if value != ""}
        if tag == "g":
            _take_position(attributes)
        placing = {name: attributes.pop(name) for name in PLACING if name in attributes}
        for shorthand, implied in (("line", {"fill": "none"}), ("edge", {})):
            if shorthand in attributes:
                color, width = self._stroke(attributes.pop(shorthand))
                attributes = {**implied, "stroke": color, "stroke-width": show(width), **attributes}
        values = {k.removeprefix("xlink:"): self._value(k, v, element, scope) for k, v in attributes.items()}
        written = "".join(f' {name}="{escape(value)}"' for name, value in values.items())
        if transform := _transform(placing):
            written += f' transform="{transform}"'
        return self._with_effects(f"<{tag}{written}>{body}</{tag}>", placing)

    def _with_effects(self, svg, placing):
        if "tint" in placing:
            svg = f'<g filter="{self._tint(placing["tint"])}">{svg}</g>'
        if placing.get("gray", "0") != "0":
            svg = f"""<g filter="{self._filter('<feColorMatrix type="saturate" values="0"/>')}">{svg}</g>"""
        if "blur" in placing:
            blur = f'<feGaussianBlur stdDeviation="{numbers(placing["blur"], 1)[0]}"/>'
            svg = f'<g filter="{self._filter(blur)}">{svg}</g>'
        if "mirror" in placing:
            svg += f'<g transform="matrix(-1 0 0 1 {show(2 * numbers(placing["mirror"], 1)[0])} 0)">{svg}</g>'
        return svg

    def _value(self, name, value, element, scope):
        if name == "id":
            return f"{value}-{scope.instance}"
        if name.endswith("href"):
            return "#" + self._resolve(value.removeprefix("#"), element, scope)
        if "url(#" in value:
            return _REFERENCE.sub(lambda match: self._resolve(match[0], element, scope), value)
        if name in COLORS:
            return self._gradient(value) if ">" in value else self._palette.css(value)
        if name == "d" and not re.fullmatch(r"\s*[Mm][MmLlHhVvCcSsQqTtAaZze\d\s.,+-]*", value):
            raise BakeError(f"'{value[:40]}' is no path")
        return value

    def _resolve(self, name, element, scope):
        """An id of the shape or picture being drawn, or else one from the rest of its file."""
        if name in scope.owner.ids:
            return f"{name}-{scope.instance}"
        root = self._library.root(element.file)
        if name not in root.ids or root.ids[name].tag == "shape":
            raise BakeError(f"there is no element with the id '{name}'")
        instance = re.sub(r"\W", "-", element.file)
        if (key := (name, instance)) not in self._definitions:
            self._definitions[key] = ""
            target = root.ids[name]
            self._definitions[key] = self._children(root, Scope(sheet_variables(root), target, instance), [target])
        return f"{name}-{instance}"

    def _define(self, tag, attributes, body):
        name = "d" + digest(tag, attributes, body)[:10]
        self._definitions[name] = f'<{tag} id="{name}" {attributes}>{body}</{tag}>'
        return f"url(#{name})"

    def _gradient(self, text):
        direction, _, colors = text.rpartition(":")
        if (direction or "v") not in GRADIENTS:
            raise BakeError(f"a gradient runs v, h, d or r, not '{direction}'")
        colors = [self._palette.css(color.strip()) for color in colors.split(">")]
        stops = "".join(f'<stop offset="{show(k / (len(colors) - 1))}" stop-color="{c}"/>' for k, c in enumerate(colors))
        return self._define(*GRADIENTS[direction or "v"], stops)

    def _mask(self, body):
        return self._define("mask", f'maskUnits="userSpaceOnUse" {EVERYWHERE}', body)

    def _filter(self, effect):
        return self._define("filter", f'filterUnits="userSpaceOnUse" {EVERYWHERE} color-interpolation-filters="sRGB"', effect)

    def _tint(self, color):
        red, green, blue, alpha = map(show, self._palette.rgba(color))
        return self._filter(f'<feColorMatrix values="0 0 0 0 {red} 0 0 0 0 {green} 0 0 0 0 {blue} 0 0 0 {alpha} 0"/>')

    @staticmethod
    def _stroke(text):
        color, _, width = text.strip().partition(" ")
        return color, numbers(width or "2", 1)[0]


def _take_position(attributes):
    if "x" in attributes or "y" in attributes:
        if "at" in attributes:
            raise BakeError("give either 'at' or 'x' and 'y'")
        attributes["at"] = f"{attributes.pop('x', 0)} {attributes.pop('y', 0)}"


def _transform(placing):
    steps = []
    if "at" in placing:
        steps.append("translate(%g %g)" % tuple(numbers(placing["at"], 2)))
    if "rotate" in placing:
        steps.append(f"rotate({' '.join(map(show, numbers(placing['rotate'], 1, 3)))})")
    if "scale" in placing:
        steps.append("scale(%g %g)" % pair(placing["scale"]))
    if flip := placing.get("flip"):
        steps.append(f"scale({-1 if 'x' in flip or flip == '1' else 1} {-1 if 'y' in flip else 1})")
    if "transform" in placing:
        steps.append(escape(placing["transform"]))
    return " ".join(steps)
