#!/usr/bin/env python3
"""Writes content/scenes/level_1.json ... level_50.json.

Every level scene includes the shared base (_level_base) and sets only what differs per night:
the night's number, its delays, its star thresholds and the title card's words, and for the
nights that have one, the wave script with its spawners and drop points. Run it again after
changing the tables below (or the level base's pool); the generated files are committed too.
"""
import json
import pathlib

SCENES = pathlib.Path(__file__).resolve().parent.parent / "content" / "scenes"
NIGHTS = 50
DAYS = ["monday", "tuesday", "wednesday", "thursday", "friday", "saturday", "sunday"]
DAY_TEXT = ["MONDAY", "TUESDAY", "WEDNESDAY", "THURSDAY", "FRIDAY", "SATURDAY", "SUNDAY"]
TOTAL_HEALTH = 3  # three Z symbols
PREFABS = SCENES.parent / "prefabs"

# ---- Week 1: wave scripts, spawners and drop points --------------------------------------------
# Spawners are children of "ghostPapa", which the wave script keeps active only while the run is
# in play, and start switched off. Positions are in world units (the screen is 10 high, about
# 17.8 wide); floaters enter from the top, "sp" spawners from the sides.

PACE = 1.4  # stretches every interval below: a calm first week


def spawner(name, x, y, kind="ghost_floater", interval=3.0, jitter=0.5, xr=1.0, yr=0.3, offset=0.0, kind2=None):
    fields = {"ghostType": kind, "spawnInterval": round(interval * PACE, 2), "iRandom": jitter, "xRange": xr, "yRange": yr}
    if offset:
        fields["offsetTime"] = offset
    if kind2:
        fields.update({"multipleGhost": True, "ghostType2": kind2})
    return {"name": name, "active": False, "position": [x, y],
            "components": [{"type": "scr_ghostSpawner", "fields": fields}]}


FLOAT, DANCE = "ghost_floater", "floater_dance"
# Per night: script class, totalEnemies, totalPowerUp, spawners. Totals stay within what the
# waves send (10, 12, 16 and 14 where the last wave stops by count).
WEEK1 = {
    0: ("lss1a_enemySetup", 10, 0, [
        spawner("spawner1", -4.0, 4.3, interval=3.5),
        spawner("spawner2", 4.0, 4.3, interval=3.5, offset=0.5),
    ]),
    1: ("lss2a_enemySetup", 12, 2, [
        spawner("spawner1", -5.0, 4.3, interval=3.2),
        spawner("spawner2", 5.0, 4.3, interval=3.2, offset=0.8),
        spawner("spawner3", 0.0, 4.4, interval=2.8, xr=0.8),
    ]),
    2: ("lss3a_enemySetup", 24, 2, [
        spawner("spawner1", -5.5, 4.3, interval=3.2),
        spawner("spawner2", 5.5, 4.3, interval=3.2, offset=0.8),
        spawner("spawner3", 0.0, 4.4, interval=2.8, xr=0.8, kind2=DANCE),
    ]),
    3: ("lss4a_enemySetup", 16, 2, [
        spawner("spawner1", -5.0, 4.3, interval=3.0),
        spawner("spawner2", 5.0, 4.3, interval=3.0, offset=0.6),
        spawner("spawner3", 0.0, 4.4, interval=2.6, xr=0.8, kind2=DANCE),
        spawner("spawner4", 0.0, 4.6, interval=3.0),  # counted, never switched on
    ]),
    4: ("lss5a_enemySetup", 14, 2, [
        spawner("spawner1", -6.0, 4.3, interval=3.4),
        spawner("spawner2", 6.0, 4.3, interval=3.4, offset=0.7),
        spawner("spawner3", 0.0, 4.4, interval=2.6, xr=0.8),
        spawner("spawner4", -2.5, 4.5, kind=DANCE, interval=3.6, offset=1.2),
        spawner("spawner5", 2.5, 4.5, kind=DANCE, interval=3.6, offset=0.4),
        spawner("spawner6", 0.0, 4.6, interval=4.0, xr=2.0, offset=1.6),
    ]),
    5: ("lss6a_enemySetup", 26, 2, [
        spawner("spawner1", -6.0, 4.3, interval=3.4),
        spawner("spawner2", 6.0, 4.3, interval=3.4, offset=0.7),
        spawner("spawner3", 0.0, 4.4, interval=2.6, xr=0.8),
        spawner("spawner4", -2.5, 4.5, kind=DANCE, interval=3.6, offset=1.2),
        spawner("spawner5", 2.5, 4.5, kind=DANCE, interval=3.6, offset=0.4),
        spawner("spawner6", -4.0, 4.6, interval=4.2, offset=1.6, kind2=DANCE),
        spawner("spawner7", 4.0, 4.6, interval=4.2, offset=2.4, kind2=DANCE),
    ]),
    6: ("lss7a_enemySetup", 36, 4, [
        spawner("spawner1", -5.5, 4.3, interval=3.2),
        spawner("spawner2", 5.5, 4.3, interval=3.2, offset=0.8),
        spawner("spawner3", 0.0, 4.4, interval=2.6, xr=0.8),
        spawner("spawner_sp1", -7.6, 3.0, kind=DANCE, interval=3.8, xr=0.2, yr=0.6),
        spawner("spawner_sp2", -7.6, 1.4, interval=4.2, xr=0.2, yr=0.6, offset=1.0),
        spawner("spawner_sp3", -7.6, 2.2, kind=DANCE, interval=4.0, xr=0.2, yr=0.6, offset=2.0),
        spawner("spawner_sp4", 7.6, 3.0, kind=DANCE, interval=3.8, xr=0.2, yr=0.6, offset=1.4),
        spawner("spawner_sp5", 7.6, 1.4, interval=4.2, xr=0.2, yr=0.6, offset=0.6),
        spawner("spawner_sp6", 7.6, 2.2, kind=DANCE, interval=4.0, xr=0.2, yr=0.6, offset=2.6),
    ]),
}

# Pickups a drop point releases (pool tag -> prefab): infinite ammo and plus one; the freeze
# pickup needs the boomerang gun, the dream burst comes with later weeks.
PICKUPS = {"pu_infy": "powerups/pu_infinite", "pu_plusOne": "powerups/pu_plusOne"}
PICKUP_POOL_SIZE = 2


def strip_comments(text):
    """JSON with // and /* */ comments (as the scene loader reads it) to plain JSON."""
    out, i, n, in_str = [], 0, len(text), False
    while i < n:
        c = text[i]
        if in_str:
            out.append(c)
            if c == "\\":
                out.append(text[i + 1])
                i += 1
            elif c == '"':
                in_str = False
        elif c == '"':
            in_str = True
            out.append(c)
        elif text.startswith("//", i):
            i = text.find("\n", i)
            i = n if i < 0 else i
            continue
        elif text.startswith("/*", i):
            i = text.find("*/", i) + 2
            continue
        else:
            out.append(c)
        i += 1
    return "".join(out)


def base_pool():
    base = json.loads(strip_comments((SCENES / "_level_base.json").read_text()))
    for obj in base["objects"]:
        if obj.get("name") == "objectPooler":
            for comp in obj["components"]:
                if comp["type"] == "scr_objectPooler":
                    f = comp["fields"]
                    return list(f["poolTags"]), list(f["poolPrefabs"]), list(f["poolSizes"])
    raise SystemExit("the level base has no objectPooler")


def pickup_setup():
    """The pickups the drop points can release now, and the pool lists that hold them (None when
    the base's pool already does). A pickup whose prefab is not there yet is left out."""
    tags, prefabs, sizes = base_pool()
    usable, added = [], False
    for tag, prefab in PICKUPS.items():
        if tag in tags:
            usable.append(tag)
        elif (PREFABS / f"{prefab}.json").exists():
            tags.append(tag)
            prefabs.append(prefab)
            sizes.append(PICKUP_POOL_SIZE)
            usable.append(tag)
            added = True
    return usable, ({"poolTags": tags, "poolPrefabs": prefabs, "poolSizes": sizes} if added else None)


def drop_point(name, x, pickups):
    obj = {"name": name, "active": False, "position": [x, 1.8]}
    if pickups:
        fields = {"ghostType": pickups[0], "oneTimeSpawn": True, "spawnInterval": 0, "iRandom": 0}
        if len(pickups) > 1:
            fields.update({"multipleGhost": True, "ghostType2": pickups[1]})
        obj["components"] = [{"type": "scr_ghostSpawner", "fields": fields}]
    return obj


def wave_objects(level, pickups):
    script, total, total_power_up, spawners = WEEK1[level]
    fields = {"ghostPapa": "/ghostPapa", "powerSpawner1": "/powerSpawner1", "powerSpawner2": "/powerSpawner2",
              "totalEnemies": total, "totalPowerUp": total_power_up}
    for s in spawners:
        fields[s["name"]] = "/ghostPapa/" + s["name"]
    return [
        {"name": "ghostPapa", "children": spawners},
        drop_point("powerSpawner1", -8.3, pickups),
        drop_point("powerSpawner2", 8.3, pickups),
        {"name": "waveScript", "components": [{"type": script, "fields": fields}]},
    ]


# Nights with planes get the two turning markers planes pause at (flipScale: the way they leave).
PLANE_NIGHTS = {28, 29, 30, 34, 49}


def plane_markers():
    def marker(name, x, flip):
        return {"prefab": "monsters/plane_pingPong", "name": name, "position": [x, 3.4],
                "overrides": {".": {"scr_plane_pingPong": {"flipScale": flip}}}}
    return {"name": "planeMarkers", "children": [marker("turnLeftSide", -7.6, 1), marker("turnRightSide", 7.6, -1)]}


def night_values(level):
    """Per-night timing: the first week gives a new player a little longer before the first
    monsters; the final night lets the boss fight's ending breathe before the panels."""
    week, day = divmod(level, 7)
    before = 3.0 if week == 0 else 2.5
    after = 2.0
    if level == NIGHTS - 1:
        before, after = 3.5, 3.0
    # Remaining sleep at or below x gives one star, at or below y two, above y three.
    stars = [1, 2, 0]
    assert stars[0] < stars[1] < TOTAL_HEALTH
    return week, day, before, after, stars


def scene(level, pickups=(), pool=None):
    week, day, before, after, stars = night_values(level)
    if level == NIGHTS - 1:
        week_key, week_text, day_key, day_text = "week_8", "WEEK 8", "lastday", "FINAL DAY"
    else:
        week_key, week_text = f"week_{week + 1}", f"WEEK {week + 1}"
        day_key, day_text = DAYS[day], DAY_TEXT[day]
    out = {
        "include": "_level_base",
        "overrides": {
            "sceneManager": {
                "scr_sceneManager": {
                    "levelNumber": level,
                    "beforShoot": before,
                    "afterShoot": after,
                    "starDistribution": stars,
                },
                "scr_levelStats": {"totalHealth": TOTAL_HEALTH, "remainingHealth": TOTAL_HEALTH},
            },
            "Canvas/titleCard/week": {"Text": {"text": week_text}, "scr_ui_allText": {"textOnLabel": week_key}},
            "Canvas/titleCard/day": {"Text": {"text": day_text}, "scr_ui_allText": {"textOnLabel": day_key}},
        },
    }
    if level in WEEK1:
        out["objects"] = wave_objects(level, list(pickups))
        if pool:
            out["overrides"]["objectPooler"] = {"scr_objectPooler": pool}
    if level in PLANE_NIGHTS:
        out.setdefault("objects", []).append(plane_markers())
    return out


def write(level, pickups, pool):
    path = SCENES / f"level_{level + 1}.json"
    body = json.dumps(scene(level, pickups, pool), indent=2)
    path.write_text(f"// Generated by scripts/make_levels.py: night {level} (scene level_{level + 1}).\n{body}\n")


def main():
    pickups, pool = pickup_setup()
    for level in range(NIGHTS):
        write(level, pickups, pool)
    print(f"wrote {NIGHTS} level scenes to {SCENES}")


if __name__ == "__main__":
    main()
