#!/usr/bin/env python3
"""Checks the include and link layering of the tree.

Platform/ is the ground floor: its stand-ins for outside libraries include
nothing of the system's own folders and link none of the system's libraries.
Above it, a file includes project headers only of its own target or of a
library its target links, directly or through the libraries those link.

Test code is shared only through TestSupport/: a file of a library's tests/
folder is compiled and included only by that library's own targets, and no
library outside TestSupport/ and the tests/ folders links a TestSupport
library.

The targets, their sources and their links come from the graph that
cmake/OrvaneIncludeCheck.cmake writes at configure time; a header belongs to
the target that compiles its source of the same name beside it, otherwise to
the targets whose sources or public include folder are nearest above it.
Headers outside the source tree (system headers, generated export headers)
are not looked at.

    scripts/check_includes.py --source . --graph build/include-check/targets.txt
"""

import argparse
import os
import re
import sys
from collections import defaultdict

SYSTEM_FOLDERS = ("App", "Xyl", "PhotoUtil", "Proc", "Utils", "Applications", "PlatformModules")
PLATFORM_FOLDER = "Platform"
TEST_SUPPORT_FOLDER = "TestSupport"
TESTS = "tests"
LIBRARY_TYPES = {"STATIC_LIBRARY", "SHARED_LIBRARY", "MODULE_LIBRARY", "OBJECT_LIBRARY", "INTERFACE_LIBRARY"}
CODE_EXTENSIONS = (".h", ".hpp", ".hh", ".inl", ".c", ".cc", ".cpp", ".cxx")
SOURCE_EXTENSIONS = (".c", ".cc", ".cpp", ".cxx")
INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*([<"])([^>"\n]+)[>"]', re.MULTILINE)
# A target_link_libraries() call from another folder brackets its items with
# "::@(folder id)" ... "::@".
LINK_MARKER = re.compile(r"^::@")
WRAPPER = re.compile(r"^\$<(?:LINK_ONLY|BUILD_INTERFACE):(.*)>$")


class Graph:
    """The targets as configured: type, folder, sources, links, include folders."""

    def __init__(self, path, source_root, build_roots):
        self.root = source_root
        self.build_roots = build_roots
        self.type = {}
        self.folder = {}
        self.sources = defaultdict(set)
        self.links = defaultdict(list)
        self.interface_links = defaultdict(list)
        self.include_dirs = defaultdict(list)
        self.interface_include_dirs = defaultdict(list)
        with open(path, encoding="utf-8") as graph:
            rows = [line.rstrip("\n").split("\t", 2) for line in graph if line.strip()]
        for target, key, value in rows:
            items = [item for item in (unwrap(i) for i in value.split(";")) if item]
            if key == "TYPE":
                self.type[target] = value
            elif key == "SOURCE_DIR":
                self.folder[target] = os.path.normpath(value)
            elif key == "SOURCES":
                base = self.folder[target]
                for item in items:
                    path = os.path.normpath(os.path.join(base, item))
                    if self.in_tree(path):
                        self.sources[target].add(path)
            elif key == "LINK_LIBRARIES":
                self.links[target] = items
            elif key == "INTERFACE_LINK_LIBRARIES":
                self.interface_links[target] = items
            elif key == "INCLUDE_DIRECTORIES":
                self.include_dirs[target] = [os.path.normpath(i) for i in items]
            elif key == "INTERFACE_INCLUDE_DIRECTORIES":
                self.interface_include_dirs[target] = [os.path.normpath(i) for i in items]
        self._closure = {}

    def in_tree(self, path):
        if not path.startswith(self.root + os.sep):
            return False
        return not any(path == b or path.startswith(b + os.sep) for b in self.build_roots)

    def is_library(self, target):
        return self.type.get(target) in LIBRARY_TYPES

    def sees(self, target, library):
        """Whether `target` may include headers of `library`: its own, or one it
        links. A module is loaded by name and never linked: only the targets of
        its own folder (its tests) see its headers."""
        if target == library or library in self.closure(target):
            return True
        if self.type.get(library) == "MODULE_LIBRARY":
            home = self.folder[library]
            folder = self.folder.get(target, "")
            return folder == home or folder.startswith(home + os.sep)
        return False

    def closure(self, target):
        """Every project target that `target` links, directly or through the
        link interfaces of what it links."""
        if target not in self._closure:
            seen = set()
            # An interface library links through its interface alone.
            direct = self.interface_links if self.type[target] == "INTERFACE_LIBRARY" else self.links
            stack = [t for t in direct[target] if t in self.type]
            while stack:
                linked = stack.pop()
                if linked in seen:
                    continue
                seen.add(linked)
                stack.extend(t for t in self.interface_links[linked] if t in self.type)
            self._closure[target] = seen
        return self._closure[target]


def unwrap(item):
    item = item.strip()
    if LINK_MARKER.match(item) or item.startswith("$<INSTALL_INTERFACE:"):
        return ""
    while True:
        match = WRAPPER.match(item)
        if not match:
            return item
        item = match.group(1)


class Owners:
    """Which targets a file of the tree belongs to."""

    def __init__(self, graph):
        self.graph = graph
        self.compiled_by = defaultdict(set)
        self.homes = defaultdict(set)
        for target, sources in graph.sources.items():
            for source in sources:
                self.compiled_by[source].add(target)
                self.homes[os.path.dirname(source)].add(target)
        for target, folders in graph.interface_include_dirs.items():
            for folder in folders:
                if folder != graph.root and graph.in_tree(folder) and graph.is_library(target):
                    self.homes[folder].add(target)

    def of(self, path):
        if path in self.compiled_by:
            return self.compiled_by[path]
        stem = os.path.splitext(path)[0]
        for extension in SOURCE_EXTENSIONS:
            if stem + extension in self.compiled_by:
                return self.compiled_by[stem + extension]
        folder = os.path.dirname(path)
        while folder.startswith(self.graph.root + os.sep):
            if folder in self.homes:
                return self.homes[folder]
            folder = os.path.dirname(folder)
        return set()


def tests_home(relative_path):
    """The folder whose tests/ folder holds the file (relative to the root), or
    None when the file lies in no tests/ folder."""
    parts = relative_path.split(os.sep)
    if TESTS not in parts[:-1]:
        return None
    return os.sep.join(parts[:parts.index(TESTS)])


def code_files(root, build_roots):
    for folder, subfolders, files in os.walk(root):
        subfolders[:] = sorted(
            s for s in subfolders
            if not s.startswith(".")
            and os.path.join(folder, s) not in build_roots
            and not os.path.exists(os.path.join(folder, s, "CMakeCache.txt")))
        for name in sorted(files):
            if name.endswith(CODE_EXTENSIONS):
                yield os.path.join(folder, name)


def includes(path):
    with open(path, encoding="utf-8", errors="replace") as source:
        text = source.read()
    for match in INCLUDE.finditer(text):
        yield text.count("\n", 0, match.start()) + 1, match.group(1), match.group(2).strip()


def resolve(graph, search, including, quote, name):
    candidates = ([os.path.dirname(including)] if quote == '"' else []) + search
    for folder in candidates:
        path = os.path.normpath(os.path.join(folder, name))
        if os.path.isfile(path):
            return path if graph.in_tree(path) else None
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--source", required=True, help="the source tree")
    parser.add_argument("--graph", required=True, help="the target graph written at configure time")
    args = parser.parse_args()

    root = os.path.realpath(args.source)
    graph_path = os.path.realpath(args.graph)
    if not os.path.isfile(graph_path):
        print("include check: no target graph %s (configure the build first)" % graph_path)
        return 2
    build_roots = {os.path.dirname(os.path.dirname(graph_path))}
    graph = Graph(graph_path, root, build_roots)
    owners = Owners(graph)

    # The folders a quoted or angled project include is looked up in, the
    # tree's root first as every target has it.
    search = [root]
    for folders in list(graph.include_dirs.values()) + list(graph.interface_include_dirs.values()):
        for folder in folders:
            if graph.in_tree(folder) and folder not in search:
                search.append(folder)

    def relative(path):
        return os.path.relpath(path, root)

    def top(path):
        return relative(path).split(os.sep, 1)[0]

    def shares_tests(target, home):
        """Whether `target` belongs to the library whose tests/ folder lies in
        `home`: its folder is that library's folder, above it or inside it."""
        folder = relative(graph.folder.get(target, root))
        if folder == ".":
            return False
        return folder == home or folder.startswith(home + os.sep) or home.startswith(folder + os.sep)

    problems = []
    for target in sorted(graph.sources):
        for source in sorted(s for s in graph.sources[target] if s.endswith(CODE_EXTENSIONS)):
            home = tests_home(relative(source))
            if home is not None and not shares_tests(target, home):
                problems.append("%s: %s compiles %s, a test source of another library (share it through %s/)"
                                % (relative(graph.folder[target]), target, relative(source), TEST_SUPPORT_FOLDER))
    files = set(code_files(root, build_roots))
    for sources in graph.sources.values():
        files.update(s for s in sources if s.endswith(CODE_EXTENSIONS) and os.path.isfile(s))

    for path in sorted(files):
        on_floor = top(path) == PLATFORM_FOLDER
        targets = owners.of(path)
        for line, quote, name in includes(path):
            where = "%s:%d" % (relative(path), line)
            included = resolve(graph, search, path, quote, name)
            if on_floor:
                first = name.replace("\\", "/").split("/", 1)[0]
                if first in SYSTEM_FOLDERS or (included and top(included) in SYSTEM_FOLDERS):
                    problems.append('%s: Platform/ includes "%s" of the system\'s own code' % (where, name))
                    continue
            if not included:
                continue
            home = tests_home(relative(included))
            if home is not None:
                for target in sorted(t for t in targets if not shares_tests(t, home)):
                    problems.append('%s: %s includes "%s", a test file of another library (share it through %s/)'
                                    % (where, target, name, TEST_SUPPORT_FOLDER))
            libraries = {t for t in owners.of(included) if graph.is_library(t)}
            if not libraries:
                continue
            for target in sorted(targets):
                if any(graph.sees(target, library) for library in libraries):
                    continue
                problems.append('%s: %s includes "%s" of %s, which it does not link'
                                % (where, target, name, " or ".join(sorted(libraries))))

    for target in sorted(graph.type):
        folder = graph.folder.get(target, "")
        if (not graph.is_library(target) or not graph.in_tree(folder) or top(folder) == TEST_SUPPORT_FOLDER
                or tests_home(relative(folder) + os.sep) is not None):
            continue
        support = sorted(t for t in graph.closure(target)
                         if graph.in_tree(graph.folder.get(t, "")) and top(graph.folder[t]) == TEST_SUPPORT_FOLDER)
        if support:
            problems.append("%s: %s links the test support %s" % (relative(folder), target, ", ".join(support)))

    for target in sorted(graph.type):
        folder = graph.folder.get(target, "")
        if not graph.in_tree(folder) or top(folder) != PLATFORM_FOLDER:
            continue
        system = sorted(t for t in graph.closure(target)
                        if graph.in_tree(graph.folder.get(t, "")) and top(graph.folder[t]) in SYSTEM_FOLDERS)
        if system:
            problems.append("%s: %s of Platform/ links the system's %s" % (relative(folder), target, ", ".join(system)))

    for problem in problems:
        print(problem)
    print("include check: %d files, %d targets, %d problems" % (len(files), len(graph.type), len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
