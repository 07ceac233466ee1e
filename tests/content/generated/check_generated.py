#!/usr/bin/env python3
"""Runs every content generator on a copy of the tree and fails when its output differs from the
committed files: an edit to a generator, or to what it reads (the level base, the prefabs), that
was not followed by running it leaves the game playing stale content."""
import filecmp
import pathlib
import shutil
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parents[3]
GENERATORS = ["make_home_art.py", "make_home.py", "make_levels.py"]


def differences(left, right, here=""):
    cmp = filecmp.dircmp(left, right)
    out = [f"{here}{n}: only in the committed tree" for n in cmp.left_only]
    out += [f"{here}{n}: made by a generator but not committed" for n in cmp.right_only]
    _, mismatch, errors = filecmp.cmpfiles(left, right, cmp.common_files, shallow=False)
    out += [f"{here}{n}: differs from what the generators make" for n in mismatch + errors]
    for sub in cmp.common_dirs:
        out += differences(pathlib.Path(left) / sub, pathlib.Path(right) / sub, f"{here}{sub}/")
    return out


def main():
    with tempfile.TemporaryDirectory() as tmp:
        copy = pathlib.Path(tmp)
        shutil.copytree(ROOT / "scripts", copy / "scripts")
        shutil.copytree(ROOT / "content", copy / "content")
        for g in GENERATORS:
            run = subprocess.run([sys.executable, str(copy / "scripts" / g)], cwd=copy, capture_output=True, text=True)
            if run.returncode != 0:
                print(f"{g} failed ({run.returncode}):\n{run.stdout}{run.stderr}")
                return 1
        found = differences(ROOT / "content", copy / "content", "content/")
        for line in found:
            print(line)
        if found:
            print("run " + ", ".join("scripts/" + g for g in GENERATORS) + " and commit what they write")
        return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
