"""Bakes particle recipes into the value lists that Engine/Graphics/ParticleRecipe.cpp reads."""
import plistlib

from ..source import BakeError, baker

SPREADS = "life angle speed x y radialAcceleration tangentialAcceleration startSize endSize rotation spin".split()
NUMBERS = "maxParticles duration emissionRate gravityX gravityY drag fadeIn fadeOut".split()
COLORS = ["startColor", "endColor", "colors"]
SWITCHES = ["additive", "followsEmitter"]
REQUIRED = ["maxParticles", "life", "startSize"]


def _entries(key, text, palette):
    from ..template import numbers

    if key in SWITCHES:
        return {key: text != "0"}
    if key in COLORS:
        colors = ["#" + bytes(round(channel * 255) for channel in palette.rgba(color)).hex() for color in text.split(",")]
        return {key: colors if key == "colors" else colors[0]}
    return dict(zip((key, key + "Variance"), numbers(text.replace("~", " "), *((1, 2) if key in SPREADS else (1,)))))


@baker("*.particles")
def bake_particles(source):
    from ..colors import Palette
    from ..recipes import at_line, read_recipes, split_options

    palette = Palette(source)
    for recipe in read_recipes(source, ".plist"):
        with at_line(recipe.line):
            words, options = split_options(" ".join(recipe.parts), SPREADS + NUMBERS + COLORS + SWITCHES)
            root = {name: value for key, text in options.items() for name, value in _entries(key, text, palette).items()}
            if len(words) != 1 or not all(root.get(key, 0) > 0 for key in REQUIRED):
                raise BakeError(f"particles need one picture, and {', '.join(REQUIRED)} above 0")
            source.require(words[0], recipe.line)
            for path in recipe.paths:
                source.write(path, plistlib.dumps(root | {"texture": words[0]}), recipe.line)
