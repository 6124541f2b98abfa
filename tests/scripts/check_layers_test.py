#!/usr/bin/env python3
"""Cases of scripts/check-layers, each on a small tree made in a temporary folder.

The build check's cases configure and build the tree with CMake and Ninja."""

import concurrent.futures
import importlib.machinery
import importlib.util
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

CLANG = shutil.which("clang++-14") or shutil.which("clang++")
CHECKER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "check-layers")

TABLE = """\
# a small stack
base       base
low        low            uses base   tests-use top
mid        mid            uses low
side       side           uses base
top        top            uses mid side
gui        gui            uses top qt
"""

LIBRARIES = {
    "base": "kva_library(base SOURCES b.cpp)\n",
    "low": "kva_library(low\n  SOURCES l.cpp\n  DEPS base)\n",
    "mid": "kva_library(mid SOURCES m.cpp DEPS low)\n",
    "side": "kva_library(side SOURCES s.cpp DEPS base)\n",
    "top": "kva_library(top SOURCES t.cpp DEPS mid side)\n",
    "gui": "kva_library(gui SOURCES g.cpp DEPS top)\n",
}


# The build's top list, with a stand-in for the project's helpers: the checkout as
# every library's public include folder, as cmake/KVA.cmake gives it.
BUILD_FILES = {
    "CMakeLists.txt": """\
cmake_minimum_required(VERSION 3.25)
project(tiny CXX)
find_package(Qt5 REQUIRED COMPONENTS Core Widgets)
# As in the sanitizer builds, where clang names its ignore list before an object's source.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  add_compile_options(-fsanitize=address)
  add_link_options(-fsanitize=address)
endif()
function(kva_library target)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${target} STATIC ${A_SOURCES})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${A_DEPS})
endfunction()
function(kva_test target)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${target} STATIC ${A_SOURCES})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${target} PRIVATE ${A_DEPS})
endfunction()
foreach(dir base low mid side top gui tests/mid)
  add_subdirectory(${dir})
endforeach()
""",
    "base/b.cpp": '#include "base/b.h"\n',
    "low/l.cpp": '#include "low/l.h"\n',
    "mid/m.cpp": '#include "mid/m.h"\n',
    "side/s.cpp": '#include "side/s.h"\n',
    "gui/g.cpp": '#include <QtCore/qglobal.h>\n#include "top/t.h"\n',
    # A program that takes every library: the link lines show what the libraries link.
    "gui/CMakeLists.txt": "kva_library(gui SOURCES g.cpp DEPS top Qt5::Widgets)\n"
                          "add_executable(gui_app main.cpp)\ntarget_link_libraries(gui_app gui)\n",
    "gui/main.cpp": "int main() { return 0; }\n",
    # Not the bytes of base/b.h: g++ takes two such files for one under #pragma once.
    "top/t.h": "#pragma once\nstruct T {};\n",
    "tests/mid/CMakeLists.txt": "kva_test(mid_tests SOURCES mtest.cpp DEPS mid)\n",
}

# The ways up or sideways a maintainer tried: (probe, tree changed, what the source
# scan must say, what the build check must say); None where that check is not asked.
PROBES = [
    ("quoted include upward", {"files": {"low/l2.cpp": '#include <string>\n#include "mid/m.h"\n'}},
     ["low/l2.cpp:2: includes 'mid/m.h' of layer 'mid', which layer 'low' may not use"], None),
    ("include sideways", {"files": {"mid/m2.cpp": '#include "side/s.h"\n'}},
     ["mid/m2.cpp:1: includes 'side/s.h' of layer 'side'"], None),
    ("DEPS upward", {"lists": {"low": "kva_library(low\n  SOURCES l.cpp\n  DEPS base\n       mid)\n"}},
     ["low/CMakeLists.txt:4: low links 'mid' of layer 'mid', which layer 'low' may not use"], None),
    ("target_link_libraries upward",
     {"lists": {"side": "kva_library(side SOURCES s.cpp)\ntarget_link_libraries(side PUBLIC low)\n"}},
     ["side/CMakeLists.txt:2: side links 'low' of layer 'low'"], None),
    ("Qt class header below the GUI", {"files": {"mid/w.cpp": "#include <QWidget>\n"}},
     ["mid/w.cpp:1: includes Qt header <QWidget>, but layer 'mid' is below the GUI"], None),
    ("test above its tests-use", {"files": {"tests/mid/m2test.cpp": '#include "top/t.h"\n'}},
     ["tests/mid/m2test.cpp:1: includes 'top/t.h' of layer 'top'"], None),
    ("include upward in angle brackets", {"files": {"low/l.cpp": '#include "low/l.h"\n#include <mid/m.h>\n'}},
     ["low/l.cpp:2: includes 'mid/m.h' of layer 'mid', which layer 'low' may not use"],
     ["low/l.cpp:2: includes 'mid/m.h' of layer 'mid', which layer 'low' may not use (it may use: base, low)"]),
    # Compiled only where a Qt layer includes the header, with Qt's folders.
    ("lower-case Qt header below the GUI",
     {"files": {"side/sq.h": "#pragma once\n#include <qwidget.h>\n", "gui/g.cpp": '#include "side/sq.h"\n'}},
     ["side/sq.h:2: includes Qt header <qwidget.h>, but layer 'side' is below the GUI"],
     ["side/sq.h:2: includes Qt header <QtWidgets/qwidget.h>, but layer 'side' is below the GUI"]),
    ("Qt library below the GUI", {"lists": {"mid": "kva_library(mid SOURCES m.cpp DEPS low Qt5::Widgets)\n"}},
     ["mid/CMakeLists.txt:1: mid links Qt library 'Qt5::Widgets', but layer 'mid' is below the GUI"],
     ["mid/CMakeLists.txt:1: mid compiles with Qt's folder /", ", but layer 'mid' is below the GUI"]),
    ("link through a variable", {"lists": {"side": "set(up mid)\nkva_library(side SOURCES s.cpp DEPS base ${up})\n"}},
     None, ["side/CMakeLists.txt:2: side links 'mid' of layer 'mid', which layer 'side' may not use"
            " (it may use: base, side)"]),
    ("link_libraries()", {"lists": {"side": "link_libraries(low)\nkva_library(side SOURCES s.cpp DEPS base)\n"}},
     None, ["side/CMakeLists.txt:2: side links 'low' of layer 'low'"]),  # CMake names the library's own line
    ("$<TARGET_NAME:...>", {"lists": {"side": "kva_library(side SOURCES s.cpp DEPS base $<TARGET_NAME:mid>)\n"}},
     None, ["side/CMakeLists.txt:1: side links 'mid' of layer 'mid'"]),
    ("a file in no layer compiled into a lower library",
     {"lists": {"low": "kva_library(low SOURCES l.cpp ../client/x.cpp DEPS base)\n"},
      "files": {"client/x.cpp": '#include "top/t.h"\n'}},
     ["client/x.cpp: in no layer of cmake/layers.txt"],
     ["client/x.cpp:1 (low): includes 'top/t.h' of layer 'top', which layer 'low' may not use"
      " (it may use: base, low)"]),
    ("test support relaying a suite upward",
     {"files": {"tests/support/helper.h": '#pragma once\n#include "top/t.h"\n'}},
     ["tests/mid/mtest.cpp:2: includes, through 'tests/support/helper.h:2', 'top/t.h' of layer 'top', which layer"
      " 'mid' may not use"],
     ["tests/support/helper.h:2 (mid_tests): includes 'top/t.h' of layer 'top', which layer 'mid' may not use"]),
    ("a link in a layer's folder into another",
     {"files": {"low/l.cpp": '#include "low/l.h"\n#include "low/up.h"\n'}, "links": {"low/up.h": "../mid/m.h"}},
     ["low/up.h: a link to 'mid/m.h' of layer 'mid', which layer 'low' may not use",
      "low/l.cpp:2: includes 'low/up.h' of layer 'mid', which layer 'low' may not use"],
     ["low/l.cpp:2: includes 'mid/m.h' of layer 'mid', which layer 'low' may not use"]),
    ("Qt linked by name below the GUI", {"lists": {"mid": "kva_library(mid SOURCES m.cpp DEPS low Qt5Core)\n"}},
     ["mid/CMakeLists.txt:1: mid links Qt library 'Qt5Core', but layer 'mid' is below the GUI"],
     ["mid/CMakeLists.txt:1: links -lQt5Core, but layer 'mid' is below the GUI"]),
    ("a call upward through an extern declaration",
     {"files": {"low/l.cpp": '#include "low/l.h"\nint mid_value();\nint low_value() { return mid_value(); }\n',
                "mid/m.cpp": '#include "mid/m.h"\nint mid_value() { return 1; }\n'}},
     None, ["low/l.cpp (low): takes '_Z9mid_valuev' from mid, of layer 'mid', which layer 'low' may not use"]),
    # Its symbols both ways are that link's: one fault, not one for each symbol or library.
    ("an upward link closing a cycle",
     {"lists": {"low": "kva_library(low SOURCES l.cpp DEPS base mid)\n"},
      "files": {"low/l.cpp": '#include "low/l.h"\nint mid_value();\nint low_value() { return mid_value(); }\n',
                "mid/m.cpp": '#include "mid/m.h"\nint mid_value() { return 1; }\nint low_value();\n'
                             'int twice() { return 2 * low_value(); }\n'}},
     ["low/CMakeLists.txt:1: low links 'mid' of layer 'mid'", "check-layers: 1 fault against"],
     ["low/CMakeLists.txt:1: low links 'mid' of layer 'mid'", "the link closes a cycle of low, mid",
      "check-layers: 1 fault against"]),
    # Every library above the lowest of a cycle links all of it: still that one link, at its line,
    # however it is named.
    ("an upward link past a stack closing a cycle",
     {"lists": {"low": "kva_library(low\n  SOURCES l.cpp\n  DEPS base)\ntarget_link_libraries(low PRIVATE gui)\n"}},
     ["low/CMakeLists.txt:4: low links 'gui' of layer 'gui'", "check-layers: 1 fault against"],
     ["low/CMakeLists.txt:4: low links 'gui' of layer 'gui', which layer 'low' may not use (it may use: base, low);"
      " the link closes a cycle of low, mid, top, gui", "check-layers: 1 fault against"]),
    ("a cycle closed through a variable",
     {"lists": {"low": "kva_library(low SOURCES l.cpp DEPS base)\nset(up gui)\n"
                       "target_link_libraries(low PRIVATE ${up})\n"}},
     ["low/CMakeLists.txt:3: low links 'gui' of layer 'gui'", "check-layers: 1 fault against"],
     ["low/CMakeLists.txt:3: low links 'gui' of layer 'gui'", "check-layers: 1 fault against"]),
    ("a cycle closed through a generator expression",
     {"lists": {"low": "kva_library(low SOURCES l.cpp DEPS base)\n"
                       "target_link_libraries(low PRIVATE $<$<BOOL:1>:$<TARGET_NAME:gui>>)\n"}},
     ["low/CMakeLists.txt:2: low links 'gui' of layer 'gui'", "check-layers: 1 fault against"],
     ["low/CMakeLists.txt:2: low links 'gui' of layer 'gui'", "check-layers: 1 fault against"]),
    # Another layer's header copied into the build tree and put on a lower library's include path.
    ("a header copied into the build tree",
     {"lists": {"low": "configure_file(${PROJECT_SOURCE_DIR}/mid/m.h ${CMAKE_BINARY_DIR}/gen/m.h COPYONLY)\n"
                       "kva_library(low SOURCES l.cpp DEPS base)\n"
                       "target_include_directories(low PRIVATE ${CMAKE_BINARY_DIR}/gen)\n"},
      "files": {"low/l.cpp": '#include "low/l.h"\n#include "m.h"\n'}},
     ["low/CMakeLists.txt:1: copies into the build tree 'mid/m.h' of layer 'mid', which layer 'low' may not use"],
     ["low/CMakeLists.txt:3: low compiles with the build tree's folder 'gen', which neither CMake nor AUTOMOC makes",
      "low/l.cpp (low): compiled with 'gen/m.h' of the build tree, a copy of 'mid/m.h' of layer 'mid', which layer"
      " 'low' may not use"]),
    ("a header made in the build tree from another layer's",
     {"lists": {"low": "configure_file(../mid/m.h gen/m.h)\nkva_library(low SOURCES l.cpp DEPS base)\n"
                       "target_include_directories(low PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/gen)\n"},
      "files": {"low/l.cpp": '#include "low/l.h"\n#include "m.h"\n',
                "mid/m.h": '#pragma once\n#include "low/l.h"\n#define MADE "@CMAKE_CURRENT_SOURCE_DIR@"\n'}},
     ["low/CMakeLists.txt:1: copies into the build tree 'mid/m.h' of layer 'mid'"],
     ["low/CMakeLists.txt:3: low compiles with the build tree's folder 'low/gen', which neither CMake nor AUTOMOC"]),
]


def load_checker():
    loader = importlib.machinery.SourceFileLoader("check_layers", CHECKER)
    module = importlib.util.module_from_spec(importlib.util.spec_from_loader(loader.name, loader))
    loader.exec_module(module)
    return module


def make_tree(root, table=TABLE, files=None, lists=None, links=None):
    os.makedirs(os.path.join(root, "cmake"))
    with open(os.path.join(root, "cmake", "layers.txt"), "w") as f:
        f.write(table)
    for folder, text in dict(LIBRARIES, **(lists or {})).items():
        os.makedirs(os.path.join(root, folder), exist_ok=True)
        with open(os.path.join(root, folder, "CMakeLists.txt"), "w") as f:
            f.write(text)
    sources = {
        "base/b.h": "#pragma once\n",
        "low/l.h": '#pragma once\n#include "base/b.h"\n',
        "mid/m.h": '#pragma once\n#include "low/l.h"\n#include "base/b.h"\n',
        "side/s.h": '#pragma once\n#include <vector>\n',
        "top/t.cpp": '#include "mid/m.h"\n#include "side/s.h"\n#include "t.h"\n',
        "top/t.h": "#pragma once\n",
        "gui/g.cpp": '#include <QWidget>\n#include "top/t.h"\n',
        "tests/mid/mtest.cpp": '#include "mid/m.h"\n#include "support/helper.h"\n',
        "tests/support/helper.h": '#pragma once\n#include "low/l.h"\n',
    }
    sources.update(files or {})
    for path, text in sources.items():
        os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
        with open(os.path.join(root, path), "w") as f:
            f.write(text)
    for path, to in (links or {}).items():
        os.symlink(to, os.path.join(root, path))


def run(root, build=None):
    done = subprocess.run([sys.executable, CHECKER, "--root", root] + (["--build", build] if build else []),
                          capture_output=True, text=True)
    return done.returncode, done.stdout + done.stderr


def build_tree(root, files=None, lists=None, links=None):
    """Makes, configures and builds the tree; the build check's (exit code, output)."""
    files = dict(BUILD_FILES, **(files or {}))
    make_tree(root, files=files, lists=lists, links=links)
    build = os.path.join(root, "build")
    query = os.path.join(build, ".cmake", "api", "v1", "query")
    os.makedirs(query)
    open(os.path.join(query, "codemodel-v2"), "w").close()
    configure = ["cmake", "-G", "Ninja", "-S", root, "-B", build]
    if CLANG:
        configure.append("-DCMAKE_CXX_COMPILER=" + CLANG)
    for step in (configure, ["ninja", "-C", build, "-j2"]):
        done = subprocess.run(step, capture_output=True, text=True)
        if done.returncode != 0:
            return done.returncode, "%s failed:\n%s%s" % (step[0], done.stdout, done.stderr)
    return run(root, build)


def build_all(trees):
    """build_tree on each tree, side by side: most of a build is CMake finding its compiler."""
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        def one(tree):
            with tempfile.TemporaryDirectory() as root:
                return build_tree(root, **tree)
        return list(pool.map(one, trees))


class CheckLayersTest(unittest.TestCase):
    def check(self, expect_faults, **tree):
        with tempfile.TemporaryDirectory() as root:
            make_tree(root, **tree)
            code, out = run(root)
        self.assertEqual(code, 1 if expect_faults else 0, out)
        for fault in expect_faults:
            self.assertIn(fault, out)
        return out

    def test_a_tree_that_follows_the_table_passes(self):
        self.check([])

    def test_faults_name_the_file_and_line(self):
        # Table of (files or lists changed, text each fault must hold).
        cases = [
            ({"files": {"side/s2.cpp": '\n\n#include "../low/l.h"\n'}},
             ["side/s2.cpp:3: includes '../low/l.h' of layer 'low'"]),
            ({"files": {"mid/w.cpp": "#include <QtWidgets/QLabel>\n"}},
             ["mid/w.cpp:1: includes Qt header <QtWidgets/QLabel>"]),
            ({"files": {"tests/low/ltest.cpp": '#include "top/t.h"\n#include "gui/g.h"\n', "gui/g.h": ""}},
             ["tests/low/ltest.cpp:2: includes 'gui/g.h' of layer 'gui'"]),
            ({"files": {"mid/m3.cpp": '#include "support/helper.h"\n'}},
             []),  # "support/helper.h" names no file from mid/: not a project include
            ({"files": {"mid/m4.cpp": '#include "tests/support/helper.h"\n'}},
             ["mid/m4.cpp:1: includes test support 'tests/support/helper.h'"]),
            ({"files": {"tests/side/s3test.cpp": '#include "mid/mtest.h"\n', "tests/mid/mtest.h": "#pragma once\n"}},
             ["tests/side/s3test.cpp:1: includes 'mid/mtest.h' of layer 'mid'"]),
            ({"lists": {"tests/mid": "kva_test(mid_tests SOURCES mtest.cpp DEPS mid top)\n"}},
             ["tests/mid/CMakeLists.txt:1: mid_tests links 'top' of layer 'top'"]),
            ({"lists": {"tests/low": "kva_test(low_tests SOURCES ltest.cpp DEPS low top)\n"}},
             []),
        ]
        for tree, faults in cases:
            with self.subTest(tree=tree):
                self.check(faults if faults else [], **tree)

    def test_files_outside_the_layers(self):
        # Table of (tree changed, text each fault must hold); a file in no layer answers for what it relays.
        cases = [
            ({"files": {"platform/p.cpp": ""}}, ["platform/p.cpp: in no layer of cmake/layers.txt"]),
            ({"files": {"n.cpp": "", "newdir/n.h": ""}}, ["n.cpp: in no layer", "newdir/n.h: in no layer"]),
            ({"files": {"tests/newsuite/t.cpp": ""}}, ["tests/newsuite/t.cpp: in no layer"]),
            ({"files": {"bench/b.cpp": '#include "gui/g.h"\n', "gui/g.h": "",
                        "tests/fuzz/f.cpp": '#include "top/t.h"\n',
                        "out/CMakeCache.txt": "", "out/gen/moc_x.cpp": '#include "gui/g.h"\n'}},
             []),  # benchmarks, fuzz targets and a build tree
            ({"files": {"tests/support/helper.h": '#include "support/inner.h"\n',
                        "tests/support/inner.h": '#include <QWidget>\n#include "side/s.h"\n'}},
             ["tests/mid/mtest.cpp:2: includes, through 'tests/support/inner.h:2', 'side/s.h' of layer 'side'"]),
            ({"files": {"bench/q.h": "#include <QLabel>\n", "low/l2.cpp": '#include "bench/q.h"\n'}},
             ["low/l2.cpp:1: includes, through 'bench/q.h:1', Qt header <QLabel>, but layer 'low' is below the GUI"]),
            ({"files": {"low/l3.cpp": '#include "low/m/m.h"\n'}, "links": {"low/m": "../mid"}},
             ["low/m: a link to 'mid' of layer 'mid'", "low/l3.cpp:1: includes 'low/m/m.h' of layer 'mid'"]),
            ({"links": {"mid/lo.h": "../low/l.h", "low/outside.h": "/dev/null"}}, []),
        ]
        for tree, faults in cases:
            with self.subTest(tree=tree):
                self.check(faults, **tree)

    def test_libraries_linked_by_name(self):
        cases = [(dep, "side links Qt library '%s', but layer 'side' is below the GUI" % dep)
                 for dep in ("Qt5Core", "-lQt5Widgets", "/usr/lib/x86_64-linux-gnu/libQt5Core.so.5.15",
                             "${Qt5Core_LIBRARIES}")]
        cases += [(dep, "side links '%s' of layer 'mid'" % dep)
                  for dep in ("-lmid", "${CMAKE_BINARY_DIR}/mid/libmid.a")]
        for dep, fault in cases:
            with self.subTest(dep=dep):
                self.check([fault], lists={"side": "kva_library(side SOURCES s.cpp DEPS base %s)\n" % dep})
        self.check([], lists={"gui": "kva_library(gui SOURCES g.cpp DEPS top Qt5Core -lQt5Gui)\n"})

    def test_symbols_taken_from_other_libraries(self):
        checker = load_checker()
        nm = {
            "low": "liblow.a[l.cpp.o]:\n_Z3lowv T 0 10\n_Z3midv U\n_Z4mid2v U\n_Z4sidev U\n_Z6inlinev U\n"
                   "_Z5basev U\n_Z4selfv U\n_Z4dualv U\n_Z7supportv U\n_Z6nowherev U\n"
                   "liblow.a[l2.cpp.o]:\n_Z4selfv T 0 4\n",
            "mid": "libmid.a[m.cpp.o]:\n_Z3midv T 0 4\n_Z4mid2v T 4 4\n_Z6inlinev W 0 4\n_Z5basev U\n",
            "side": "libside.a[s.cpp.o]:\n_Z4sidev T 0 4\n_Z4dualv T 4 4\n",
            "base": "libbase.a[b.cpp.o]:\n_Z5basev T 0 4\n_Z4dualv T 4 4\n",
            "support": "libsupport.a[x.cpp.o]:\n_Z7supportv T 0 4\n_Z3lowv U\n",
        }
        symbols = {key: checker.read_symbols(text) for key, text in nm.items()}
        layers = {key: (key, False) for key in ("low", "mid", "side", "base")}
        names = {key: (key, {key[0] + ".cpp.o": "%s/%s.cpp" % (key, key[0])}) for key in nm}
        with tempfile.TemporaryDirectory() as root:
            make_tree(root)
            table = checker.LayerTable(os.path.join(root, "cmake", "layers.txt"))
        # A weak definition (an inline function), one in a library it may use or in no layer, one in
        # the archive itself, and none at all are not faults; each library taken from is one fault.
        self.assertEqual(checker.judge_symbols(table, symbols, layers, names), [
            "low/l.cpp (low): takes '_Z3midv' (and 1 more) from mid, of layer 'mid', which layer 'low'"
            " may not use (it may use: base, low)",
            "low/l.cpp (low): takes '_Z4sidev' from side, of layer 'side', which layer 'low' may not use"
            " (it may use: base, low)"])
        # A pair already reported as an upward link is that link's.
        self.assertEqual(len(checker.judge_symbols(table, symbols, layers, names, skip={("low", "mid")})), 1)

    def test_every_probe_fails_the_source_scan_or_the_build_check(self):
        for probe, tree, faults, _ in PROBES:
            if faults is not None:
                with self.subTest(probe=probe):
                    self.check(faults, **tree)

    def test_the_table_itself_is_checked(self):
        cases = [
            (TABLE + "loop       loop           uses later\nlater      later          uses loop\n",
             ["layer 'loop' uses 'later', which is not a layer above this line"]),
            (TABLE + "again      low\n", ["folder 'low' is in two layers"]),
            (TABLE + "mid        other\n", ["layer 'mid' is named twice"]),
        ]
        for table, faults in cases:
            with self.subTest(table=table.splitlines()[-1]):
                self.check(faults, table=table)


@unittest.skipUnless(shutil.which("cmake") and shutil.which("ninja"), "needs CMake and Ninja")
class BuildCheckTest(unittest.TestCase):
    def test_probes_fail_the_build_check_and_a_clean_tree_passes(self):
        rows = [("clean tree", {}, [])] + [(probe, tree, faults) for probe, tree, _, faults in PROBES if faults]
        # Compiled with a header no include line names: only the deps log shows it.
        rows.append(("forced include", {"lists": {"low": "kva_library(low SOURCES l.cpp DEPS base)\n"
                                                          "target_compile_options(low PRIVATE -include mid/m.h)\n"}},
                     ["low/l.cpp (low): compiled with 'mid/m.h' of layer 'mid', which layer 'low' may not use"]))
        rows.append(("another layer's source compiled in",
                     {"lists": {"low": "kva_library(low SOURCES l.cpp ../mid/m.cpp DEPS base)\n"}},
                     ["mid/m.cpp (low): compiled with 'mid/m.cpp' of layer 'mid', which layer 'low' may not use"]))
        for (probe, _, faults), (code, out) in zip(rows, build_all([tree for _, tree, _ in rows])):
            with self.subTest(probe=probe):
                self.assertEqual(code, 1 if faults else 0, out)
                for fault in faults:
                    self.assertIn(fault, out)


if __name__ == "__main__":
    unittest.main()
