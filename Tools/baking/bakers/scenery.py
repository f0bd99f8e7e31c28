"""Bakes layouts and skeletons; see Docs/layouts.md."""
import json
import subprocess
import tempfile
import zlib
from pathlib import Path

from ..scenery import layouts, skeletons
from ..scenery.document import Document
from ..source import ROOT, BakeError, baker

SCHEMA = ROOT / "Engine/Formats/Formats.fbs"


def _text(tree):
    return json.dumps(tree, ensure_ascii=False, separators=(",", ":"))


def _animations(tree):
    return [animation["name"] for animation in tree["animations"]]


def _compile(source, texts):
    """The binary form of each layout: what flatc makes of it, and a checksum."""
    source.read(SCHEMA)
    with tempfile.TemporaryDirectory() as folder:
        files = [Path(folder, f"{number}.json") for number in range(len(texts))]
        for file, text in zip(files, texts):
            file.write_text(text, encoding="utf-8")
        command = ["flatc", "--binary", "--strict-json", "-o", folder, SCHEMA, *files]
        result = subprocess.run(command, capture_output=True, text=True)
        if result.returncode:
            raise BakeError(f"flatc refuses a layout: {(result.stderr + result.stdout).strip()}")
        buffers = [file.with_suffix(".csb").read_bytes() for file in files]
    return [buffer + zlib.crc32(buffer).to_bytes(4, "little") for buffer in buffers]


@baker("*.layouts.json")
def bake_layouts(source):
    document = Document(source)
    trees = {path: layouts.expand(document, path, root) for path, root in document.outputs.items()}
    texts = {path: _text(tree) for path, tree in trees.items()}
    binaries = _compile(source, list(texts.values())) if texts else []
    for (path, text), binary in zip(texts.items(), binaries):
        line = document.line(document.outputs[path].where)
        source.write(path, binary if path.endswith(".csb") else text, line, animations=_animations(trees[path]))


@baker("*.skeletons.json")
def bake_skeletons(source):
    document = Document(source)
    for path, top in document.outputs.items():
        skeleton, atlas = skeletons.expand(document, top)
        line = document.line(top.where)
        source.write(path, _text(skeleton), line, animations=_animations(skeleton))
        source.write(top.get("atlas") or path.removesuffix(".json") + ".atlas", _text(atlas), line)
