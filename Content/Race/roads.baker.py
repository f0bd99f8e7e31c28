"""Bakes the race's tile maps from roads.txt, which says how it is written."""
import posixpath

from baking import BakeError, baker

FOLDERS = ("Images/gameplay/Parkour/Tile", "MiniGames/Parkour/Tile")  # The tilesets lie in the first.
TILE = 40  # Pixels, as all lengths in a map.
COLUMNS, SHORE, STRETCH = 21, 3, 30  # A tileset's rows are a shore, a stretch that the map shows twice, and a shore.
LANE, ROW = 3 * TILE, 2 * TILE
GROUPS, LANES, ROWS, CLEAR_ROWS = 6, 3, 11, 3
OBSTACLES = {"R": 1, "L": 2, "B": 3, "C": 4}
TYPES = OBSTACLES | {"o": 5, "+": 11, "-": 12, "U": 13}


def read_themes(source):
    """For each theme its name, its line, and its groups as lists of rows."""
    themes = []
    for number, line in enumerate(source.text().splitlines(), 1):
        words = line.partition("#")[0].split()
        if len(words) == 1:
            themes.append((words[0], number, [[] for _ in range(GROUPS)]))
        elif words:
            if not themes or [len(word) for word in words] != [LANES] * GROUPS or set("".join(words)) - {".", *TYPES}:
                raise BakeError(f"below a theme's name, a row is {GROUPS} words of {LANES} known signs", number)
            for group, word in zip(themes[-1][2], words):
                group.append(word)
    return themes


def check(group, line):
    blocked = [(row, lane) for row, signs in enumerate(group) for lane, sign in enumerate(signs) if sign in OBSTACLES]
    if len(group) != ROWS:
        raise BakeError(f"a theme has {ROWS} rows", line)
    if len({lane for _, lane in blocked}) == LANES:
        raise BakeError("a group has no free lane", line)
    if any(not CLEAR_ROWS <= row < ROWS - CLEAR_ROWS for row, _ in blocked):
        raise BakeError(f"an obstacle is within {CLEAR_ROWS} rows of its group's end", line)


def object_group(number, group):
    left = (COLUMNS * TILE - LANES * LANE) // 2
    objects = [f'<object type="{TYPES[sign]}" x="{left + lane * LANE}" y="{row * ROW}" width="{LANE}" height="{ROW}"/>'
               for row, signs in enumerate(group) for lane, sign in enumerate(signs) if sign in TYPES]
    return "\n".join([f'<objectgroup name="Object{number}">', *objects, "</objectgroup>"])


def tile_map(tileset, groups):
    rows = [*range(SHORE + STRETCH), *range(SHORE, 2 * SHORE + STRETCH)]
    tiles = ",\n".join(",".join(str(row * COLUMNS + column + 1) for column in range(COLUMNS)) for row in rows)
    size, tile_size = f'width="{COLUMNS}" height="{len(rows)}"', f'tilewidth="{TILE}" tileheight="{TILE}"'
    return "\n".join([
        f'<map orientation="orthogonal" {size} {tile_size}>',
        f'<tileset firstgid="1" {tile_size}><image source="{tileset}"/></tileset>',
        f'<layer name="MapLayer" {size}><data encoding="csv">\n{tiles}\n</data></layer>',
        *(object_group(number, group) for number, group in enumerate(groups, 1)),
        "</map>\n"])


@baker("Race/roads.txt")
def bake_roads(source):
    for name, line, groups in read_themes(source):
        for group in groups:
            check(group, line)
        tileset = f"{FOLDERS[0]}/{name}.png"
        source.require(tileset, line)
        for folder in FOLDERS:
            source.write(f"{folder}/{name}.tmx", tile_map(posixpath.relpath(tileset, folder), groups), line)
