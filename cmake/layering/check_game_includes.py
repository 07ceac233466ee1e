#!/usr/bin/env python3
"""Fails when a file under game/ includes a subsystem its library does not list.

Usage: check_game_includes.py LAYERS GAME_DIR
LAYERS holds one line per subsystem, "folder: lower lower ...", lowest first (game/CMakeLists.txt
writes it). A subsystem is a first-level folder of GAME_DIR; files directly in GAME_DIR (the
registration of all subsystems) may include any of them.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^">]+)[">]')


def read_layers(path):
    layers = {}
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            if not line.strip():
                continue
            folder, sep, lowers = line.partition(":")
            folder = folder.strip()
            if not sep or not folder:
                raise SystemExit(f"{path}:{number}: expected \"folder: lower ...\", got {line.strip()!r}")
            for lower in lowers.split():
                if lower not in layers:
                    raise SystemExit(f"{path}:{number}: {folder} lists {lower}, which is not declared above it")
            layers[folder] = set(lowers.split())
    return layers


def subsystem_of(relative):
    """The first folder of a path relative to game/, or None for a file directly in game/."""
    parts = relative.split("/")
    return parts[0] if len(parts) > 1 else None


def included_path(include, including_dir, game_dir):
    """The included file relative to game/, or None when it lies outside game/."""
    if include.startswith("game/"):
        return include[len("game/"):]
    resolved = os.path.normpath(os.path.join(including_dir, include))
    if os.path.exists(resolved):
        relative = os.path.relpath(resolved, game_dir)
        if not relative.startswith(".."):
            return relative.replace(os.sep, "/")
    return None


def violations(layers, game_dir):
    found = []
    for dirpath, _, names in os.walk(game_dir):
        for name in sorted(names):
            if not name.endswith((".cpp", ".h")):
                continue
            path = os.path.join(dirpath, name)
            relative = os.path.relpath(path, game_dir).replace(os.sep, "/")
            owner = subsystem_of(relative)
            if owner is None:
                continue
            if owner not in layers:
                found.append(f"game/{relative}: folder {owner} is not a declared subsystem")
                continue
            with open(path, encoding="utf-8") as f:
                for number, line in enumerate(f, 1):
                    match = INCLUDE.match(line)
                    if not match:
                        continue
                    target = included_path(match.group(1), dirpath, game_dir)
                    if target is None:
                        continue
                    to = subsystem_of(target)
                    if to == owner or to in layers[owner]:
                        continue
                    allowed = " ".join(sorted(layers[owner])) or "nothing outside itself"
                    what = f"subsystem {to}" if to else "the top of game/"
                    found.append(f"game/{relative}:{number}: includes \"{match.group(1)}\" ({what}); "
                                 f"{owner} may include {allowed}")
    return found


def main():
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    problems = violations(read_layers(sys.argv[1]), sys.argv[2])
    for problem in problems:
        print(problem, file=sys.stderr)
    if problems:
        print(f"{len(problems)} include(s) against the layering of game/ (declared in game/CMakeLists.txt)",
              file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
