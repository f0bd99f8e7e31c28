"""Expands a skeleton's source into the schema's Skeleton and Atlas."""

from . import values
from .animations import Animator, Target, rest_values
from .document import Record
from .values import present, xy

_PLACING_KEYS = {"picture", "anchor", "offset", "size"}
_BONE_KEYS = _PLACING_KEYS | set("name at z rotation scale visible opacity color attachments children folder".split())
_SKELETON_KEYS = {"atlas", "scale", "absolute", "rest", "folder", "children", "animations"}


class _Slot:
    """The attachments of one bone. A picture file that a key names becomes one more."""

    def __init__(self, skeleton, node, folder):
        self.skeleton, self.node, self.folder = skeleton, node, folder
        self.attachments = {}
        for name, value in node.record("attachments").items():
            if not isinstance(value, Record):
                value = Record(node["attachments"].lines[name])
                value.put("picture", node["attachments"][name])
            value.allow(_PLACING_KEYS)
            self._add(name, value)

    def resolve(self, name, where):
        name = values.text(name)
        if name and name not in self.attachments:
            if not name.endswith((".png", ".jpg")):
                raise ValueError(f'"{name}" is neither an attachment nor a picture file')
            picture = Record(where)
            picture.put("picture", name)
            self._add(name, picture)
        return name

    def _add(self, name, own):
        placing, skeleton = self.node.without("picture").take(own), self.skeleton
        picture = placing.read("picture", lambda name: skeleton.document.asset(name, self.folder, own.where))
        self.attachments[name] = {
            "name": name,
            "page": len(skeleton.pages),
            "anchor": xy(placing.read("anchor", values.anchor, (0.5, 0.5))),
            "offset": xy(skeleton.unscaled(placing.read("offset", values.pair, (0, 0)))),
            "size": xy(skeleton.unscaled(placing.read("size", values.pair, (0, 0)))),
        }
        skeleton.pages.append(picture or own.fail("picture", f'the attachment "{name}" has no picture'))


class _Skeleton:
    def __init__(self, document, top):
        self.document = document
        self.scale = top.read("scale", values.number, 0.5) or top.fail("scale", "the scale cannot be 0")
        self.absolute = top.read("absolute", values.flag, False)
        self.bones, self.targets, self.slots, self.pages = [], [], [], []

    def unscaled(self, lengths):
        return [round(length / self.scale, 4) for length in lengths]

    def add(self, node, parent=-1, origin=(0, 0), z=0, folder="", path=""):
        node.allow(_BONE_KEYS)
        index, name = len(self.bones), node.read("name", values.text, "")
        folder, z = node.read("folder", values.text, folder), node.read("z", values.whole, z)
        path = f"{path}/{name}".strip("/")
        at = node.read("at", values.pair, origin)
        rest = rest_values(self.document, node, [(0, place - start) for place, start in zip(at, origin)])
        target = Target(index, name, path, rest, {"color": lambda color, _: self.document.color(color)})
        self.targets.append(target)
        if "picture" in node or "attachments" in node:
            self._add_slot(node, target, z, folder)
        self.bones.append(self._bone(node, target, parent))
        for child in node.records("children"):
            self.add(child, index, at if self.absolute else origin, z, folder, path)

    def _add_slot(self, node, target, z, folder):
        slot = _Slot(self, node, folder)
        shown = node.read("picture", lambda name: slot.resolve(name, node.lines["picture"]), "")
        target.rest["Picture"], target.resolvers["picture"] = (0, shown), slot.resolve
        if not node.get("children"):
            target.renamed["Opacity"] = "SlotAlpha"
        alpha = target.rest["Opacity"][1] / 255 if target.renamed else 1
        self.slots.append((z, {"bone": target.index, "alpha": round(alpha, 4), "attachment": shown}, slot))

    def _bone(self, node, target, parent):
        rest = {channel: value for channel, (_, value) in target.rest.items()}
        x, y = self.unscaled((rest["X"], rest["Y"]))
        return present(
            name=target.name,
            parent=parent,
            x=x,
            y=y,
            rotation=rest["Rotation"],
            scale_x=rest["ScaleX"],
            scale_y=rest["ScaleY"],
            opacity=None if target.renamed else rest["Opacity"],
            visible=bool(rest["Visible"]),
            color=node.read("color", self.document.color),
        )

    def unscale_moves(self, animation):
        for channel in animation["channels"]:
            if channel["property"] in ("X", "Y"):
                for key in channel["keys"]:
                    key["value"] = round(key["value"] / self.scale, 4)
        return animation


def expand(document, top):
    """The skeleton and its atlas."""
    top.allow(_SKELETON_KEYS)
    skeleton = _Skeleton(document, top)
    root = Record(top.where)
    root.put("children", top.records("children"))
    skeleton.add(root, folder=top.read("folder", values.text, document.folder))
    animations = Animator(skeleton.targets, document.motions).animations(top)
    slots = sorted(skeleton.slots, key=lambda slot: slot[0])
    baked = {
        "picture_scale": 1 / skeleton.scale,
        "bones": skeleton.bones,
        "slots": [fields | {"attachments": list(slot.attachments.values())} for _, fields, slot in slots],
        "animations": [skeleton.unscale_moves(animation) for animation in animations],
    }
    return baked, {"pages": skeleton.pages}
