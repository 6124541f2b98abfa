#!/usr/bin/env python3
"""Cases of scripts/check-layers, each on a small tree made in a temporary folder."""

import os
import subprocess
import sys
import tempfile
import unittest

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


def run(root):
    done = subprocess.run([sys.executable, CHECKER, "--root", root], capture_output=True, text=True)
    return done.returncode, done.stdout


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
            ({"files": {"low/l2.cpp": '#include <string>\n#include "mid/m.h"\n'}},
             ["low/l2.cpp:2: includes 'mid/m.h' of layer 'mid', which layer 'low' may not use"]),
            ({"files": {"mid/m2.cpp": '#include "side/s.h"\n'}},
             ["mid/m2.cpp:1: includes 'side/s.h' of layer 'side'"]),
            ({"files": {"side/s2.cpp": '\n\n#include "../low/l.h"\n'}},
             ["side/s2.cpp:3: includes '../low/l.h' of layer 'low'"]),
            ({"files": {"mid/w.cpp": "#include <QtWidgets/QLabel>\n"}},
             ["mid/w.cpp:1: includes Qt header <QtWidgets/QLabel>"]),
            ({"files": {"tests/mid/m2test.cpp": '#include "top/t.h"\n'}},
             ["tests/mid/m2test.cpp:1: includes 'top/t.h' of layer 'top'"]),
            ({"files": {"tests/low/ltest.cpp": '#include "top/t.h"\n#include "gui/g.h"\n', "gui/g.h": ""}},
             ["tests/low/ltest.cpp:2: includes 'gui/g.h' of layer 'gui'"]),
            ({"files": {"mid/m3.cpp": '#include "support/helper.h"\n'}},
             []),  # "support/helper.h" names no file from mid/: not a project include
            ({"files": {"mid/m4.cpp": '#include "tests/support/helper.h"\n'}},
             ["mid/m4.cpp:1: includes test support 'tests/support/helper.h'"]),
            ({"files": {"tests/side/s3test.cpp": '#include "mid/mtest.h"\n', "tests/mid/mtest.h": "#pragma once\n"}},
             ["tests/side/s3test.cpp:1: includes 'mid/mtest.h' of layer 'mid'"]),
            ({"lists": {"low": "kva_library(low\n  SOURCES l.cpp\n  DEPS base\n       mid)\n"}},
             ["low/CMakeLists.txt:4: low links 'mid' of layer 'mid', which layer 'low' may not use"]),
            ({"lists": {"tests/mid": "kva_test(mid_tests SOURCES mtest.cpp DEPS mid top)\n"}},
             ["tests/mid/CMakeLists.txt:1: mid_tests links 'top' of layer 'top'"]),
            ({"lists": {"tests/low": "kva_test(low_tests SOURCES ltest.cpp DEPS low top)\n"}},
             []),
            ({"lists": {"side": "kva_library(side SOURCES s.cpp)\ntarget_link_libraries(side PUBLIC low)\n"}},
             ["side/CMakeLists.txt:2: side links 'low' of layer 'low'"]),
        ]
        for tree, faults in cases:
            with self.subTest(tree=tree):
                self.check(faults if faults else [], **tree)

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


if __name__ == "__main__":
    unittest.main()
