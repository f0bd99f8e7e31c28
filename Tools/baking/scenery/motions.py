"""The motions that sources can ask for by name. Each gives properties and keys as a source would write them."""


def _swing(prop, rest, by, length):
    quarter = length / 4
    return {prop: {0: rest, f"{quarter} out": rest + by, 3 * quarter: rest - by, f"{length} in": rest}}


def _dying_swing(prop, by, length):
    shares = [0, -1, 1, -0.7, 0.7, -0.3, 0]
    return {prop: {length * i / (len(shares) - 1): by * share for i, share in enumerate(shares)}}


MOTIONS = {
    "show": lambda: {"visible": True},
    "hide": lambda: {"visible": False},
    "pop": lambda: {"visible": True, "grow": {0: 0, "18 backOut": 1}},
    "popOut": lambda: {"grow": {0: 1, "12 backIn": 0}},
    "fadeIn": lambda by=255: {"visible": True, "opacity": {0: 0, 15: by}},
    "fadeOut": lambda by=255: {"opacity": {0: by, 15: 0}},
    "slideIn": lambda by=[0, -300]: {"visible": True, "move": {0: by, "24 backOut": [0, 0]}},
    "slideOut": lambda by=[0, -300]: {"move": {0: [0, 0], "18 backIn": by}},
    "spin": lambda by=360: {"turn": {0: 0, "240 linear": by}},
    "blink": lambda: {"growY": {0: 1, 170: 1, 174: 0.1, 180: 1}},
    "twinkle": lambda by=90: {"opacity": {0: 255, 30: by, 60: 255}},
    "bob": lambda by=4: {"dy": {0: 0, 45: by, 90: 0}},
    "pulse": lambda by=1.08: {"grow": {0: 1, 25: by, 50: 1}},
    "hop": lambda by=16: {"dy": {0: 0, "12 out": by, "24 in": 0}},
    "sway": lambda by=4: _swing("turn", 0, by, 120),
    "drift": lambda by=12: _swing("dx", 0, by, 360),
    "shake": lambda by=4: _dying_swing("dx", by, 24),
    "wiggle": lambda by=10: _dying_swing("turn", by, 30),
}
