"""Joins the story's lists into the two tables that the game loads.

A list of tools, `*.tools.csv`, names only the columns that it uses, and its lines that start with # are comments.
A list of texts, `*.texts.csv`, has no header: a key, then the English, Chinese and Japanese.
"""
import csv
import io

from baking import BakeError, baker

DEFAULTS = {"matchType": "0", "isDynamicRoot": "0", "arrowScale": "0.7", "extraParam1": "0"}
ASSET_ENDINGS = (".png", ".jpg", ".mp3")


def _rows(source, file):
    """Each row with the number of its line."""
    lines = [(n, line) for n, line in enumerate(source.text(file).splitlines(), 1) if line and not line.startswith("#")]
    header, *rows = csv.reader(line for _, line in lines)
    for (number, _), cells in zip(lines[1:], rows):
        if len(cells) > len(header):
            raise BakeError("the row has more cells than there are columns", number, file)
        yield number, {column: cell for column, cell in zip(header, cells) if cell}


@baker("Story/*.tools.csv")
def check_tools(source):
    for line, row in _rows(source, source.name):
        for cell in row.values():
            if cell.endswith(ASSET_ENDINGS):
                source.require(cell, line)


@baker("Story/Function.columns.csv")
def join_tools(source):
    columns = source.text().strip().split(",")
    tools = {}
    for file in source.glob("Story/*.tools.csv"):
        for line, row in _rows(source, file):
            if unknown := row.keys() - columns:
                raise BakeError(f"the tool table has no column {', '.join(sorted(unknown))}", line, file)
            if int(row["ID"]) in tools:
                raise BakeError(f"there is another tool {row['ID']}", line, file)
            tools[int(row["ID"])] = DEFAULTS | row
    table = io.StringIO()
    writer = csv.DictWriter(table, columns, lineterminator="\n")
    writer.writeheader()
    writer.writerows(tools[id] for id in sorted(tools))
    source.write("GameData/Function.csv", table.getvalue())


@baker("Story/Language.columns.csv")
def join_texts(source):
    lists = [source.text(file) for file in source.glob("Story/*.texts.csv")]
    source.write("GameData/Language.csv", "".join(text.rstrip("\n") + "\n" for text in [source.text(), *lists]))
