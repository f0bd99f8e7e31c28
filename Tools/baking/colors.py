"""Colours by name, from Content/Kit/palette.txt, with their tones: "pink", "pink.pale", "#fa0.dark30/50"."""
import colorsys
import re

from .source import BakeError

PALETTE_FILE = "Kit/palette.txt"
_COLOR = re.compile(r"(#[0-9a-fA-F]{6}|#[0-9a-fA-F]{3}|[a-zA-Z][\w-]*)((?:\.[a-z]+\d*)*)(?:/(\d+(?:\.\d+)?))?")


def _lighten(rgb, amount):
    return tuple(channel + (1 - channel) * amount for channel in rgb)


def _darken(rgb, amount):
    hue, lightness, saturation = colorsys.rgb_to_hls(*rgb)
    return colorsys.hls_to_rgb(hue, lightness * (1 - amount), saturation * (1 - min(amount * 1.6, 0.35)))


_TONES = {"pale": (_lighten, 75), "light": (_lighten, 35), "dark": (_darken, 14), "deep": (_darken, 35)}


class Palette:
    def __init__(self, source):
        self._named = {"white": (1, 1, 1), "black": (0, 0, 0)}
        for number, line in enumerate(source.text(PALETTE_FILE).splitlines(), 1):
            if (words := line.split()) and not line.startswith("#"):
                try:
                    self._named[words[0]] = self.rgba(words[1] if words[1:] else "")[:3]
                except BakeError as error:
                    raise BakeError(str(error), number, PALETTE_FILE) from None

    def rgba(self, text):
        """Four channels from 0 to 1."""
        if not (match := _COLOR.fullmatch(text.strip())):
            raise BakeError(f"'{text}' is no colour")
        rgb = self._base(match[1])
        for tone, percent in re.findall(r"\.([a-z]+)(\d*)", match[2]):
            if tone not in _TONES:
                raise BakeError(f"'{tone}' is none of the tones {', '.join(_TONES)}")
            change, usual = _TONES[tone]
            rgb = change(rgb, min(int(percent or usual), 100) / 100)
        return (*rgb, float(match[3] or 100) / 100)

    def css(self, text):
        if text in ("none", "currentColor", "transparent", "inherit") or text.startswith(("url(", "rgb", "hsl")):
            return text
        *rgb, alpha = self.rgba(text)
        red, green, blue = (round(channel * 255) for channel in rgb)
        return f"#{red:02x}{green:02x}{blue:02x}" if alpha == 1 else f"rgba({red},{green},{blue},{alpha:g})"

    def _base(self, name):
        if name.startswith("#"):
            digits = name[1:] if len(name) == 7 else "".join(digit * 2 for digit in name[1:])
            return tuple(byte / 255 for byte in bytes.fromhex(digits))
        if name not in self._named:
            raise BakeError(f"the colour '{name}' is not in {PALETTE_FILE}")
        return self._named[name]
