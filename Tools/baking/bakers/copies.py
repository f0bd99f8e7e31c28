"""Copies what lies below a folder named "files" to the same path in the assets, after a check of its form."""
import csv
import json
import posixpath

from ..markup import parse
from ..source import BakeError, baker


def _check_json(source, _):
    json.loads(source.text())


def _check_xml(source, _):
    parse(source.read(), source.name)


def _check_table(source, _):
    reader = csv.reader(source.text().splitlines(), strict=True)
    try:
        list(reader)
    except csv.Error as error:
        raise BakeError(str(error), reader.line_num) from None


def _check_map(source, path):
    for element in parse(source.read(), source.name).descendants():
        if element.tag == "image":
            picture = posixpath.join(posixpath.dirname(path), element.attributes.get("source", ""))
            source.require(posixpath.normpath(picture), element.line)


CHECKS = {".json": _check_json, ".plist": _check_xml, ".xml": _check_xml, ".csv": _check_table, ".tmx": _check_map}


@baker("*/files/*")
def copy_file(source):
    path = source.name.partition("/files/")[2]
    if check := CHECKS.get(posixpath.splitext(path)[1]):
        check(source, path)
    source.write(path, source.read())
