"""Runs the bakers over the sources that changed, and keeps the assets folder equal to what the sources make."""
import fcntl
import importlib
import json
import os
import runpy
import sys
import traceback
from pathlib import Path

from .source import FACTS, BakeError, Source, baker_for, digest, stamp, write_whole

PACKAGE = Path(__file__).parent
_project = None  # Inherited by the forked workers.


def load_bakers(project):
    """Loads the pipeline's bakers and the areas' own, and returns a stamp of all their code."""
    for module in sorted((PACKAGE / "bakers").glob("[a-z]*.py")):
        importlib.import_module(f"{__package__}.bakers.{module.stem}")
    for name in project.files:
        if name.endswith(".baker.py"):
            runpy.run_path(str(project.content / name))
    code = sorted(map(str, PACKAGE.rglob("*.py"))) + [name for name in project.files if name.endswith(".py")]
    return digest(*(stamp(project, file) for file in code))


def describe(project, name, error):
    """An error as "file:line: message"."""
    if isinstance(error, BakeError):
        return f"{project.content / (error.file or name)}:{error.line or 1}: {error}"
    if isinstance(error, json.JSONDecodeError):
        return f"{project.content / name}:{error.lineno}: {error.msg}"
    return f"{project.content / name}:1: the baker failed\n" + "".join(traceback.format_exception(error, limit=-3))


def _bake_source(name):
    source, problem = Source(_project, name), None
    try:
        baker_for(name).bake(source)
    except Exception as error:  # One broken source must not hide the others' faults.
        problem = describe(_project, name, error)
    answers = [[*question, answer] for question, answer in source.answers.items()]
    references = [[*wanted, line] for wanted, line in source.references.items()]
    return name, {"answers": answers, "outputs": source.outputs, "references": references, "problem": problem}


class Oven:
    """One run of the bake. Its records say, for each source, what it asked and what it made the last time."""

    def __init__(self, project, jobs):
        self.project, self.jobs = project, jobs
        self.state_file = project.assets.with_name(f".{project.assets.name}.json")
        self.records, self.makers, self.problems = {}, {}, []
        self.baked_count = 0

    def run(self):
        self.project.assets.mkdir(parents=True, exist_ok=True)
        with open(self.state_file.with_suffix(".lock"), "w") as lock:
            fcntl.flock(lock, fcntl.LOCK_EX)
            code = load_bakers(self.project)
            previous = self._load_records(code)
            present = self._present_assets()
            for names in self._stages():
                self._bake_stage(names, previous, present)
            self._check_references()
            self._remove(present - self.makers.keys())
            if self.records != previous:
                write_whole(self.state_file, json.dumps({"code": code, "records": self.records}).encode())
        return self.problems

    def _load_records(self, code):
        try:
            state = json.loads(self.state_file.read_bytes())
            return state["records"] if state["code"] == code else {}
        except (OSError, ValueError, KeyError):
            return {}

    def _present_assets(self):
        start = len(str(self.project.assets)) + 1
        return {f"{folder}/{name}"[start:] for folder, _, names in os.walk(self.project.assets) for name in names}

    def _stages(self):
        stages = {}
        for name in self.project.files:
            if found := baker_for(name):
                stages.setdefault(found.stage, []).append(name)
        return [stages[stage] for stage in sorted(stages)]

    def _is_fresh(self, record, present):
        if not record or record["problem"] or not record["outputs"].keys() <= present:
            return False
        return all(FACTS[name](self.project, *arguments) == answer for name, *arguments, answer in record["answers"])

    def _bake_stage(self, names, previous, present):
        fresh = {name: previous[name] for name in names if self._is_fresh(previous.get(name), present)}
        self.records |= fresh
        self.records |= self._bake_all([name for name in names if name not in fresh])
        for name in names:
            self._take_outputs(name, self.records[name])

    def _bake_all(self, names):
        global _project
        if not names:
            return {}
        import multiprocessing
        from concurrent.futures import ProcessPoolExecutor

        _project = self.project
        self.baked_count += len(names)
        largest_first = sorted(names, key=lambda name: -(self.project.content / name).stat().st_size)
        records = {}
        with ProcessPoolExecutor(min(self.jobs, len(names)), multiprocessing.get_context("fork")) as pool:
            for name, record in pool.map(_bake_source, largest_first):
                records[name] = record
                if sys.stderr.isatty():
                    print(f"baking {len(records)}/{len(names)}\033[K", end="\r", file=sys.stderr)
        return records

    def _take_outputs(self, name, record):
        if record["problem"]:
            self.problems.append(record["problem"])
        for path, details in record["outputs"].items():
            if other := self.makers.get(path):
                self._complain(name, details["line"], f"{path} is also made by {other}:{self.project.baked[path]['line']}")
                # Either may have written last, so both bake again once the clash is settled.
                record["problem"] = self.records[other]["problem"] = self.problems[-1]
            self.makers[path] = name
            self.project.baked[path] = details

    def _check_references(self):
        for name, record in self.records.items():
            for path, animation, line in record["references"]:
                if path not in self.makers:
                    self._complain(name, line, f"nothing bakes {path}")
                elif animation and animation not in self.project.baked[path].get("animations", ()):
                    self._complain(name, line, f'no animation "{animation}" in {path}')

    def _complain(self, name, line, message):
        self.problems.append(describe(self.project, name, BakeError(message, line)))

    def _remove(self, paths):
        for path in paths:
            target = self.project.assets / path
            target.unlink(missing_ok=True)
            while (target := target.parent) != self.project.assets and not any(target.iterdir()):
                target.rmdir()
