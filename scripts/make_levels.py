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

PACE = 3.0  # stretches every interval below: a calm first week of one and a half minutes a night or more

# A spawner's first monster comes LEAD seconds (plus its own stagger) after each switching-on,
# so a night's first monster shows within moments of its first wave and a wave after a pause
# starts at once; the negative offsetTime below gives the timer that head start. No spawner
# waits longer than MAX_INTERVAL between monsters: a lone spawner's wave never leaves the room
# empty for more than ten seconds, however quickly its monsters fall.
LEAD = 0.0
MAX_INTERVAL = 8.5


PROMPT = {"on": True}  # off while building spawners that keep their own slow pace


def timing(interval, stagger=0.0, early=0.0):
    """A spawner's (spawnInterval, offsetTime) for an interval already stretched by its pace;
    `early`: how much sooner than its interval the spawner's first monster comes by itself."""
    if not PROMPT["on"]:
        return round(interval, 2), stagger
    interval = min(interval, MAX_INTERVAL)
    return round(interval, 2), round(LEAD + stagger + early - interval, 2)


def spawner(name, x, y, kind="ghost_floater", interval=3.0, jitter=0.5, xr=1.0, yr=0.3, offset=0.0, kind2=None):
    every, head_start = timing(interval * PACE, offset)
    fields = {"ghostType": kind, "spawnInterval": every, "iRandom": jitter, "xRange": xr, "yRange": yr,
              "offsetTime": head_start}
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
        spawner("spawner1", -5.0, 4.3, interval=3.6),
        spawner("spawner2", 5.0, 4.3, interval=3.6, offset=0.8),
        spawner("spawner3", 0.0, 4.4, interval=3.2, xr=0.8),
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

# ---- Weeks 2 to 4 -----------------------------------------------------------------------------
# Floaters come from the top, crawlers hatch on the walls (rotation -90: they crawl down and turn
# at the floor corners), spiders drop from the ceiling, freezers float in like floaters.
FREEZER, HELMET, HELMET_DANCE = "floater_freezer", "floater_helmet", "floater_helmet_dance"
CRAWLER, CRAWLER_POT = "ghost_crawler", "ghost_crawler_shield"
SPIDER, SPIDER_SWING, SPIDER_FREEZER = "ghost_spider", "ghost_spider_swing", "freezer_spider"
LATER_PACE = 1.5  # stretches every interval of the later weeks


def floater(name, x, y=4.3, kind=FLOAT, interval=3.0, kind2=None, xr=1.0, offset=0.0):
    every, head_start = timing(interval * LATER_PACE, offset)
    fields = {"ghostType": kind, "spawnInterval": every, "iRandom": 0.5, "xRange": xr, "yRange": 0.3,
              "offsetTime": head_start}
    if kind2:
        fields.update({"multipleGhost": True, "ghostType2": kind2})
    return {"name": name, "active": False, "position": [x, y],
            "components": [{"type": "scr_ghostSpawner", "fields": fields}]}


def freezer(name, x, interval=4.0, offset=0.0):
    return floater(name, x, 4.4, FREEZER, interval, xr=0.6, offset=offset)


CRAWLER_VARIATION = 1.0


def crawler(name, left, y, kind=CRAWLER, every=6.0, offset=0.0):
    # The frequency is drawn again every frame within its variation: the first crawler comes
    # about a variation early.
    frequency, head_start = timing(every * LATER_PACE, offset, CRAWLER_VARIATION)
    fields = {"ghostName": kind, "xRange": 0, "yRange": 0.4, "spawnFrequency": frequency,
              "spawnVariation": CRAWLER_VARIATION, "offset": head_start}
    return {"name": name, "active": False, "position": [-8.4 if left else 8.4, y], "rotation": -90,
            "components": [{"type": "scr_crawlerEggSpawner", "fields": fields}]}


def spider(name, x, kind=SPIDER, interval=5.0, offset=0.0, kind2=None):
    y = 4.95 if kind == SPIDER_SWING else 4.6
    every, head_start = timing(interval * LATER_PACE, offset)
    fields = {"ghostType": kind, "spawnInterval": every, "iRandom": 0.5, "xRange": 0.6, "yRange": 0,
              "offsetTime": head_start}
    if kind2:
        fields.update({"multipleGhost": True, "ghostType2": kind2})
    return {"name": name, "active": False, "position": [x, y],
            "components": [{"type": "scr_ghostSpawner", "fields": fields}]}


# Waves switch several crawler spawners on at once; with their head starts the crawlers would
# hatch together, a burst no person answers in time, so of every four spawners each hatches its
# first a little after the one before.
CRAWLER_STAGGER = 1.5


def crawlers(n, kinds=(CRAWLER,), every=6.0, prefix="crawlerSpawn"):
    """n wall spawners, odd ones on the left wall, even ones on the right, from high to low."""
    heights = [3.2, 3.2, 1.8, 1.8, 0.6, 0.6, 2.5, 2.5]
    return [crawler(f"{prefix}{i}", i % 2 == 1, heights[i - 1], kinds[(i - 1) % len(kinds)], every,
                    offset=CRAWLER_STAGGER * ((i - 1) % 4) if PROMPT["on"] else 0.4 * (i - 1))
            for i in range(1, n + 1)]


def spiders(n, swing=(), interval=5.0, kind2=None):
    xs = [-6.0, -3.0, 3.0, 6.0, 0.0, -4.5, 4.5, -1.5]
    return [spider(f"spiderSpawner{i}", xs[i - 1], SPIDER_SWING if i in swing else SPIDER, interval,
                   offset=0.2 * (i - 1), kind2=kind2) for i in range(1, n + 1)]


def three_floaters(kind=FLOAT, kind2=None, interval=3.0, move_interval=2.6):
    return [floater("spawner1", -5.5, kind=kind, interval=interval, kind2=kind2),
            floater("spawner2", 5.5, kind=kind, interval=interval, kind2=kind2, offset=0.8),
            floater("spawner3", 0.0, 4.4, kind=kind, interval=move_interval, kind2=kind2, xr=0.8)]


def week3_floaters(kind2=None, top=True, top_kind=FLOAT):
    out = [floater("spawner1", -5.5, interval=3.0, kind2=kind2),
           floater("spawner2", 5.5, interval=3.0, kind2=kind2, offset=0.8)]
    if top:
        out += [floater("spawnerTop1", -7.0, 4.5, top_kind, 4.0, xr=0.4, offset=1.0),
                floater("spawnerTop2", 7.0, 4.5, top_kind, 4.0, xr=0.4, offset=2.0)]
    return out + [floater("spawnerRandom", 0.0, 4.4, interval=2.4, kind2=kind2, xr=0.6)]


def week4_floaters(kind=FLOAT, kind2=None, interval=3.2, move_interval=2.8):
    return [floater("floaterSpawner1", -5.5, kind=kind, interval=interval, kind2=kind2),
            floater("floaterSpawner2", 5.5, kind=kind, interval=interval, kind2=kind2, offset=0.8),
            floater("floaterSpawner_move", 0.0, 4.4, kind=kind, interval=move_interval, kind2=kind2, xr=0.8)]


GROUP = "ghost_bubble"  # a bubble of three little ghosts


def seven_floaters():
    """The middle spawner sends a bubble of little ghosts every other time: the week's last night."""
    xs = [-5.5, 5.5, 0.0, -3.0, 3.0, -6.5, 6.5]
    return [floater(f"spawner{i}", xs[i - 1], kind=FLOAT if i < 4 else DANCE, interval=3.8, offset=0.3 * i,
                    kind2=GROUP if i == 3 else None)
            for i in range(1, 8)]


# Per night: script class, totals (field -> value), totalPowerUp, spawners. Totals are what the
# waves send, never more.
LATER = {
    7: ("lss1b_enemySetup", {"totalFloaters": 0, "totalCrawlers": 16}, 2,
        three_floaters() + crawlers(2, every=5.0)),
    8: ("lss2b_enemySetup", {"totalFloaters": 6, "totalCrawlers": 14}, 2,
        three_floaters() + crawlers(4, every=8.8)),
    9: ("lss3b_enemySetup", {"totalFloaters": 18, "totalCrawlers": 28}, 2,
        three_floaters(kind2=DANCE, move_interval=2.4) + crawlers(4, every=5.0)),
    10: ("lss4b_enemySetup", {"totalFloaters": 24, "totalCrawlers": 15}, 2,
         three_floaters(interval=3.6, move_interval=3.2) + crawlers(4, every=7.5)),
    11: ("lss5b_enemySetup", {"totalFloaters": 32, "totalCrawlers": 30}, 2,
         three_floaters(move_interval=3.0) + crawlers(4, every=8.0)),
    12: ("lss6b_enemySetup", {"totalFloaters": 34, "totalCrawlers": 25}, 2,
         three_floaters(interval=3.6, move_interval=3.0) + crawlers(4, every=8.5)),
    13: ("lss7b_enemySetup", {"totalFloaters": 32, "totalCrawlers": 28}, 2,
         seven_floaters() + crawlers(8, every=8.0)),
    14: ("lss1c_enemySetup", {"totalFloaters": 32, "totalFreezers": 2}, 2,
         week3_floaters(top=False) + [freezer("freezSpanwer1", -3.0), freezer("freezSpanwer2", 3.0)]),
    15: ("lss2c_enemySetup", {"totalFloaters": 46, "totalFreezers": 4}, 2,
         week3_floaters(kind2=DANCE, top=False) +
         [freezer(f"freezSpawner{i}", x) for i, x in enumerate([-4.0, 4.0, -2.0, 2.0], 1)]),
    16: ("lss3c_enemySetup", {"totalFloaters": 34, "totalFreezers": 4}, 2,
         week3_floaters(kind2=DANCE, top_kind=HELMET) +
         [freezer(f"freezSpawner{i}", x) for i, x in enumerate([-4.0, 4.0, -2.0, 2.0, -6.0, 6.0], 1)]),
    17: ("lss4c_enemySetup", {"totalFloaters": 48, "totalFreezers": 4}, 2,
         week3_floaters(kind2=DANCE, top_kind=HELMET) + [freezer("freezSpawner1", -3.0), freezer("freezSpawner2", 3.0)]),
    18: ("lss5c_enemySetup", {"totalFloaters": 56, "totalFreezers": 4}, 2,
         week3_floaters(kind2=DANCE) + [freezer("freezSpawner1", -3.0), freezer("freezSpawner2", 3.0)]),
    19: ("lss6c_enemySetup", {"totalFloaters": 45, "totalFreezers": 6}, 2,
         week3_floaters(kind2=DANCE) + [freezer("freezSpawner1", -3.0, 5.0), freezer("freezSpawner2", 3.0, 5.0)]),
    20: ("lss7c_enemySetup", {"totalFloaters": 36, "totalFreezers": 4, "totalCrawlers": 8}, 3,
         week3_floaters(kind2=DANCE, top_kind=HELMET) + [freezer("freezSpawner1", -3.0), freezer("freezSpawner2", 3.0)] +
         crawlers(2, every=6.0, prefix="crawlerSpawner")),
    # Week 4 grows harder than week 3 towards its end: more swinging spiders from Tuesday on and
    # quick helmeted floaters on Sunday; Friday's floaters come slower, or only the best player won it.
    21: ("lss1d_enemySetup", {"totalSpiders": 20}, 2, spiders(4, interval=3.2)),
    22: ("lss2d_enemySetup", {"totalSpiders": 28}, 2, spiders(5, swing=(2, 4, 5), interval=3.2)),
    23: ("lss3d_enemySetup", {"totalSpiders": 27}, 2, spiders(8, swing=(2, 3, 6, 7), interval=2.8)),
    24: ("lss4d_enemySetup", {"totalSpiders": 18, "totalFloaters": 18}, 2,
         spiders(4, swing=(2, 3), interval=3.6) + week4_floaters(kind2=HELMET)),
    25: ("lss5d_enemySetup", {"totalSpiders": 24, "totalFloaters": 36}, 2,
         spiders(5, swing=(3,), interval=4.5) + week4_floaters(kind2=HELMET, interval=3.8, move_interval=3.4)),
    26: ("lss6d_enemySetup", {"totalSpiders": 40, "totalFloaters": 30}, 2,
         spiders(8, swing=(5, 8), interval=4.5) + week4_floaters(kind2=HELMET)),
    27: ("lss7d_enemySetup", {"totalSpiders": 24, "totalFloaters": 20}, 2,
         spiders(8, swing=(2, 3, 5, 7), interval=3.2) + week4_floaters(HELMET, HELMET_DANCE, 2.6, 2.2)),
}

# Pool entries per monster kind: the prefab, how many can be out at once, and the remains the
# kind spawns.
KINDS = {
    FLOAT: ("monsters/floater", 10, ["ps_floater"]),
    DANCE: ("monsters/floater_dance", 8, ["ps_floater"]),
    HELMET: ("monsters/floater_helmet", 8, ["ps_floater"]),
    HELMET_DANCE: ("monsters/floater_helmet_dance", 8, ["ps_floater"]),
    FREEZER: ("monsters/floater_freezer", 4, ["ghost_shield", "shield_dead"]),
    CRAWLER: ("monsters/ghost_crawler", 8, ["ps_crawler"]),
    CRAWLER_POT: ("monsters/ghost_crawler_shield", 6, ["ps_crawler"]),
    SPIDER: ("monsters/ghost_spider", 8, ["ps_spider"]),
    SPIDER_SWING: ("monsters/ghost_spider_swing", 6, ["ps_spider"]),
    SPIDER_FREEZER: ("monsters/freezer_spider", 4, ["ghost_shield", "shield_dead"]),
    "ghost_kid": ("monsters/ghost_kid", 6, []),
    GROUP: ("monsters/ghost_bubble", 3, ["ps_floater"]),
}
REMAINS = {"ps_floater": ("fx/ps_floater", 8), "ghost_shield": ("monsters/ghost_shield", 4),
           "shield_dead": ("fx/shield_dead", 4), "ps_crawler": ("fx/ps_crawler", 6), "ps_spider": ("fx/ps_spider", 6)}

# Each week's room: the wallpaper differs from week to week.
ROOM_ART = {0: "room/room_night", 1: "room/room_night_w2", 2: "room/room_night_w3", 3: "room/room_night_w4"}

# The floor corners where crawlers turn towards the child.
WAYPOINTS = [("waypointLeftFloor", -8.4, 0, True), ("waypointRightFloor", 8.4, 180, False)]


def waypoints():
    return [{"name": name, "tag": "crawler_waypoint", "position": [x, -3.4],
             "components": [{"type": "BoxCollider2D", "fields": {"size": [0.4, 0.4], "isTrigger": True}},
                            {"type": "scr_crawler_wayPoints",
                             "fields": {"angleToTurn": angle, "rightDirection": right, "turner": True,
                                        "onGround": True}}]}
            for name, x, angle, right in WAYPOINTS]


def kinds_asked(spawners):
    out = []
    for s in spawners:
        f = s["components"][0]["fields"]
        for k in (f.get("ghostType"), f.get("ghostType2") if f.get("multipleGhost") else None, f.get("ghostName")):
            if k and k not in out:
                out.append(k)
    return out


def level_pool(spawners):
    """The base pool without its monster kinds, plus the kinds these spawners ask for and their
    remains."""
    tags, prefabs, sizes = base_pool()
    monster_prefabs = {v[0] for v in KINDS.values()} | {v[0] for v in REMAINS.values()}
    keep = [(t, p, n) for t, p, n in zip(tags, prefabs, sizes) if p not in monster_prefabs]
    kinds = kinds_asked(spawners)
    remains = ["ps_floater"]  # the game's literal default death effect, whatever the night sends
    for k in kinds:
        prefab, size, rem = KINDS[k]
        keep.append((k, prefab, size))
        remains += [r for r in rem if r not in remains]
    for r in remains:
        if r not in [t for t, _, _ in keep]:
            keep.append((r, *REMAINS[r]))
    for tag, prefab in PICKUPS.items():
        if tag not in [t for t, _, _ in keep] and (PREFABS / f"{prefab}.json").exists():
            keep.append((tag, prefab, PICKUP_POOL_SIZE))
    return {"poolTags": [t for t, _, _ in keep], "poolPrefabs": [p for _, p, _ in keep],
            "poolSizes": [n for _, _, n in keep]}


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


# Per night (levelNumber): a factor on every interval of its spawners, which sets how hard the
# night is for a person without touching its waves (measured with the bot's average and weak
# hands over three seeds; see the README's balance script). Below 1 the monsters come quicker.
NIGHT_PACE = {11: 1.6, 12: 1.3, 13: 1.5, 14: 1.3, 15: 1.6, 17: 1.15, 20: 1.15, 26: 1.4,
              30: 0.5, 31: 0.5, 32: 0.5, 33: 0.5, 34: 1.25, 36: 1.3, 38: 0.75, 39: 0.75, 40: 0.75, 41: 0.8,
              42: 0.5, 43: 0.5, 44: 0.5, 45: 0.5, 46: 0.4, 47: 0.4, 48: 0.7, 49: 0.9}


# The final night's bags and bomb pushers keep their pace whatever its factor, and so do all of
# its later stages' minions: the starting bear wins the night only so.
OWN_PACE = {"mother1", "mother2", "bombPusher1", "bombPusher2"}


def head_start(spawner):
    fields = spawner["components"][0]["fields"]
    return fields.get("offsetTime", fields.get("offset", 0.0)) < 0


def repaced(spawner, factor):
    """The spawner with its interval times `factor` (within the cap), its head start kept."""
    fields = spawner["components"][0]["fields"]
    key = "spawnFrequency" if "spawnFrequency" in fields and "ghostName" in fields else "spawnInterval"
    if fields.get("oneTimeSpawn") or key not in fields:
        return spawner
    old = fields[key]
    new = round(min(old * factor, MAX_INTERVAL), 2)
    head = "offset" if key == "spawnFrequency" else "offsetTime"
    out = json.loads(json.dumps(spawner))
    out["components"][0]["fields"][key] = new
    if fields.get(head, 0.0) < 0:  # a head start: its first monster still comes at once
        out["components"][0]["fields"][head] = round(fields[head] - (new - old), 2)
    return out


def night_table(level):
    if level in WEEK1:
        script, total, total_power_up, spawners = WEEK1[level]
        totals = {"totalEnemies": total}
    else:
        script, totals, total_power_up, spawners = LATER[level]
    if level in NIGHT_PACE:
        spawners = [repaced(sp, NIGHT_PACE[level]) if sp["name"] not in OWN_PACE and not (
            level == BOSS_NIGHT and not head_start(sp)) else sp for sp in spawners]
    return script, totals, total_power_up, spawners


def wave_objects(level, pickups):
    script, totals, total_power_up, spawners = night_table(level)
    fields = {"ghostPapa": "/ghostPapa", "powerSpawner1": "/powerSpawner1", "powerSpawner2": "/powerSpawner2",
              "totalPowerUp": total_power_up, **totals}
    for s in spawners:
        fields[s["name"]] = "/ghostPapa/" + s["name"]
    extra = waypoints() if any(c["components"][0]["type"] == "scr_crawlerEggSpawner" for c in spawners) else []
    return extra + [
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


# The final night's boss: its markers along the top, its recess below the bed, its health bar and
# the child's machine. Its wave script finds scr_BigBoss_main on bigBoss/body/face.
BOSS_NIGHT = NIGHTS - 1
BOSS_MARKERS = [(-4, 1.0), (-2, 1.3), (0, 1.1), (2, 1.3), (4, 1.0)]
BOSS_POOL = {"bossPunch": ("monsters/bossPunch", 4)}
# A bag bursting on the final night lets out only as many kid ghosts as its pool holds: six, not
# eight, so the starting toy's slow gun keeps up while the boss drags on.
BOSS_POOL_SIZES = {"ghost_kid": 6}
# The night's own floaters watch the boss: all of them die while it loses a stage.
BOSS_FLOATERS = {"floater_dance": "monsters/floater_dance_boss",
                 "floater_helmet_dance": "monsters/floater_helmet_dance_boss",
                 "floater_freezer": "monsters/floater_freezer_boss"}


def boss_objects():
    return [
        {"name": "bossMarkers", "children": [{"name": f"marker{i}", "position": [x, y]} for i, (x, y) in enumerate(BOSS_MARKERS)]},
        {"name": "bossRecess", "position": [0, -10]},
        {"prefab": "boss/bossHealth", "name": "bossHealth", "position": [0, 3.95], "scale": 0.6},
        # On the floor left of the toy: the bottom right belongs to the power-up bar.
        {"prefab": "boss/machine", "name": "mm fullThing", "position": [-6.4, -3.05], "scale": 0.8},
        {"prefab": "boss/bigBoss", "name": "bigBoss", "position": [0, -10], "scale": 0.8, "overrides": {
            ".": {"scr_bigMonster_move": {"marker": [f"/bossMarkers/marker{i}" for i in range(len(BOSS_MARKERS))],
                                          "recess": "/bossRecess"}},
            "body/face": {"scr_BigBoss_main": {"bossHealthObj": "/bossHealth"}}}},
    ]


# The final night's camera: it starts on the window side and settles on the room once the night
# starts; after the ending it drifts towards the machine on the floor left of the toy. Sideways
# only: the wall goes on beyond the room's sides, not above or below it.
BOSS_CAMERA = {"initialPosition": [-1.6, 0, -10], "finalPosition": [-1.2, 0, -10],
               "i_restingTime": 0.4, "i_camMovTime": 1.6, "f_camMovTime": 2.0}


def with_boss_pool(pool):
    tags, prefabs, sizes = (list(pool["poolTags"]), list(pool["poolPrefabs"]), list(pool["poolSizes"])) if pool else base_pool()
    prefabs = [BOSS_FLOATERS.get(t, p) for t, p in zip(tags, prefabs)]
    sizes = [BOSS_POOL_SIZES.get(t, n) for t, n in zip(tags, sizes)]
    for tag, (prefab, size) in BOSS_POOL.items():
        if tag not in tags:
            tags.append(tag)
            prefabs.append(prefab)
            sizes.append(size)
    return {"poolTags": tags, "poolPrefabs": prefabs, "poolSizes": sizes}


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
    if level in WEEK1 or level in LATER:
        out["objects"] = wave_objects(level, list(pickups))
        out["overrides"]["objectPooler"] = {"scr_objectPooler": level_pool(night_table(level)[3])}
    if ROOM_ART.get(week, ROOM_ART[0]) != ROOM_ART[0]:
        out["overrides"]["room/outerRoom"] = {"SpriteRenderer": {"sprite": ROOM_ART[week]}}
        # The wall beyond the picture on wider windows goes on in the week's own colours.
        beyond = ROOM_ART[week].replace("room_night", "wall_extension")
        for side in ("room/wallBeyondLeft", "room/wallBeyondRight"):
            out["overrides"][side] = {"SpriteRenderer": {"sprite": beyond}}
    if level in PLANE_NIGHTS:
        out.setdefault("objects", []).append(plane_markers())
    if level == BOSS_NIGHT:
        out.setdefault("objects", []).extend(boss_objects())
        pool = out["overrides"].get("objectPooler", {}).get("scr_objectPooler")
        out["overrides"]["objectPooler"] = {"scr_objectPooler": with_boss_pool(pool)}
        out["overrides"]["Main Camera"] = {"components": [{"type": "scr_cameraAnimation", "fields": BOSS_CAMERA}]}
    return out


# ---- Weeks 5 to 7 and the final night ---------------------------------------------------------
# Planes appear at the top left edge, nose in, and fly between the two turning markers, dropping
# floaters; the later weeks reuse the earlier helpers for floaters, crawlers and spiders.
PLANE = "ghost_plane"


def plane_spawner(name="spawner_plane", x=-8.6, every=3.0, passengers=3, hold=1.2, drop_every=1.4, kind=None):
    interval, head_start = timing(every * LATER_PACE)
    fields = {"ghostType": kind or PLANE, "spawnInterval": interval, "iRandom": 0, "yRange": 0.2,
              "offsetTime": head_start, "spawnFrequency": drop_every, "spawnCount": passengers, "holdDuration": hold}
    return {"name": name, "active": False, "position": [x, 3.4],
            "components": [{"type": "scr_planeSpawner", "fields": fields}]}


def float_trio(kind=FLOAT, kind2=None, interval=3.0, move_interval=2.6):
    return [floater("floatSpawner1", -5.5, kind=kind, interval=interval, kind2=kind2),
            floater("floatSpawner2", 5.5, kind=kind, interval=interval, kind2=kind2, offset=0.8),
            floater("floatSpawnerMove", 0.0, 4.4, kind=kind, interval=move_interval, kind2=kind2, xr=0.8)]


PLANE_ARMOURED = "ghost_plane_armoured"
KINDS[PLANE] = ("monsters/ghost_plane", 3, ["ghost_plane_dead", FLOAT])
KINDS[PLANE_ARMOURED] = ("monsters/ghost_plane_armoured", 2, ["ghost_plane_dead", FLOAT])
REMAINS.update({"ghost_plane_dead": ("fx/ghost_plane_dead", 3), FLOAT: ("monsters/floater", 10)})

LATE = {
    # Two planes only: the bot shoots a plain plane down on its first pass, so armoured ones come,
    # each living through several passes, 33 s apart beyond the waves' own pause.
    28: ("lss1e_enemySetup", {"totalPlane": 2}, 2, [plane_spawner(every=22.0, passengers=3, hold=1.2, drop_every=1.6, kind=PLANE_ARMOURED)]),
    29: ("lss2e_enemySetup", {"totalPlane": 3, "totalCrawlers": 14}, 2,
         [plane_spawner(every=2.0, drop_every=1.45)] + crawlers(2, every=4.5)),
    30: ("lss3e_enemySetup", {"totalPlane": 3, "totalCrawlers": 20}, 2,
         [plane_spawner(every=2.0, drop_every=1.45)] + crawlers(2, every=4.5)),
    31: ("lss4e_enemySetup", {"totalFloaters": 27, "totalCrawlers": 0}, 2,
         float_trio(kind2=DANCE, interval=3.5, move_interval=3.0) + crawlers(2)),
    32: ("lss5e_enemySetup", {"totalFloaters": 23, "totalCrawlers": 15}, 2,
         float_trio(kind2=DANCE) + crawlers(2, every=5.0)),
    33: ("lss6e_enemySetup", {"totalFloaters": 20, "totalCrawlers": 18}, 2,
         float_trio(kind2=HELMET) + crawlers(2, (CRAWLER, CRAWLER_POT), every=5.0)),
    34: ("lss7e_enemySetup", {"totalPlane": 1, "totalFloaters": 12, "totalCrawlers": 10}, 2,
         # Its one plane is armoured: the waves pause for 26 s once it is out, and a plain plane falls
    # within seconds, leaving the room empty.
    [plane_spawner(every=2.0, passengers=6, kind=PLANE_ARMOURED)] + float_trio(kind2=HELMET) + crawlers(2, (CRAWLER, CRAWLER_POT), every=5.0)),
}

# Week 6: bags of kid ghosts come in from the top like floaters. A bag asks for fifteen kids; the
# pool holds eight, so a burst puts at most eight on screen, which a starting toy can answer.
BAG, KID = "ghost_bag", "ghost_kid"
KINDS[BAG] = ("monsters/ghost_bag", 3, ["ps_floater", KID])
REMAINS[KID] = ("monsters/ghost_kid", 8)


def bag_pair(interval=3.0):
    return [floater("bagSpawner1", -3.5, 4.4, BAG, interval, xr=0.6),
            floater("bagSpawner2", 3.5, 4.4, BAG, interval, xr=0.6, offset=0.6)]


def spider_trio(swing=False, interval=4.0):
    return [spider("spiderSpawner1", -5.0, SPIDER_SWING if swing else SPIDER, interval),
            spider("spiderSpawner2", 5.0, SPIDER, interval, offset=0.6),
            spider("spiderSpawnerMove", 0.0, SPIDER, interval, offset=1.2)]


LATE.update({
    35: ("lss1f_enemySetup", {"totalFloaters": 0, "totalBags": 6}, 2, float_trio() + bag_pair()),
    36: ("lss2f_enemySetup", {"totalFloaters": 14, "totalBags": 5}, 2, float_trio(kind2=DANCE) + bag_pair()),
    37: ("lss3f_enemySetup", {"totalFloaters": 20, "totalBags": 6}, 2, float_trio(kind2=HELMET, move_interval=2.2) + bag_pair()),
    38: ("lss4f_enemySetup", {"totalFloaters": 32}, 2, float_trio(kind2=HELMET, interval=2.4, move_interval=2.4)),
    39: ("lss5f_enemySetup", {"totalFloaters": 22, "totalSpiders": 18}, 2,
         float_trio(kind2=DANCE) + spider_trio()),
    40: ("lss6f_enemySetup", {"totalFloaters": 22, "totalSpiders": 18}, 2,
         float_trio(kind2=HELMET) + spider_trio(swing=True)),
    41: ("lss7f_enemySetup", {"totalSpiders": 15, "totalBag": 3, "totalFloaters": 20}, 2,
         spider_trio(swing=True) + bag_pair() + float_trio(kind2=HELMET)),
})

# Week 7: pushers walk in along the floor from the walls and push the box a generator left near
# their side towards the bed; floaters come from the top. The pushers' line is low enough for
# their bodies to reach the child's trigger (higher, they would stand on her for good).
PUSHER, BOX = "boxPusher", "scary_box"
# Forty pushers: week 7's quicker nights send one from each wall every 1.65 s at the most, and one
# at its slowest walk is out for half a minute; the pool must never take back one still out.
KINDS.update({PUSHER: ("monsters/boxPusher", 40, []), BOX: ("monsters/scary_box", 2, ["bigPuff"])})
REMAINS["bigPuff"] = ("fx/bigPuff", 2)


def floor_spawner(name, x, y, kind, interval, offset=0.0, once=False):
    every, head_start = timing(interval * LATER_PACE, offset)
    fields = {"ghostType": kind, "spawnInterval": every, "iRandom": 0.3, "xRange": 0, "yRange": 0,
              "offsetTime": head_start}
    if once:
        fields.update({"oneTimeSpawn": True, "spawnInterval": 0.2, "iRandom": 0, "offsetTime": 0})
    return {"name": name, "active": False, "position": [x, y],
            "components": [{"type": "scr_ghostSpawner", "fields": fields}]}


def pushers_and_boxes(interval=3.0):
    return [floor_spawner("boxPusher1", -8.4, -3.35, PUSHER, interval, offset=1.5),
            floor_spawner("boxPusher2", 8.4, -3.35, PUSHER, interval, offset=1.5),
            floor_spawner("boxGenerator1", -5.2, -3.3, BOX, 0, once=True),
            floor_spawner("boxGenerator2", 5.2, -3.3, BOX, 0, once=True)]


def floater_trio(kind=FLOAT, kind2=None, interval=3.0):
    return [floater("floaters1", -5.5, kind=kind, interval=interval, kind2=kind2),
            floater("floaters2", 5.5, kind=kind, interval=interval, kind2=kind2, offset=0.8),
            floater("floatersMove", 0.0, 4.4, kind=kind, interval=2.6, kind2=kind2, xr=0.8)]


LATE.update({
    42: ("lss1g_enemySetup", {"totalFloaters": 7, "totalBoxPusher": 16}, 2, floater_trio(kind2=DANCE) + pushers_and_boxes()),
    43: ("lss2g_enemySetup", {"totalFloaters": 16, "totalBoxPusher": 36}, 2,
         floater_trio(kind2=HELMET, interval=4.0) + pushers_and_boxes(2.6)),
    44: ("lss3g_enemySetup", {"totalFloaters": 7, "totalBoxPusher": 40}, 2,
         floater_trio(kind2=HELMET_DANCE) + pushers_and_boxes(3.6)),
    # Week 2's Thursday waves again: dancing helmets and quicker crawlers keep it harder than week 6.
    45: ("lss4g_enemySetup", {"totalFloaters": 24, "totalCrawlers": 15}, 2,
         three_floaters(kind2=HELMET_DANCE, interval=3.6, move_interval=3.2) + crawlers(4, (CRAWLER, CRAWLER_POT), every=6.5)),
    46: ("lss5g_enemySetup", {"totalFloaters": 32, "totalCrawlers": 26}, 2,
         three_floaters(kind2=HELMET, move_interval=3.0) + crawlers(4, (CRAWLER, CRAWLER_POT), every=7.0)),
    47: ("lss6g_enemySetup", {"totalFloaters": 30, "totalCrawlers": 22}, 2,
         three_floaters(kind2=HELMET_DANCE, interval=3.4, move_interval=3.0) + crawlers(4, (CRAWLER, CRAWLER_POT), every=7.0)),
    48: ("lss7g_enemySetup", {"totalCrawlers": 23, "totalBoxPusher": 8, "totalFloaters": 18}, 2,
         three_floaters(kind2=HELMET_DANCE, interval=2.6, move_interval=2.2) + crawlers(4, (CRAWLER, CRAWLER_POT), every=5.5) + pushers_and_boxes()),
})

# The final night: one group of minion spawners per stage of the boss; the wave script writes
# the floater and crawler kinds it picks into these spawners, so their fields name every kind a
# pick can give (and the pool holds them all).
BALL, BALL_HELMET, BOMB_PUSHER = "ballGhost", "ballGhost_helmet", "bombPusher"
KINDS.update({BALL: ("monsters/ballGhost", 8, ["ps_floater"]), BALL_HELMET: ("monsters/ballGhost_helmet", 6, ["ps_floater"]),
              BOMB_PUSHER: ("monsters/bombPusher", 4, ["bombPusher_dead"])})
REMAINS["bombPusher_dead"] = ("fx/bombPusher_dead", 3)


def boss_minions():
    xs = [-5.0, 5.0, -2.5, 2.5]
    out = [floater(f"floater{i}", x, 4.4, BALL if i % 2 else DANCE, 3.0, HELMET_DANCE if i % 2 else BALL_HELMET)
           for i, x in enumerate(xs, 1)]
    out.append(floater("floaterMove", 0.0, 4.5, BALL, 2.6, xr=1.2))
    # The first stage's floaters come at once; every later stage keeps its own slower pace (no
    # head start, no cap): the starting bear wins the final night only so.
    PROMPT["on"] = False
    out += [floater(f"wallFreezer{i}", x, y, FREEZER, 4.0, xr=0.2) for i, (x, y) in
            enumerate([(-7.4, 2.6), (7.4, 2.6), (-7.4, 1.2), (7.4, 1.2)], 1)]
    out += crawlers(6, (CRAWLER, CRAWLER_POT), every=4.0, prefix="crawler")
    out += [spider(f"spider{i}", x, interval=3.5, offset=0.3 * i) for i, x in enumerate([-6.0, -3.0, 3.0, 6.0, 0.0], 1)]
    out += [plane_spawner("plane1", -10.5, every=2.0), plane_spawner("plane2", 10.5, every=2.0)]
    # Stage 6's two bags come well apart: the starting toy clears one bag's kid ghosts before the next.
    out += [floater("mother1", -3.5, 4.4, BAG, 8.0, xr=0.6), floater("mother2", 3.5, 4.4, BAG, 8.0, xr=0.6, offset=6.0)]
    out += [floor_spawner("bomb1", -5.2, -3.3, BOX, 0, once=True), floor_spawner("bomb2", 5.2, -3.3, BOX, 0, once=True)]
    # The last stage's twelve pushers come slowly enough for the starting toy to stop each one.
    out += [floor_spawner("bombPusher1", -8.4, -3.2, BOMB_PUSHER, 5.5, offset=1.5),
            floor_spawner("bombPusher2", 8.4, -3.2, BOMB_PUSHER, 6.0, offset=3.0)]
    PROMPT["on"] = True
    return out


# No totals: the boss ends the night; the script's one scene field besides its spawners is the boss.
LATE[49] = ("lss1h_enemySetup", {"bigBoss": "/bigBoss"}, 0, boss_minions())
LATER.update(LATE)
ROOM_ART.update({4: "room/room_night_w5", 5: "room/room_night_w6", 6: "room/room_night_w7", 7: "room/room_night_w8"})
# ---- end of weeks 5 to 7 and the final night --------------------------------------------------


def write(level, pickups, pool):
    path = SCENES / f"level_{level + 1}.json"
    body = json.dumps(scene(level, pickups, pool), indent=2)
    path.write_text(f"// Generated by scripts/make_levels.py: night {level} (scene level_{level + 1}).\n{body}\n")


# ---- The testers' level select (scene test_levels, reached with --scene) ------------------------
# One button per night, numbered as its scene: the label holds the number the button launches.
def level_select():
    def rect(amin, pos, size, pivot=(0.5, 0.5)):
        return {"type": "UiRect", "fields": {"anchorMin": list(amin), "anchorMax": list(amin), "pivot": list(pivot),
                                             "anchoredPosition": list(pos), "sizeDelta": list(size)}}

    def text(t, size, color="#ffffff"):
        return {"type": "Text", "fields": {"text": t, "fontSize": size, "color": color, "bold": True}}

    cols, cell = 10, 170
    buttons = []
    for n in range(1, NIGHTS + 1):
        r, c = divmod(n - 1, cols)
        path = f"/Canvas/grid/level_{n}"
        buttons.append({"name": f"level_{n}", "components": [
            rect((0, 1), (cell / 2 + c * cell, -cell / 2 - r * cell), (140, 140)),
            {"type": "Image", "fields": {"sprite": "ui/button_blue"}},
            {"type": "Button", "fields": {"onClick": [{"target": path, "op": "LaunchLevel"}], "pressedColor": "#ffd66b"}},
            {"type": "scr_switchBetweenLevels", "fields": {"levelNo": f"{path}/number"}}],
            "children": [{"name": "number", "components": [rect((0.5, 0.5), (0, 4), (130, 110)), text(str(n), 52, "#1a1238")]}]})
    canvas = {"name": "Canvas", "components": [{"type": "Canvas", "fields": {"sortingOrder": 10}}], "children": [
        {"name": "title", "components": [rect((0.5, 1), (0, -40), (1200, 90), (0.5, 1)),
                                         text("DAY SELECT (TESTING)", 60, "#ffd66b")]},
        {"name": "grid", "components": [rect((0.5, 0.5), (0, -60), (cols * cell, 5 * cell))], "children": buttons}]}
    return {"include": ["_game_data"], "objects": [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"type": "Camera", "fields": {"backgroundColor": "#0b0820", "fillWindow": True}}]},
        {"name": "GameController", "tag": "GameController", "components": [{"type": "Translations"}]},
        canvas]}


def main():
    pickups, pool = pickup_setup()
    for level in range(NIGHTS):
        write(level, pickups, pool)
    body = json.dumps(level_select(), indent=1)
    (SCENES / "test_levels.json").write_text(
        f"// Generated by scripts/make_levels.py: a testers' level select, each button loads its night.\n{body}\n")
    print(f"wrote {NIGHTS} level scenes and test_levels to {SCENES}")


if __name__ == "__main__":
    main()
