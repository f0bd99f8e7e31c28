"""Expands a layout's source into the schema's Layout."""

import zlib

from . import values
from .animations import Animator, Target, rest_values
from .values import present, xy

_FULL = ((1, 0), (1, 0))
_STAGE = ((0, 320), (0, 568))
_TEXT_KEYS = {"text", "font", "fontSize", "textColor", "outline", "shadow", "align"}
_WIDGET_KEYS = {"click", "onTouch", "touch", "enabled"}
_SPRITE_KEYS = {"flipX", "flipY", "blend"}
_VIEW_KEYS = _WIDGET_KEYS | {"onEvent", "inner", "gap", "bounce", "clip"}
_COMMON_KEYS = set("name tag z visible opacity color rotation scale children at anchor size fit motion folder".split())
_ROOT_KEYS = {"animations", "rest"}
# The key that says what a node is: the schema's kind, and the further keys that it takes. The first match counts.
_KINDS = {
    "picture": ("Sprite", _SPRITE_KEYS),
    "backdrop": ("Sprite", _SPRITE_KEYS),
    "stage": ("Node", set()),
    "image": ("Image", _WIDGET_KEYS | {"slices"}),
    "button": ("Button", _WIDGET_KEYS | {"pressed", "disabled", "slices"}),
    "text": ("Text", _TEXT_KEYS),
    "panel": ("Panel", _WIDGET_KEYS | {"clip"}),
    "scroll": ("ScrollView", _VIEW_KEYS),
    "list": ("ListView", _VIEW_KEYS),
    "pages": ("PageView", _VIEW_KEYS),
    "particles": ("Particles", set()),
    "skeleton": ("Skeleton", {"atlas", "play"}),
    "file": ("File", {"play"}),
    "class": ("Class", set()),
    None: ("Node", set()),
}
_ASSET_KINDS = ("picture", "backdrop", "image", "button", "particles", "skeleton", "file")
_VIEWS = ("scroll", "list", "pages")

_FIT = values.one_of({"cover": "Cover", "contain": "Contain", "stretch": "Stretch"})
_ALIGN = values.one_of({"left": "Left", "center": "Center", "right": "Right"})
_IS_HORIZONTAL = values.one_of({"vertical": False, "horizontal": True})


def _lengths(both):
    return both and xy([{"share": share, "offset": offset} for share, offset in both])


def _size(node, key, is_root):
    if key == "stage":
        return node.read("size", values.size, _STAGE)
    is_container = key in (None, "class", "panel", *_VIEWS)
    return node.read("size", values.size, _FULL if is_container and (is_root or "at" not in node) else None)


def _anchor(node, key, size, is_root):
    if key == "stage":
        return node.read("stage", values.anchor)
    by_corner = is_root or key == "file" or size == _FULL and "at" not in node or node.get("size") == "full"
    return node.read("anchor", values.anchor, (0, 0) if by_corner else (0.5, 0.5))


class _Layout:
    def __init__(self, document):
        self.document = document
        self.targets, self.moving = [], []

    def node(self, node, folder, path):
        is_root = not self.targets
        key = next(key for key in _KINDS if key in node or key is None)
        node.allow(_COMMON_KEYS | _KINDS[key][1] | {key} | (_ROOT_KEYS if is_root else set()))
        folder = node.read("folder", values.text, folder)
        name = node.read("name", values.text, "")
        path = f"{path}/{name}".strip("/")

        def asset(key):
            return node.read(key, lambda name: self.document.asset(name, folder, node.lines[key]))

        size = _size(node, key, is_root)
        anchor = _anchor(node, key, size, is_root)
        position = node.read("at", values.place, tuple((0 if is_root else share, 0) for share in anchor))
        fit = node.read("fit", _FIT, "Cover" if key == "backdrop" else None)
        baked = present(
            kind=_KINDS[key][0],
            source=asset(key) if key in _ASSET_KINDS else node.read("class", values.text),
            name=name,
            position=_lengths(position),
            size=_lengths(size),
            # A nested root keeps its own anchor unless it is given one.
            anchor=xy(anchor) if key != "file" or "anchor" in node else None,
            fit=fit,
            **self._look(node),
            **self._widget(node, key, asset),
        )
        if key == "text":
            baked["text"] = self._text(node)
        if key == "skeleton":
            baked["atlas"] = asset("atlas") or baked["source"].removesuffix(".json") + ".atlas"
        if baked.get("play"):
            self.document.source.require(baked["source"], self.document.line(node.lines["play"]), baked["play"])
        self._add_target(node, baked, path, folder, position)
        baked["children"] = [self.node(child, folder, path) for child in node.records("children")]
        return baked

    def _add_target(self, node, baked, path, folder, position):
        rest = rest_values(self.document, node, position) | {"Z": (0, baked.get("z", 0))}
        if baked["kind"] in ("Sprite", "Image"):
            rest["Picture"] = (0, baked.get("source", ""))
        if "fit" in baked:
            del rest["ScaleX"], rest["ScaleY"]
        resolvers = {
            "picture": lambda name, where: self.document.asset(name, folder, where),
            "color": lambda color, _: self.document.color(color),
        }
        self.targets.append(Target(len(self.targets), baked["name"], path, rest, resolvers))
        if node.get("motion"):
            self.moving.append((self.targets[-1], node))

    def _look(self, node):
        return dict(
            tag=node.read("tag", values.whole),
            z=node.read("z", values.whole),
            scale=xy(node.read("scale", values.scale)),
            rotation=node.read("rotation", values.number),
            visible=node.read("visible", values.flag),
            opacity=node.read("opacity", values.opacity),
            color=node.read("color", self.document.color),
            flip_x=node.read("flipX", values.flag),
            flip_y=node.read("flipY", values.flag),
            additive=node.read("blend", values.one_of({"add": True})),
            play=node.read("play", values.text),
        )

    def _widget(self, node, key, asset):
        takes_touches = key in ("button", *_VIEWS) or "click" in node or "onTouch" in node
        return dict(
            pressed=asset("pressed"),
            disabled=asset("disabled"),
            slices=node.read("slices", values.number),
            enabled=node.read("enabled", values.flag),
            touch=node.read("touch", values.flag, takes_touches),
            clip=node.read("clip", values.flag, key in _VIEWS),
            background=node.read("panel", lambda value: None if value is True else self.document.color(value)),
            scrolling=self._scrolling(node, key) if key in _VIEWS else None,
            click_callback=node.read("click", values.text),
            touch_callback=node.read("onTouch", values.text),
            event_callback=node.read("onEvent", values.text),
        )

    def _scrolling(self, node, key):
        return present(
            horizontal=key == "pages" or node.read(key, _IS_HORIZONTAL),
            inner=_lengths(node.read("inner", values.size)),
            gap=node.read("gap", values.number),
            bounce=node.read("bounce", values.flag),
        )

    def _text(self, node):
        color = self.document.color
        outline = node.read("outline", values.several(color, values.number), (None, None))
        shadow = node.read("shadow", values.several(color, values.number, values.number))
        font = node.read("font", lambda name: self.document.asset(name, "Fonts", node.lines["font"]))
        return present(
            text=node.read("text", values.text),
            font=font or "Fonts/Default.ttf",
            font_size=node.read("fontSize", values.number, 20),
            color=node.read("textColor", color, color("white" if (font or "").endswith(".fnt") else "ink")),
            align=node.read("align", _ALIGN),
            outline_color=outline[0],
            outline_width=outline[1],
            shadow_color=shadow and shadow[0],
            shadow_offset=shadow and xy(shadow[1:]),
        )


def expand(document, path, root):
    layout = _Layout(document)
    tree = layout.node(root, document.folder, "")
    animator = Animator(layout.targets, document.motions)
    return {
        "id": zlib.crc32(path.encode()),
        "root": tree,
        "animations": animator.animations(root),
        "motions": [loop for target, node in layout.moving for loop in animator.motions(target, node)],
    }
