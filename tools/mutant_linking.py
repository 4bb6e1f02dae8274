"""Which tests can meet a change to a source file, read from a Ninja build of the program.

A source file is compiled into the objects whose recorded dependencies name it. A test meets an
object when its program holds the object, when the object is in one of our shared libraries and
the program needs one of its symbols (directly or through other objects of those libraries), or
when the program starts another program of the build that meets it.
"""

import json
import re
import subprocess
from collections import defaultdict
from pathlib import Path

LINK_EDGE = re.compile(r"^build (\S+): CXX_(EXECUTABLE|SHARED_LIBRARY|STATIC_LIBRARY)_LINKER\S* (.*)$")


def ninja_edges(build):
    """The build statements of build.ninja as (output, kind, inputs), lines joined and escapes undone."""
    text = (build / "build.ninja").read_text(encoding="utf-8", errors="replace").replace("$\n", "")
    for line in text.splitlines():
        match = LINK_EDGE.match(line.replace("$ ", "\0").replace("$:", ":"))
        if match:
            output, kind, inputs = match.groups()
            yield output.replace("\0", " "), kind, [i.replace("\0", " ") for i in inputs.split()]


def symbol_table(files, dynamic=False):
    """For each file: the global symbols it defines and those it needs."""
    defined, needed = defaultdict(set), defaultdict(set)
    command = ["nm", "-P", "-A"] + (["-D"] if dynamic else []) + [str(f) for f in files]
    listing = subprocess.run(command, capture_output=True, text=True, errors="replace").stdout
    for line in listing.splitlines():
        owner, _, rest = line.partition(": ")
        fields = rest.split()
        if len(fields) < 2:
            continue
        name, kind = fields[0], fields[1]
        if kind == "U":
            needed[owner].add(name)
        elif kind.isupper() or kind in "uvw":
            defined[owner].add(name)
    return defined, needed


class TestLinks:
    def __init__(self, build):
        self.build = Path(build)
        tests = json.loads(subprocess.run(["ctest", "--show-only=json-v1"], cwd=self.build, capture_output=True,
                                          text=True, check=True).stdout)["tests"]
        self.test_programs = {t["name"]: Path(t["command"][0]).resolve() for t in tests if t.get("command")}

        objects_of, static_libraries_of = {}, {}
        library_objects = []
        for output, kind, inputs in ninja_edges(self.build):
            path = (self.build / output).resolve()
            objects_of[path] = [(self.build / i).resolve() for i in inputs if i.endswith(".o")]
            static_libraries_of[path] = [(self.build / i).resolve() for i in inputs if i.endswith(".a")]
            if kind == "SHARED_LIBRARY":
                library_objects += objects_of[path]
        self.objects_of, self.static_libraries_of = objects_of, static_libraries_of

        defined, needed = symbol_table(library_objects)
        self.library_needs = {Path(o): needed.get(o, set()) for o in map(str, library_objects)}
        self.definer = {}
        for obj in library_objects:
            for name in defined.get(str(obj), ()):
                self.definer.setdefault(name, obj)

        programs = [p for p in objects_of if p.is_file() and p.suffix not in (".so", ".a")]
        _, program_needs = symbol_table(programs, dynamic=True)
        self.reach = {p: self._closure(p, program_needs.get(str(p), set())) for p in programs}
        # A test program that holds another program's path starts it.
        for program in programs:
            content = program.read_bytes()
            for other in programs:
                if other != program and str(other).encode() in content:
                    self.reach[program] |= self.reach[other]

        self.sources_of = self._dependencies()

    def _closure(self, program, needs):
        reached = set(self.objects_of.get(program, []))
        for static_library in self.static_libraries_of.get(program, []):
            reached |= set(self.objects_of.get(static_library, []))
        waiting = list(needs)
        seen = set()
        while waiting:
            name = waiting.pop()
            if name in seen:
                continue
            seen.add(name)
            obj = self.definer.get(name)
            if obj is not None and obj not in reached:
                reached.add(obj)
                waiting.extend(self.library_needs.get(obj, ()))
        return reached

    def _dependencies(self):
        """Each object's source and header files, as Ninja recorded them."""
        listing = subprocess.run(["ninja", "-t", "deps"], cwd=self.build, capture_output=True, text=True,
                                 errors="replace").stdout
        sources = defaultdict(set)
        current = None
        for line in listing.splitlines():
            if line and not line[0].isspace():
                current = (self.build / line.split(":")[0]).resolve()
            elif line.strip() and current is not None:
                sources[Path(line.strip()).resolve()].add(current)
        return sources

    def objects_of_source(self, source):
        return self.sources_of.get(Path(source).resolve(), set())

    def tests_meeting(self, source):
        """The names of the tests that can meet a change to the source file, in ctest's order."""
        objects = self.objects_of_source(source)
        return [name for name, program in self.test_programs.items() if self.reach.get(program, set()) & objects]
