"""What a baker is, and what it works with: one source file, what it read and what it wrote."""
import fnmatch
import functools
import hashlib
import os
from dataclasses import dataclass, field
from pathlib import Path
from typing import Callable

ROOT = Path(__file__).resolve().parents[2]
CACHE = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "kelbra"


class BakeError(Exception):
    """A fault in a source. File and line default to the source being baked and its first line."""

    def __init__(self, message, line=None, file=None):
        super().__init__(message)
        self.line, self.file = line, file


@dataclass
class Project:
    """Where the sources lie and the assets go, and what the earlier stages have baked."""

    content: Path
    assets: Path
    baked: dict = field(default_factory=dict)

    @functools.cached_property
    def files(self):
        """Every file of the content folder, relative to it."""
        found = []
        for folder, folders, names in os.walk(self.content):
            folders[:] = [name for name in folders if name != "__pycache__"]
            prefix = os.path.relpath(folder, self.content) + "/"
            found += [(prefix + name).removeprefix("./") for name in names if not name.startswith(".")]
        return sorted(found)


@dataclass
class Baker:
    patterns: tuple
    stage: int
    bake: Callable


BAKERS = []
FACTS = {}


def baker(*patterns, stage=0):
    """Registers `function(source)` for the files whose path below Content/ matches a pattern.

    The longest matching pattern wins. A baker sees what those of a lower stage have baked.
    """

    def register(function):
        BAKERS.append(Baker(patterns, stage, function))
        return function

    return register


def baker_for(name):
    matches = [(len(p), each) for each in BAKERS for p in each.patterns if fnmatch.fnmatchcase(name, p)]
    return max(matches, key=lambda match: match[0])[1] if matches else None


def fact(function):
    """Registers a question, `function(project, *strings)`, whose answer is a string, a number or None.

    A source that asked it through `Source.ask` is baked again when the answer changes.
    """
    FACTS[function.__name__] = function
    return function


@fact
def stamp(project, path):
    try:
        status = os.stat(os.path.join(project.content, path))
    except OSError:
        return None
    return f"{status.st_mtime_ns} {status.st_size}"


@fact
def baked_digest(project, path):
    return project.baked.get(path, {}).get("digest")


@fact
def matching_files(project, pattern):
    return "\n".join(fnmatch.filter(project.files, pattern))


def digest(*parts):
    return hashlib.sha1(b"\0".join(p if isinstance(p, bytes) else str(p).encode() for p in parts)).hexdigest()


def write_whole(path, data):
    """Writes by rename, so that a reader never meets half a file."""
    path.parent.mkdir(parents=True, exist_ok=True)
    temporary = path.with_name(f".{path.name}.{os.getpid()}")
    temporary.write_bytes(data)
    temporary.replace(path)


@functools.cache
def code_digest(file):
    return digest(Path(file).read_bytes())


def cached(make, *arguments):
    """The bytes of `make(*arguments)`, kept for all checkouts under the arguments and the text of make's module."""
    key = digest(code_digest(make.__code__.co_filename), make.__name__, *arguments)
    entry = CACHE / key[:2] / key
    try:
        return entry.read_bytes()
    except OSError:
        data = make(*arguments)
    try:
        write_whole(entry, data)
    except OSError:
        pass  # Without a cache the bake is only slower.
    return data


class Source:
    """One file of Content/ while it is baked. All reading and writing goes through here, which makes the bake incremental."""

    def __init__(self, project, name):
        self.project = project
        self.name = name
        self.path = project.content / name
        self.answers = {}
        self.outputs = {}
        self.references = {}
        self.ask(stamp, name)

    def ask(self, question, *arguments):
        key = (question.__name__, *arguments)
        if key not in self.answers:
            self.answers[key] = question(self.project, *arguments)
        return self.answers[key]

    def read(self, path=None):
        """The bytes of this source, or of another file (absolute, or relative to Content/)."""
        path = str(path or self.name)
        if self.ask(stamp, path) is None:
            raise BakeError(f"there is no file {path}")
        return (self.project.content / path).read_bytes()

    def text(self, path=None):
        data = self.read(path)
        try:
            return data.decode()
        except UnicodeDecodeError as error:
            raise BakeError("not UTF-8", data.count(b"\n", 0, error.start) + 1, path) from None

    def glob(self, pattern):
        """The files of Content/ that match a pattern, in which * also spans folders."""
        return self.ask(matching_files, pattern).splitlines()

    def write(self, path, data, line=None, **details):
        """Bakes an asset. The details, which must fit in JSON, are what `baked` tells later stages about it."""
        if any(part in ("", ".", "..") for part in path.split("/")):
            raise BakeError(f"'{path}' is not a path inside the assets", line)
        if path in self.outputs:
            raise BakeError(f"{path} is already made on line {self.outputs[path]['line']}", line)
        data = data.encode() if isinstance(data, str) else data
        self.outputs[path] = {"line": line or 1, "digest": digest(data), **details}
        target = self.project.assets / path
        if not target.is_file() or target.read_bytes() != data:
            write_whole(target, data)

    def baked(self, path):
        """The details of an asset of an earlier stage, or None.

        A picture has "size", [width, height] in units; a sprite sheet has "frames", {name: size};
        a layout or skeleton has "animations", their names.
        """
        self.ask(baked_digest, path)
        return self.project.baked.get(path)

    def read_baked(self, path, line=None):
        if not self.baked(path):
            raise BakeError(f"nothing bakes {path}", line)
        return (self.project.assets / path).read_bytes()

    def require(self, path, line=None, animation=None):
        """Fails the bake, at its end, unless some source of any stage makes this asset, with the animation if one is named."""
        self.references.setdefault((path, animation), line or 1)
