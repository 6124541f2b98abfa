#!/usr/bin/env python3
"""Cases of scripts/check-layers, each on a small tree made in a temporary folder.

The build check's cases configure and build the tree with CMake and Ninja."""

import concurrent.futures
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
    "gui/CMakeLists.txt": "kva_library(gui SOURCES g.cpp DEPS top Qt5::Widgets)\n",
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
]


def make_tree(root, table=TABLE, files=None, lists=None):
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
        "tests/support/helper.h": '#include "top/t.h"\n',
    }
    sources.update(files or {})
    for path, text in sources.items():
        os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
        with open(os.path.join(root, path), "w") as f:
            f.write(text)


def run(root, build=None):
    done = subprocess.run([sys.executable, CHECKER, "--root", root] + (["--build", build] if build else []),
                          capture_output=True, text=True)
    return done.returncode, done.stdout + done.stderr


def build_tree(root, files=None, lists=None):
    """Makes, configures and builds the tree; the build check's (exit code, output)."""
    files = dict(BUILD_FILES, **(files or {}))
    make_tree(root, files=files, lists=lists)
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
