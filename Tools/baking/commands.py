"""The command line of Tools/bake."""
import argparse
import os
import sys
from pathlib import Path

from .oven import Oven, describe
from .source import ROOT, BakeError, Project, Source

MOST_PROBLEMS_SHOWN = 40


def bake(project, options):
    oven = Oven(project, options.jobs)
    problems = list(dict.fromkeys(oven.run()))
    for problem in problems[:MOST_PROBLEMS_SHOWN]:
        print(problem, file=sys.stderr)
    if problems:
        print(f"the bake failed: {len(problems)} problem(s)", file=sys.stderr)
    elif oven.baked_count:
        print(f"baked {oven.baked_count} source(s); {len(oven.makers)} assets")
    return 1 if problems else 0


def draw_sheet(project, options):
    from . import contact
    from .sheets import read_pictures

    pictures = []
    for file in options.sources:
        name = os.path.relpath(file.resolve(), project.content)
        try:
            pictures += [each for each in read_pictures(Source(project, name)) if options.only in each.paths[0]]
        except BakeError as error:
            sys.exit(describe(project, name, error))
    cells = [(picture.paths[0].rpartition("/")[2], picture.png()) for picture in pictures]
    return contact.save(cells, options.output, options.cell)


def find_icons(_, options):
    from . import contact, icons

    names = icons.search(options.words)
    print(" ".join(names))
    return contact.save([(name, icons.png(name)) for name in names], options.output, 110) if options.output else 0


def parse_arguments():
    parser = argparse.ArgumentParser(description="Bakes the content; see Docs/content.md.")
    parser.add_argument("--content", type=Path, default=ROOT / "Content")
    parser.add_argument("--assets", type=Path, default=ROOT / "build/assets")
    parser.add_argument("--jobs", "-j", type=int, default=os.cpu_count())
    parser.set_defaults(command=bake)
    commands = parser.add_subparsers()

    sheet = commands.add_parser("sheet", help="draw the pictures of SVG sources side by side")
    sheet.add_argument("sources", type=Path, nargs="+")
    sheet.add_argument("--output", "-o", type=Path, default=ROOT / "build/sheet.png")
    sheet.add_argument("--only", default="", help="only pictures with this in their path")
    sheet.add_argument("--cell", type=int, help="the most pixels that a picture's longer side takes")
    sheet.set_defaults(command=draw_sheet)

    icons = commands.add_parser("icons", help="list the icons with any of these words in their name")
    icons.add_argument("words", nargs="+")
    icons.add_argument("--output", "-o", type=Path, help="also draw them to this PNG")
    icons.set_defaults(command=find_icons)
    return parser.parse_args()


def main():
    options = parse_arguments()
    return options.command(Project(options.content.resolve(), options.assets.resolve() / "sd"), options)
