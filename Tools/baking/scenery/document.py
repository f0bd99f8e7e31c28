"""Reads the relaxed JSON of layout and skeleton sources, and expands their repeats and templates."""

import json
import posixpath
import re

from .. import template as expressions
from ..colors import Palette
from ..source import BakeError
from . import values


def fault(where, message):
    """`where` is a file and a line."""
    return BakeError(message, where[1], where[0])


class Record(dict):
    """An object of a source. It knows the file and line of itself and of each of its keys."""

    def __init__(self, where):
        super().__init__()
        self.where = where
        self.lines = {}

    def put(self, key, value, where=None):
        self[key] = value
        self.lines[key] = where or self.where

    def take(self, other, skip=()):
        for key, value in other.items():
            if key not in skip:
                self.put(key, value, other.lines[key])
        return self

    def without(self, *keys):
        return Record(self.where).take(self, keys)

    def fail(self, key, message):
        raise fault(self.lines.get(key, self.where), message)

    def read(self, key, convert, default=None):
        """The key's value as `convert` makes it. A ValueError from there is blamed on the key's line."""
        if self.get(key) is None:
            return default
        try:
            return convert(self[key])
        except (ValueError, BakeError) as error:
            self.fail(key, f"{key}: {error}")

    def allow(self, keys):
        for key in self:
            if key not in keys:
                self.fail(key, f'"{key}" means nothing here')

    def record(self, key):
        value = self.get(key, Record(self.where))
        return value if isinstance(value, Record) else self.fail(key, f"{key} must be {{...}}")

    def records(self, key):
        value = self.get(key, [])
        if not isinstance(value, list) or not all(isinstance(item, Record) for item in value):
            self.fail(key, f"{key} must be [{{...}}, ...]")
        return value


class _Parser:
    _GAP = re.compile(r"(?:\s+|//[^\n]*|/\*.*?\*/)*", re.S)
    _TOKEN = re.compile(r'"(?:[^"\\\n]|\\.)*"|[\w.+$-]+|.|\Z', re.S)

    def __init__(self, path, text):
        self.path, self.text = path, text
        self.end, self.line = 0, 1
        self.advance()

    def advance(self):
        start = self._GAP.match(self.text, self.end).end()
        self.line += self.text.count("\n", self.end, start)
        self.token = self._TOKEN.match(self.text, start).group()
        self.end = start + len(self.token)

    def fail(self, expected):
        raise fault((self.path, self.line), f"expected {expected}, found {self.token or 'the end'}")

    def expect(self, token):
        if self.token != token:
            self.fail(token or "the end")
        self.advance()

    def items(self, close):
        self.advance()
        while self.token != close:
            yield
            if self.token != close:
                self.expect(",")
        self.advance()

    def value(self):
        if self.token == "[":
            return [self.value() for _ in self.items("]")]
        return self.record() if self.token == "{" else self.scalar()

    def record(self):
        record = Record((self.path, self.line))
        for _ in self.items("}"):
            where, key = (self.path, self.line), self.key()
            if key in record:
                raise fault(where, f'"{key}" is given twice')
            self.expect(":")
            record.put(key, self.value(), where)
        return record

    def key(self):
        if self.token.startswith('"'):
            return self.scalar()
        key = self.token if re.match(r"[\w$]", self.token) else self.fail("a key")
        self.advance()
        return key

    def scalar(self):
        try:
            value = json.loads(re.sub(r"^(-?)\.", r"\g<1>0.", self.token.lstrip("+")))
        except ValueError:
            self.fail("a value")
        self.advance()
        return value


def parse(path, text):
    parser = _Parser(path, text)
    record = parser.record() if parser.token == "{" else parser.fail("{")
    parser.expect("")
    return record


_VARIABLE = re.compile(r"\$\{([^}]*)\}|\$([A-Za-z][A-Za-z0-9]*)")


def _fill_text(text, variables, where):
    def value_of(match):
        try:
            return expressions.evaluate(match[1] or match[2] or "", variables)
        except BakeError as error:
            raise fault(where, str(error)) from None

    whole = _VARIABLE.fullmatch(text)
    return value_of(whole) if whole else _VARIABLE.sub(lambda match: expressions.show(value_of(match)), text)


def _mentions(value):
    """The names of all variables in a template."""
    if isinstance(value, str):
        return {name for both in _VARIABLE.findall(value) for name in re.findall(r"[A-Za-z]\w*", " ".join(both))}
    items = [*value, *value.values()] if isinstance(value, dict) else value if isinstance(value, list) else []
    return set().union(*map(_mentions, items))


def _rows(each):
    if isinstance(each, dict):
        if not all(isinstance(column, list) for column in each.values()) or len(set(map(len, each.values()))) != 1:
            raise ValueError("the columns must be lists of one length")
        return [dict(zip(each, row)) for row in zip(*each.values())]
    if isinstance(each, list):
        return [item if isinstance(item, dict) else {"item": item} for item in each]
    if isinstance(each, int):
        return [{}] * each
    raise ValueError("must be a count, a list or columns")


class Document:
    """One source file: `outputs` maps each baked path to its description, with nothing left to expand."""

    _MAX_TEMPLATE_DEPTH = 30

    def __init__(self, source):
        self.source, self.templates, self.motions = source, {}, {}
        self._files, self._depth = [], 0
        self._palette = Palette(source)
        top = self._read(source.name)
        self.folder = top.read("folder", values.text, "")
        outputs = self._record(top.without("include", "templates", "motions", "folder"), {})
        self.outputs = {path: outputs.record(path) for path in outputs}

    def color(self, value):
        text = values.text(value)
        if re.fullmatch(r"#[0-9a-fA-F]{8}", text):
            return dict(zip("rgba", bytes.fromhex(text[1:])))
        return dict(zip("rgba", (round(channel * 255) for channel in self._palette.rgba(text))))

    def asset(self, name, folder, where):
        """The path of an asset, which some source must bake. An empty name stays empty."""
        name = values.text(name)
        path = f"{folder}/{name}" if name.startswith(".") or name and "/" not in name else name
        path = path and posixpath.normpath(path).lstrip("/")
        if path:
            self.source.require(path, self.line(where))
        return path

    def line(self, where):
        """A line of this source to blame, also for what comes from an included file."""
        return where[1] if where[0] == self.source.name else 1

    def _read(self, name):
        self._files.append(name)
        top = parse(name, self.source.text(name))
        for relative in top.get("include", []):
            included = posixpath.normpath(posixpath.join(posixpath.dirname(name), relative))
            if not self.source.glob(included):
                top.fail("include", f"there is no {included}")
            if included not in self._files:
                self._read(included)
        self.templates |= {name: top["templates"].record(name) for name in top.record("templates")}
        self.motions |= {name: top["motions"].record(name) for name in top.record("motions")}
        return top

    def _copies(self, value, variables, where):
        """Each repeat of the value, with the variables that hold in it."""
        if not isinstance(value, Record) or "each" not in value:
            return [(value, variables)]
        each = self._record(Record(where).take(value, set(value) - {"each"}), variables)
        rows = each.read("each", _rows, [])
        return [(value.without("each"), {**variables, "i": i, "n": i + 1, **row}) for i, row in enumerate(rows)]

    def _value(self, value, variables, where):
        if isinstance(value, str):
            return _fill_text(value, variables, where)
        if isinstance(value, list):
            return [self._value(*copy, where) for item in value for copy in self._copies(item, variables, where)]
        if isinstance(value, Record):
            return self._from_template(value, variables) if "use" in value else self._record(value, variables)
        return value

    def _record(self, record, variables):
        result = Record(record.where)
        for key, value in record.items():
            where = record.lines[key]
            for copy, inner in self._copies(value, variables, where):
                name = str(_fill_text(key, inner, where))
                if name in result:
                    raise fault(where, f'"{name}" comes out twice')
                result.put(name, self._value(copy, inner, where), where)
        return result

    def _from_template(self, record, variables):
        name = _fill_text(str(record["use"]), variables, record.where)
        template = self.templates.get(name) or record.fail("use", f'there is no template "{name}"')
        if self._depth > self._MAX_TEMPLATE_DEPTH:
            record.fail("use", f'the template "{name}" uses itself')
        variables = variables | self._record(record.record("with"), variables)
        own = self._record(record.without("use", "with"), variables)
        parameters = {key: own[key] for key in _mentions(template) & own.keys()}
        variables = {**template.record("with"), **variables, **parameters}
        self._depth += 1
        base = self._value(template.without("with"), variables, record.where)
        self._depth -= 1
        used_up = parameters.keys() - ({"name", "tag", "at"} - base.keys())
        result = Record(record.where).take(base).take(own, used_up)
        if "children" in own and "children" not in parameters:
            result["children"] = base.records("children") + own.records("children")
        if "animations" in own:
            result["animations"] = base.record("animations").without().take(own.record("animations"))
        return result
