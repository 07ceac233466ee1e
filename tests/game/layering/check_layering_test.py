#!/usr/bin/env python3
"""The include check that guards the layering of game/, run on small trees: what it must refuse
(an include upward, sideways, or to the top of game/; a layering that lists a subsystem above
itself) and what it must let through."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECK = sys.argv.pop(1) if len(sys.argv) > 1 else None
LAYERS = "state: \nui: state\nlevel: state ui\n"


class IncludeCheck(unittest.TestCase):
    def run_check(self, files, layers=LAYERS):
        with tempfile.TemporaryDirectory() as tmp:
            root = pathlib.Path(tmp)
            for path, text in files.items():
                (root / "game" / path).parent.mkdir(parents=True, exist_ok=True)
                (root / "game" / path).write_text(text)
            (root / "layers.txt").write_text(layers)
            done = subprocess.run([sys.executable, CHECK, str(root / "layers.txt"), str(root / "game")],
                                  capture_output=True, text=True)
            return done.returncode, done.stderr

    def test_downward_and_own_includes_pass(self):
        code, err = self.run_check({
            "state/Keys.h": "#pragma once\n",
            "ui/Text.h": '#include "game/state/Keys.h"\n#include <vector>\n#include "engine/core/Log.h"\n',
            "level/flow/Pause.cpp": '#include "game/level/Run.h"\n#include "game/ui/Text.h"\n#include "Run.h"\n',
            "level/Run.h": '#include "../state/Keys.h"\n',
            "Register.cpp": '#include "game/level/Run.h"\n',
        })
        self.assertEqual((code, err), (0, ""))

    def test_refused_includes_name_the_file_line_and_include(self):
        cases = [
            ("upward", {"ui/Text.cpp": '// x\n#include "game/level/Run.h"\n', "level/Run.h": ""},
             'game/ui/Text.cpp:2: includes "game/level/Run.h"'),
            ("upward by a relative path", {"state/Keys.cpp": '#include "../ui/Text.h"\n', "ui/Text.h": ""},
             'game/state/Keys.cpp:1: includes "../ui/Text.h"'),
            ("in angle brackets", {"state/Keys.cpp": "#include <game/ui/Text.h>\n"},
             'game/state/Keys.cpp:1: includes "game/ui/Text.h"'),
            ("the top of game/", {"ui/Text.cpp": '#include "game/Register.h"\n'},
             'game/ui/Text.cpp:1: includes "game/Register.h"'),
        ]
        for what, files, message in cases:
            with self.subTest(what):
                code, err = self.run_check(files)
                self.assertEqual(code, 1)
                self.assertIn(message, err)

    def test_a_folder_outside_the_layering_is_refused(self):
        code, err = self.run_check({"extras/Thing.cpp": "int x;\n"})
        self.assertEqual(code, 1)
        self.assertIn("game/extras/Thing.cpp: folder extras is not a declared subsystem", err)

    def test_a_layering_with_a_cycle_is_refused(self):
        code, err = self.run_check({"state/Keys.h": ""}, layers="state: ui\nui: state\n")
        self.assertNotEqual(code, 0)
        self.assertIn("state lists ui, which is not declared above it", err)


if __name__ == "__main__":
    unittest.main()
