#!/usr/bin/env python3
"""Writes content/scenes/03_home_2.json, the home screen between nights: the level map with its
fifty days, the toolbar, and the toys, power-up slot, medal, story-book and settings panels.

The fifty day buttons, twelve toy tiles and fifty-two medal icons follow one pattern each, so the
scene is generated; layout numbers are reference pixels of the 1920 x 1080 canvas.
Run from the repository root: scripts/make_home.py
"""
import json
import math
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
INK = "#1a1238"
CREAM = "#fff3c4"
GOLD = "#ffd66b"
TOYS = ["00_bear", "01_kangaroo", "02_monkey", "03_tiger", "04_polar", "05_cow",
        "06_bunny", "07_turtle", "08_panda", "09_elephant", "10_owl", "11_unicorn"]
# What each toy's gun does: eight toys carry the main gun, four a special one.
GUN_KEYS = ["gun_pop", "gun_boomerang", "gun_pop", "gun_pop", "gun_pop", "gun_pop", "gun_pop", "gun_pop", "gun_pop",
            "gun_bomb", "gun_laser", "gun_magic"]


def read_medals(path):
    """The medal table the game reads too (content/data/medals.txt; its head describes the rows),
    as {number: (title, rule, fields)}."""
    rows = {}
    with open(path, encoding="utf-8") as f:
        for line_number, line in enumerate(f, 1):
            words = line.split("#", 1)[0].split()
            if not words:
                continue
            number, title, rule = int(words[0]), words[1], words[2]
            fields = dict(w.split("=", 1) for w in words[3:])
            if number in rows:
                raise SystemExit(f"{path}:{line_number}: medal {number} is listed twice")
            rows[number] = (title, rule, fields)
    if sorted(rows) != list(range(52)):
        raise SystemExit(f"{path}: expected medals 0 to 51")
    return rows


MEDALS = read_medals(os.path.join(ROOT, "content", "data", "medals.txt"))
MEDAL_KEYS = [MEDALS[n][0] for n in range(52)]


# How each medal is earned, as the detail says it: a text, a number, a text ("Win Day " 7).
# Nights are numbered as on the map.
def _medal_how(_title, rule, fields):
    if rule == "first_retry":
        return ("earn_retry", "", "")
    if rule == "kills":
        return ("earn_kills", fields["more_than"], "earn_kills_end")
    if rule == "week_all_stars":
        return ("earn_week", str(int(fields["week"]) + 1), "earn_week_end")
    if rule == "toy_badge":
        return ("earn_toy", "", f"toy_name_{fields['toy']}")
    if rule == "all_stars":
        return ("earn_all_stars", "", "")
    return ("earn_win_day", str(int(fields["night"]) + 1), "")


MEDAL_HOW = [_medal_how(*MEDALS[n]) for n in range(52)]


# Locked toys and power-ups name the night, numbered as on the map, whose win brings them; the
# first toy is there from the start.
def _unlock_days():
    toys, power_ups = [1] * len(TOYS), {}
    for _, rule, fields in MEDALS.values():
        if rule == "toys":
            for toy in ([fields["owned"]] if "owned" in fields else []) + fields["offered"].split(","):
                toys[int(toy)] = int(fields["night"]) + 1
        elif rule == "power_up":
            power_ups[int(fields["power_up"])] = int(fields["night"]) + 1
    return toys, power_ups


TOY_UNLOCK_DAY, POWER_UP_UNLOCK_DAY = _unlock_days()
PU_ABOUT = {1: "pu_about_infy", 2: "pu_about_slowmo", 3: "pu_about_burst", 4: "pu_about_extraz"}
STORY_KEYS = [["str_m_1_a", "str_m_1_b", "str_m_1_c"], ["str_m_2_a", "str_m_2_b"], ["str_m_3_a", "str_m_3_b"],
              ["str_m_4_a", "str_m_4_b", "str_m_4_c"], ["str_m_5_a", "str_m_5_b", "str_m_5_c"],
              ["str_m_6_a", "str_m_6_b"], ["str_m_7_a", "str_m_7_b"], ["str_m_8_a", "str_m_8_b"],
              ["str_m_9_a", "str_m_9_b"], []]


# ---------------------------------------------------------------- building blocks
def rect(amin=(0.5, 0.5), amax=None, pivot=(0.5, 0.5), pos=(0, 0), size=(100, 100), clip=False, to_sides=False):
    f = {"anchorMin": list(amin), "anchorMax": list(amax or amin), "pivot": list(pivot),
         "anchoredPosition": list(pos), "sizeDelta": list(size)}
    if clip:
        f["clipChildren"] = True
    if to_sides:
        f["clipToWindowSides"] = True
    return {"type": "UiRect", "fields": f}


def fill(margin=0):
    return rect((0, 0), (1, 1), size=(-2 * margin, -2 * margin))


def obj(name, comps=(), children=(), active=True, tag=None):
    o = {"name": name}
    if tag:
        o["tag"] = tag
    if not active:
        o["active"] = False
    o["components"] = list(comps)
    if children:
        o["children"] = list(children)
    return o


# The least touch area a 915x412 phone gives a thumb (44 CSS px there), in reference pixels.
PHONE_MIN_TOUCH = 116


def touch_outset(size):
    """How far a control of this size takes touches beyond its art, to reach PHONE_MIN_TOUCH."""
    return [max(0, math.ceil((PHONE_MIN_TOUCH - v) / 2)) for v in size]


def image(sprite=None, color=None, ray=True, aspect=False, hit=None):
    f = {}
    if sprite:
        f["sprite"] = sprite
    if color:
        f["color"] = color
    if not ray:
        f["raycastTarget"] = False
    if aspect:
        f["preserveAspect"] = True
    if hit and any(hit):
        f["hitOutset"] = list(hit)
    return {"type": "Image", "fields": f}


def text(t="", size=40, color=CREAM, bold=True, align=None, wrap=False):
    f = {"text": t, "fontSize": size, "color": color, "bold": bold}
    if wrap:
        f["wrap"] = True
    if align:
        f["alignment"] = align
    return {"type": "Text", "fields": f}


def fitted(t):
    """A text that steps down rather than running over."""
    t["fields"]["shrinkToFit"] = True
    return t


# The smallest label a 915x412 phone still reads (11 CSS px there), and the smallest body text
# (12 CSS px), in reference pixels.
PHONE_MIN_LABEL = 29
PHONE_MIN_BODY = 32
MEDAL_TEXT_SIZE = PHONE_MIN_BODY


def label(name, key, r, size=40, color=CREAM, align=None, bold=True, wrap=False, shrink=False, min_size=None):
    t = text(key.upper(), size, color, bold, align, wrap)
    if shrink:  # a longer wording in another language steps down rather than running over
        t["fields"]["shrinkToFit"] = True
        if min_size:
            t["fields"]["minFontSize"] = min_size
    return obj(name, [r, t, {"type": "scr_ui_allText", "fields": {"textOnLabel": key}}])


def plain(name, t, r, size=40, color=CREAM, align=None, tag=None, comps=(), bold=True):
    return obj(name, [r, text(t, size, color, bold, align)] + list(comps), tag=tag)


def call(target, op, arg=None):
    c = {"target": target, "op": op}
    if arg is not None:
        c["arg"] = arg
    return c


def button(*calls):
    return {"type": "Button", "fields": {"onClick": list(calls), "pressedColor": GOLD}}


# Labels on the light button pictures are written in ink: white on them is too faint to read.
def text_button(name, key, r, sprite, calls, size=44, color=INK, extra=()):
    return obj(name, [r, image(sprite, hit=touch_outset(r["fields"]["sizeDelta"])), button(*calls)] + list(extra),
               [label("label", key, fill(10), size, color)])


def icon_button(name, sprite, r, calls):
    return obj(name, [r, image(sprite, aspect=True, hit=touch_outset(r["fields"]["sizeDelta"])), button(*calls)])


def motivation_bar(name, extra_fields, r, active=True, k=1.0):
    """Four segments on a track of 230 x 42 reference pixels, scaled by k (the rectangle r must match)."""
    segs = [("04_red", "home/motiv_seg_red"), ("03_orange", "home/motiv_seg_orange"),
            ("02_yellow", "home/motiv_seg_yellow"), ("01_green", "home/motiv_seg_green")]
    kids = [obj(n, [rect((0, 0.5), pivot=(0, 0.5), pos=(round(k * (12 + i * 52)), 0), size=(round(k * 50), round(k * 32))),
                    image(s, ray=False)])
            for i, (n, s) in enumerate(segs)]
    return obj(name, [r, image("home/motiv_track", ray=False),
                      {"type": "scr_ui_motivationBarManager", "fields": extra_fields}], kids, active)


SWITCH = "/Canvas"
BACK = call(SWITCH, "Switch", -1)


def panel(name, title_key, children, active=False, title_rect=None):
    """A panel over the map: its frame, title and back control around the given content."""
    # A title moved aside to share its row steps down rather than run into its neighbours.
    title = (label("title", title_key, title_rect, 64, GOLD, shrink=True, min_size=PHONE_MIN_LABEL) if title_rect
             else label("title", title_key, rect((0.5, 1), pivot=(0.5, 1), pos=(0, -44), size=(900, 90)), 64, GOLD))
    return obj(name, [rect((0.5, 0), pivot=(0.5, 0), pos=(0, 250), size=(1700, 810)), image("home/panel")],
               [title,
                # Back to the map: the toolbar's highlight goes back to the map's icon too.
                icon_button("back", "home/icon_back", rect((0, 1), pivot=(0, 1), pos=(34, -20), size=(110, 110)),
                            [BACK, call("/Canvas/toolbar", "StartMovement", 1)])]
               + children, active)


# ---------------------------------------------------------------- level map
DAY_SPACING = 150
FIRST_DAY_X = 300  # content x of day 1
CONTENT_W = 8652   # the scroll bar's spot for each current day keeps that day on screen
ZIGZAG = [-70, 20, 100, 30, -60, 10, 90]


def day_x(level1):
    return FIRST_DAY_X + DAY_SPACING * (level1 - 1)


# A week's first day carries the bar of its checkpoint all along, so that bar stands apart from the
# current day's bar below its button: narrower than a day's spacing, above the stars, under the
# week's flag. The last night has no day after it and keeps its bar below.
CHECKPOINT_BAR_K = 0.6
CHECKPOINT_BAR_Y = 150   # above the day's centre
CHECKPOINT_FLAG = (-40, CHECKPOINT_BAR_Y + 13 + 40, 84)  # x, y beside the day's centre, size


def checkpoint_bar_above(level1):
    return (level1 - 1) % 7 == 0 and level1 < 50


def day_button(level1):
    week, day = (level1 - 1) // 7, (level1 - 1) % 7
    y = ZIGZAG[day] if level1 < 50 else 0
    size = 124 if level1 < 50 else 170
    kids = [
        obj("currentLevel", [rect(pos=(0, -size / 2 - 26), size=(150, 46)), image("home/current_bar", ray=False)],
            [label("label", "day", fill(), 30, INK)]),
        obj("arrow_image", [fill(), image("home/day_grey", aspect=True)]),
        plain("num", str(level1), rect(size=(size, size)), 52 if level1 < 50 else 64, "#ffffff"),
        obj("lock", [rect(pos=(size * 0.34, -size * 0.3), size=(54, 54)), image("home/lock", ray=False, aspect=True)], active=False),
    ]
    for s in range(3):
        kids.append(obj(f"star ({s + 1})", [rect(pos=((s - 1) * 40, size / 2 + 12 + (8 if s == 1 else 0)), size=(44, 44)),
                                             image("star", ray=False, aspect=True)]))
    if checkpoint_bar_above(level1):
        k = CHECKPOINT_BAR_K
        kids.append(motivation_bar("motivation_bar", {}, rect(pos=(0, CHECKPOINT_BAR_Y), size=(round(230 * k), round(42 * k))), k=k))
    else:
        kids.append(motivation_bar("motivation_bar", {}, rect(pos=(0, -size / 2 - 70), size=(230, 42))))
    comp = {"type": "scr_levelButton", "fields": {
        "levelNumber": level1, "arrowGrey": "home/day_grey", "arrowCurrent": "home/day_current",
        "arrowDone": "home/day_done", "touchIndicator": "/Canvas/map/touchIndicator"}}
    return obj(f"day_{level1}", [rect((0, 0.5), pos=(day_x(level1), y), size=(size, size)),
                                 button(call(f"/Canvas/map/mapView/content/week_{week}/days/day_{level1}", "LaunchMyLevel")), comp], kids)


def checkpoint_flag_rect(first):
    if checkpoint_bar_above(first):
        fx, fy, fs = CHECKPOINT_FLAG
        return rect((0, 0.5), pos=(day_x(first) + fx, ZIGZAG[0] + fy), size=(fs, fs))
    return rect((0, 0.5), pos=(day_x(first) - 150, -155), size=(64, 64))  # at the left end of the bar below


def week_group(week):
    first = week * 7 + 1
    last = min(first + 6, 50)
    title_key = f"week_{week + 1}" if week < 7 else "lastday"
    kids = [
        obj("plate", [rect((0, 0.5), pos=(day_x(first) + (450 if week < 7 else 0), 222),
                           size=(330 if week < 7 else 380, 80)), image("home/week_plate", ray=False)],
            [label("label", title_key, fill(12), 38, GOLD)]),
        obj("checkpoints (1)", [checkpoint_flag_rect(first), image("home/flag", ray=False, aspect=True)], active=week == 0),
        obj("days", [fill()], [day_button(l) for l in range(first, last + 1)]),
    ]
    return obj(f"week_{week}", [fill()], kids)


def level_map():
    content = obj("content", [rect((0, 0.5), pivot=(0, 0.5), size=(CONTENT_W, 700))],
                  [week_group(w) for w in range(8)]
                  + [obj("individualLine", [rect((0, 0.5), pos=(day_x(1), -230), size=(60, 76)),
                                            image("home/pin", ray=False, aspect=True)], tag="individualLine")])
    # The days scroll on past the picture's sides on a window wider than 16:9: no cut line.
    view = obj("mapView", [rect((0, 0.38), (1, 0.9), clip=True, to_sides=True, size=(0, 0)),
                           image(color="#00000000")], [content])
    scroll = obj("Scrollbar", [rect((0.5, 0), pivot=(0.5, 0), pos=(0, 238), size=(1500, 30)),
                               image(color="#2a1f5c", hit=touch_outset((1500, 30))),
                               {"type": "ScrollBar", "fields": {
                                   "size": 0.2, "handleRect": "/Canvas/map/Scrollbar/handle",
                                   "content": "/Canvas/map/mapView/content",
                                   "contentStart": [0, 0], "contentEnd": [-(CONTENT_W - 1920), 0]}}],
                 [obj("handle", [rect((0, 0), (0.2, 1), size=(0, 0)), image(color="#8f7dff")])])
    # The plate lets touches through to the scroll bar's touch area below it.
    # Far enough above the scroll bar that their touch areas do not meet.
    launch = obj("launch", [rect((0.5, 0), pivot=(0.5, 0), pos=(0, 300), size=(720, 140)), image("home/week_plate", ray=False),
                            {"type": "scr_ui_lineRender", "fields": {
                                "connectedLine": "/Canvas/map/mapView/content/individualLine",
                                "dayNumberDisplay": "/Canvas/map/theLine/launch/dayNumber",
                                "line": "/Canvas/map/theLine/line"}}],
                 [label("dayLabel", "day", rect((0, 0.5), pivot=(0, 0.5), pos=(44, 20), size=(140, 60)), 40, GOLD),
                  plain("dayNumber", "1", rect((0, 0.5), pivot=(0, 0.5), pos=(170, 20), size=(110, 70)), 52, "#ffffff"),
                  motivation_bar("motivation_bar", {"DashboardOne": True, "lineRender": "/Canvas/map/theLine/launch"},
                                 rect((0, 0.5), pivot=(0, 0.5), pos=(44, -32), size=(230, 42))),
                  text_button("play", "play", rect((1, 0.5), pivot=(1, 0.5), pos=(-26, 0), size=(300, 110)),
                              "ui/button_green", [call("/Canvas/map/theLine/launch", "Launch")], 56)],
                 tag="connectedLine")
    the_line = obj("theLine", [fill()],
                   [obj("line", [fill(), {"type": "UiLine", "fields": {
                       "color": "#ff8fb6", "width": 10,
                       "from": "/Canvas/map/theLine/launch", "to": "/Canvas/map/mapView/content/individualLine"}}]),
                    launch])
    header = [
        obj("dayCaption", [rect((0, 1), pivot=(0, 1), pos=(190, -14), size=(330, 130))],
            [plain("text", "Day 1", fill(), 64, GOLD, "left",
                   comps=[{"type": "scr_showCurrentLevel"}, {"type": "scr_ui_dayChangeAnimation"}])]),
        obj("motivation", [rect((0.5, 1), pivot=(0.5, 1), pos=(0, -30), size=(760, 110))],
            [label("title", "mayas_motivation", rect((0.5, 1), pivot=(0.5, 1), size=(760, 50)), 34, "#cbbcf2"),
             plain("value", "", rect((0.5, 0), pivot=(0.5, 0), size=(760, 60)), 44, "#ffffff",
                   comps=[{"type": "scr_moralDisplay"}])]),
        obj("coins", [rect((1, 1), pivot=(1, 1), pos=(-180, -36), size=(300, 90)), image("home/week_plate", ray=False)],
            [obj("icon", [rect((0, 0.5), pos=(46, 0), size=(70, 70)), image("ui/zcoin", ray=False, aspect=True)]),
             plain("count", "0", rect((0, 0.5), pivot=(0, 0.5), pos=(96, 0), size=(190, 70)), 48, "#ffffff", "left",
                   tag="coinCountText", comps=[{"type": "scr_coinDisplay"}])]),
        icon_button("settingsButton", "home/icon_settings", rect((1, 1), pivot=(1, 1), pos=(-40, -28), size=(110, 110)),
                    [call(SWITCH, "Switch", 6)]),
        icon_button("titleButton", "home/icon_back", rect((0, 1), pivot=(0, 1), pos=(40, -28), size=(110, 110)), [BACK]),
        # What the week's flag on the map means.
        obj("flagLegend", [rect((0, 0), pivot=(0, 0), pos=(50, 290), size=(540, 116))],
            [obj("flag", [rect((0, 0.5), pivot=(0, 0.5), size=(60, 60)), image("home/flag", ray=False, aspect=True)],),
             label("text", "flag_legend", rect((0, 0.5), pivot=(0, 0.5), pos=(72, 0), size=(468, 116)), 32, "#cbbcf2", "left",
                   bold=False, wrap=True, shrink=True, min_size=32)]),
    ]
    touch = obj("touchIndicator", [rect(size=(170, 170)), image("home/touch_ring", ray=False),
                                   {"type": "Animator", "fields": {"controller": "touch_mark", "updateMode": "unscaled"}},
                                   {"type": "scr_touchIndicator"}], active=False)
    sky = obj("sky", [fill(), image("home/map_sky", ray=False)])
    return obj("map", [fill()], [sky, view, scroll, the_line] + header + [touch])


# ---------------------------------------------------------------- toys page
TILE_W, TILE_GAP = 300, 326  # wide enough for its labels at a size a phone reads


def toy_tile(t):
    toy_path = f"/Canvas/toys/tilesView/tiles/tile_{t}"
    kids = [
        obj("base", [fill(), image("home/tile_grey", ray=False)]),
        obj("glow", [rect(pos=(0, 50), size=(260, 260)), image("home/glow", ray=False)], active=False),
        obj("toyImage", [rect(pos=(0, 62), size=(150, 200)), image(f"toys/{TOYS[t]}_seated", aspect=True),
                         # Selecting refreshes every tile, so the last choice loses its tick.
                         button(call(f"{toy_path}/toyImage", "ToySelected"),
                                *[call(f"/Canvas/toys/tilesView/tiles/tile_{k}/toyImage", "ReloadEverything")
                                  for k in range(12) if k != t]),
                         {"type": "scr_ui_toySelect", "fields": {"toyNumber": t, "greeTile": "home/tile_green",
                                                                 "greyTile": "home/tile_grey",
                                                                 "lockedColor": "#231a48", "OpenColor": "#ffffff"}},
                         {"type": "scr_toySelect_animations"}]),
        obj("selectedTick", [rect(pos=(84, 130), size=(64, 64)), image("home/tick", ray=False)], active=False),
        obj("coinImage", [rect(pos=(-70, -70), size=(46, 46)), image("ui/zcoin", ray=False, aspect=True)]),
        plain("text_cost", "0", rect(pos=(36, -70), size=(140, 50)), 38, "#ffffff", "left"),
        obj("text_unlockLevelStats", [rect(pos=(0, -124), size=(250, 60))],
            [label("label", "unlocks_at_level", rect((0.5, 1), pivot=(0.5, 1), size=(250, 38)), 30, "#cbbcf2", bold=False, shrink=True, min_size=PHONE_MIN_LABEL),
             plain("day", str(TOY_UNLOCK_DAY[t]), rect((0.5, 0), pivot=(0.5, 0), pos=(0, -6), size=(236, 40)), 30, GOLD)]),
        text_button("butUnlock", "buy", rect(pos=(0, -130), size=(200, 60)), "ui/button_green",  # inside the tile's frame
                    [call(f"{toy_path}/butUnlock", "UnlockNewToy")], 30,
                    extra=[{"type": "scr_ui_unlockToy", "fields": {"toyNumber": t}}]),
        obj("butNotEnough", [rect(pos=(0, -130), size=(244, 64)), image("ui/button_pink", color="#8a7fa8")],
            [label("label", "not_enough", fill(6), 30, "#ffffff", shrink=True, min_size=PHONE_MIN_LABEL)]),
    ]
    return obj(f"tile_{t}", [rect((0, 0.5), pivot=(0, 0.5), pos=(20 + t * TILE_GAP, 0), size=(TILE_W, 360))], kids)


def toys_page():
    view_w = 1160  # the view and its bar end inside the panel's inner line
    tiles_w = 20 + 12 * TILE_GAP
    tiles = obj("tilesView", [rect((1, 0.5), pivot=(1, 0.5), pos=(-60, 10), size=(view_w, 420), clip=True),
                              image(color="#00000000")],
                [obj("tiles", [rect((0, 0.5), pivot=(0, 0.5), size=(tiles_w, 400))], [toy_tile(t) for t in range(12)])])
    scroll = obj("scrollbar", [rect((1, 0.5), pivot=(1, 0.5), pos=(-60, -250), size=(view_w, 30)),
                               image(color="#2a1f5c", hit=touch_outset((view_w, 30))),
                               {"type": "ScrollBar", "fields": {"size": 0.3, "handleRect": "/Canvas/toys/scrollbar/handle",
                                                                "content": "/Canvas/toys/tilesView/tiles",
                                                                "contentStart": [0, 0], "contentEnd": [-(tiles_w - view_w), 0]}},
                               {"type": "scr_ui_scrollBar_toy"}],
                 [obj("handle", [rect((0, 0), (0.3, 1), size=(0, 0)), image(color="#8f7dff")])])
    # Under the chosen toy's picture: its name, what its gun does, and its gun's figures as bars.
    sc = "/Canvas/toys/showcase"

    def bar(name, key, y):
        return obj(name, [rect(pos=(0, y), size=(340, 34))],
                   [label("label", key, rect((0, 0.5), pivot=(0, 0.5), size=(160, 34)), 29, "#cbbcf2", "left", shrink=True,
                          min_size=PHONE_MIN_LABEL),
                    obj("track", [rect((1, 0.5), pivot=(1, 0.5), size=(170, 18)), image("home/motiv_track", ray=False)],
                        [obj("fill", [rect((0, 0), (1, 1), pivot=(0, 0.5), size=(0, 0)), image(color=GOLD, ray=False)])])])
    facts = {"type": "ToyFacts", "fields": {
        "nameKeys": [f"toy_name_{t}" for t in range(12)], "gunKeys": [GUN_KEYS[t] for t in range(12)],
        "nameLabel": f"{sc}/name", "gunLabel": f"{sc}/gun",
        "damageBar": f"{sc}/damage/track/fill", "rateBar": f"{sc}/rate/track/fill", "clipBar": f"{sc}/clip/track/fill"}}
    showcase = obj("showcase", [rect((0, 0.5), pivot=(0, 0.5), pos=(60, 0), size=(380, 560)), image("home/slot_card", ray=False),
                                facts],
                   # The name and what the gun does are written at the least sizes a phone reads (the longest
                   # name on two lines, the longest gun on six), so the picture above them stays small.
                   [obj("picture", [rect(pos=(0, 213), size=(150, 106)), image("toys/00_bear_seated", ray=False, aspect=True),
                                    {"type": "scr_ui_toyShowcase", "fields": {"toy": [f"toys/{n}_seated" for n in TOYS]}}]),
                    obj("name", [rect(pos=(0, 121), size=(356, 74)), text("", PHONE_MIN_BODY, GOLD, wrap=True)]),
                    obj("gun", [rect(pos=(0, -28), size=(356, 216)), text("", PHONE_MIN_BODY, "#ffffff", False, wrap=True)]),
                    bar("damage", "toy_damage", -156), bar("rate", "toy_rate", -190), bar("clip", "toy_clip", -224)])
    coins = obj("coins", [rect((1, 1), pivot=(1, 1), pos=(-60, -48), size=(300, 90)), image("home/week_plate", ray=False)],
                [obj("icon", [rect((0, 0.5), pos=(46, 0), size=(70, 70)), image("ui/zcoin", ray=False, aspect=True)]),
                 plain("count", "0", rect((0, 0.5), pivot=(0, 0.5), pos=(96, 0), size=(190, 70)), 48, "#ffffff", "left",
                       comps=[{"type": "scr_coinDisplay"}])])
    return panel("toys", "toys", [showcase, tiles, scroll, coins])


# ---------------------------------------------------------------- power-up slot shop
def power_up_page():
    p = "/Canvas/powerUp"
    rows = []
    for i, (num, name_key, icon) in enumerate([(1, "selectthis", "icon_infy"), (2, "slowmo", "icon_slomo"),
                                               (3, "dreamburst", "icon_burst"), (4, "extraz", "icon_extraZ")]):
        kids = [obj("icon", [rect((0, 0.5), pos=(60, 0), size=(90, 90)), image(f"powerups/{icon}", ray=False, aspect=True)])]
        comps = [rect((0, 1), pivot=(0, 1), pos=(60, -150 - i * 130), size=(700, 116)), image("home/week_plate", ray=False)]
        # The name (a locked row says when it comes instead), and under it what the power-up does.
        kids.append(label("puName", "infy" if num == 1 else name_key, rect((0, 0.5), pivot=(0, 0.5), pos=(130, 22), size=(540, 50)),
                          36, "#ffffff", "left", shrink=True))
        kids.append(label("about", PU_ABOUT[num], rect((0, 0.5), pivot=(0, 0.5), pos=(130, -16), size=(520, 40)), 30,
                          "#cbbcf2", "left", bold=False, shrink=True, min_size=PHONE_MIN_LABEL))
        if num != 1:
            kids[-2]["active"] = False
            kids.append(obj("textUnlock", [rect((0, 0.5), pivot=(0, 0.5), pos=(130, 22), size=(500, 50))],
                            [label("label", "unlocks_at_level", rect((0, 0.5), pivot=(0, 0.5), size=(420, 50)), 30, "#cbbcf2", "left",
                                   False, shrink=True, min_size=PHONE_MIN_LABEL),
                             plain("day", str(POWER_UP_UNLOCK_DAY[num]), rect((1, 0.5), pivot=(1, 0.5), size=(80, 50)), 32, GOLD,
                                   "right")]))
            comps[1] = image("home/week_plate", color="#5a5080", ray=False)
            comps.append({"type": "scr_powerUPUnlocks", "fields": {"powerUpNumber": num, "textUnlock": f"{p}/row_{num}/textUnlock",
                                                                   "puName": f"{p}/row_{num}/puName"}})
        rows.append(obj(f"row_{num}", comps, kids))
    shop = obj("shop", [rect((1, 0.5), pivot=(1, 0.5), pos=(-70, -20), size=(760, 560)), image("home/slot_card", ray=False),
                        {"type": "scr_ui_powerUp_manager", "fields": {
                            "unlock2": f"{p}/shop/unlock2", "unlock3": f"{p}/shop/slots",
                            "button2": f"{p}/shop/button2", "button3": f"{p}/shop/button3",
                            "unlock2TextEnough": f"{p}/shop/button2/enough", "unlock2TextNotEnough": f"{p}/shop/button2/notEnough",
                            "messsageBox": "/Canvas/messageBox", "notYetLabel": f"{p}/shop/notYet",
                            "slotSquares": [f"{p}/shop/slots/slot_{i}" for i in range(3)],
                            "sr_open": "powerups/slot_empty", "sr_forSale": "powerups/slot_add",
                            "sr_locked": "powerups/slot_locked"}}],
               [obj("slots", [rect((0.5, 1), pivot=(0.5, 1), pos=(0, -50), size=(600, 160))],
                    [obj(f"slot_{i}", [rect(pos=((i - 1) * 190, 0), size=(150, 150)), image("powerups/slot_empty", ray=False, aspect=True)])
                     for i in range(3)]),
                dict(label("unlock2", "all_slots_open", rect(pos=(0, -215), size=(640, 80)), 40, GOLD), active=False),
                dict(label("notYet", "slots_later", rect(pos=(0, 40), size=(600, 200)), 44, GOLD, wrap=True), active=False),
                obj("button2", [rect(pos=(0, -90), size=(460, 120)), image("ui/button_gold"),
                                button(call(f"{p}/shop", "BuySlot"))],
                    [label("buy", "unlock", rect(pos=(0, 18), size=(420, 56)), 44, INK),
                     plain("enough", "25000 z", rect(pos=(0, -30), size=(420, 46)), 34, INK),
                     plain("notEnough", "25000 z", rect(pos=(0, -30), size=(420, 46)), 34, "#8a1c2c")]),
                obj("button3", [rect((0.5, 0), pivot=(0.5, 0), pos=(0, 40), size=(10, 10))], active=False)])
    return panel("powerUp", "pups", rows + [shop])


# ---------------------------------------------------------------- medal page
def medal_page():
    p = "/Canvas/medal"
    # Eleven medals a row, a thumb's touch apart, so that each takes its own touch on a phone. A new
    # medal swells to 1.1 and sways 20 degrees either way: its turned square stays inside its cell
    # (80 x 1.1 x (cos 20 + sin 20) < 116).
    # The grid's card is as wide as the panel allows (its rounded border clear of the medals at the
    # sides); above and below only a narrow margin is left.
    cols, rows, cell, size, pad, side = 13, 4, PHONE_MIN_TOUCH, 80, 4, 40
    assert cols * rows >= len(MEDAL_KEYS)
    icons = []
    for n, key in enumerate(MEDAL_KEYS):
        r, c = divmod(n, cols)
        x, y = side + c * cell + cell / 2, -pad - r * cell - cell / 2
        # The empty place sits where the medal's disc will be (the ribbon rises above it).
        # Touching the empty place of a medal not earned yet says how to earn it.
        how, number, end = MEDAL_HOW[n]
        # It takes touches where its medal will, so that an earned medal takes them all.
        icons.append(obj(f"place_{n}", [rect((0, 1), pos=(x, y), size=(size, size)),
                                        image(color="#00000000", hit=touch_outset((size, size))),
                                        button(call(f"{p}/grid/place_{n}", "Show")),
                                        {"type": "MedalHowTo", "fields": {"medalNumber": n, "howKey": how, "number": number,
                                                                          "endKey": end}}],
                         [obj("disc", [rect(pos=(0, -size * 0.13), size=(size * 0.72, size * 0.72)),
                                       image("home/day_grey", color="#3a2d74", ray=False, aspect=True)])]))
        icons.append(obj(f"medal_{n}", [rect((0, 1), pos=(x, y), size=(size, size)),
                                        image(f"medals/{key}", aspect=True, hit=touch_outset((size, size))),
                                        button(call(f"{p}/grid/medal_{n}", "IamOpened")),
                                        {"type": "scr_ui_badgeManager", "fields": {"medalNumber": n}},
                                        {"type": "scr_ui_animate", "fields": {"zoom": True, "twirl": True}}]))
    # The grid spans the panel, and under it a strip the whole grid wide holds the touched medal and
    # its description: at the least size a phone reads as body text (MEDAL_TEXT_SIZE) the longest
    # description takes four lines of that width. The medal's title and the count sit in the title
    # row, beside the page's title moved to the left.
    grid_w, grid_h = cols * cell + 2 * side, rows * cell + 2 * pad
    grid_x, grid_top = (1700 - grid_w) / 2, 136
    grid = obj("grid", [rect((0, 1), pivot=(0, 1), pos=(grid_x, -grid_top), size=(grid_w, grid_h)),
                        image("home/slot_card", ray=False)], icons)
    strip_top = grid_top + grid_h + 6
    detail = obj("detail", [rect((0, 1), pivot=(0, 1), pos=(grid_x, -strip_top), size=(grid_w, 764 - strip_top)),
                            image("home/slot_card", ray=False)],
                 # Empty until a medal is touched: the medal whose picture it shows counts as chosen.
                 [obj("medalInquestion", [rect((0, 0.5), pivot=(0, 0.5), pos=(14, 0), size=(130, 130)),
                                          image(color="#ffffff00", ray=False, aspect=True)]),
                  obj("medal_text", [rect((0, 0), (1, 1), pivot=(0, 0.5), pos=(160, 0), size=(-160 - 16, -6)),
                                     text("", MEDAL_TEXT_SIZE, "#ffffff", False, align="left", wrap=True)])])
    title = plain("medal_title", "", rect((0, 1), pivot=(0, 1), pos=(560, -40), size=(760, 98)), 30, GOLD)
    counter = obj("counter", [rect((1, 1), pivot=(1, 1), pos=(-56, -40), size=(300, 98))],
                  [plain("count", "0/52", fill(), 48, GOLD, comps=[{"type": "scr_ui_medalCounter"}])])
    return panel("medal", "medal_ui", [grid, detail, title, counter],
                 title_rect=rect((0, 1), pivot=(0, 1), pos=(160, -44), size=(380, 90)))


# ---------------------------------------------------------------- story book
BOOK_ICON_GAP = PHONE_MIN_TOUCH + 4  # each page's icon a thumb's touch of its own


def book_page():
    p = "/Canvas/book"
    texts = []
    for i, ks in enumerate(STORY_KEYS):
        # Between the title row and the page icons, so that the longest page keeps clear of both.
        comps = [rect((1, 0.5), pivot=(1, 0.5), pos=(-70, 12), size=(1000, 514))]
        if ks:
            comps += [text(ks[0], 32, "#ffffff", False, "left", wrap=True),
                      {"type": "scr_ui_allText", "fields": {"textOnLabel": ks[0], "moreLabels": ks[1:]}}]
        texts.append(obj(f"text_{i}", comps, active=False))
    icons = [obj(f"icon_{i}", [rect((0.5, 0), pos=((i - 4.5) * BOOK_ICON_GAP, 92), size=(80, 80)),
                               image("home/book_icon", aspect=True, hit=touch_outset((80, 80))),
                               button(call(p, "OpenBook", i))]) for i in range(10)]
    hidden = obj("hiddenName", [rect((0, 0), pivot=(0, 0), pos=(60, 40), size=(200, 80)),
                                image("medals/secretAllStar", aspect=True, hit=touch_outset((200, 80))),
                                button(call(f"{p}/picture/hiddenName", "OnTap")), {"type": "scr_myNameReveal", "fields": {"book": p}}])
    picture = obj("picture", [rect((0, 0.5), pivot=(0, 0.5), pos=(120, 30), size=(460, 460)), image("loading/story_0", ray=False)], [hidden])
    arrows = [icon_button("previous", "home/arrow_left", rect((0, 0), pos=(150, 110), size=(100, 100)), [call(p, "FlipPage", 0)]),
              icon_button("next", "home/arrow_right", rect((1, 0), pos=(-150, 110), size=(100, 100)), [call(p, "FlipPage", 1)])]
    b = panel("book", "storybook", [picture] + texts + [obj("icons", [fill()], icons)] + arrows)
    b["components"].append({"type": "scr_ui_storyBook_collection", "fields": {
        "img": [f"loading/story_{i}" for i in range(10)], "img_blank": [f"loading/story_blank_{i}" for i in range(10)],
        "textObj": [f"{p}/text_{i}" for i in range(10)], "booksIcon": [f"{p}/icons/icon_{i}" for i in range(10)],
        "bookButton": [f"{p}/previous", f"{p}/next"], "imgHolder": f"{p}/picture"}})
    return b


# ---------------------------------------------------------------- settings
def settings_page():
    p = "/Canvas/settings"

    def row(name, key, y, control):
        return obj(name, [rect((0, 1), pivot=(0, 1), pos=(120, y), size=(700, 100))],
                   [label("label", key, rect((0, 0.5), pivot=(0, 0.5), size=(330, 80)), 44, "#ffffff", "left", wrap=True,
                          shrink=True), control])

    def slider(name):
        return obj(name, [rect((0, 0.5), pivot=(0, 0.5), pos=(340, 0), size=(360, 40)),
                          image("ui/slider_track", hit=touch_outset((360, 40))),
                          {"type": "Slider", "fields": {"value": 1, "fillRect": f"{p}/{name}Row/{name}/fill",
                                                        "handleRect": f"{p}/{name}Row/{name}/handle"}}],
                   [obj("fill", [rect((0, 0), (1, 1), size=(0, 0)), image("ui/slider_fill", ray=False)]),
                    obj("handle", [rect((1, 0.5), (1, 0.5), size=(60, 60)), image("ui/slider_handle", ray=False)])])

    def checkbox(name, op, arg, tick_name):
        # A numbered choice writes its number beside the box, where the tick cannot cover it; the
        # number is part of the tappable area. Numbered choices sit on a plate of one colour set
        # (button1 ...): the chosen one full, the others at half strength.
        box, number = 90, (60 if arg else 0)
        kids = [obj("box", [rect((0, 0.5), pivot=(0, 0.5), size=(box, box)), image("home/checkbox", ray=False)]),
                obj(tick_name, [rect((0, 0.5), pivot=(0, 0.5), pos=(6, 0), size=(box - 12, box - 12)),
                                image("home/tick", ray=False)], active=False)]
        if arg:
            kids.append(plain("n", str(arg), rect((0, 0.5), pivot=(0, 0.5), pos=(box + 4, 0), size=(number - 4, box)),
                              44, INK))
        comps = [rect((0, 0.5), pivot=(0, 0.5), pos=(340 if arg != 2 else 530, 0), size=(box + number, box)),
                 image("ui/button_blue", color="#ffffff", hit=touch_outset((box + number, box))) if arg
                 else image(color="#00000000", hit=touch_outset((box, box))),
                 button(call(p, op, arg) if arg is not None else call(p, op))]
        if arg:
            comps.append({"type": "scr_buttoColorAlpha"})
        return obj(name, comps, kids)

    def language(name, code, title, x):
        # Each language is named in itself, so a player finds theirs whatever the screen speaks.
        box = 90
        return obj(name, [rect((0, 0.5), pivot=(0, 0.5), pos=(x, 0), size=(box + 190, box)),
                          image(color="#00000000", hit=touch_outset((box + 190, box))),
                          button(call(p, "SetLanguage", code))],
                   [obj("box", [rect((0, 0.5), pivot=(0, 0.5), size=(box, box)), image("home/checkbox", ray=False)]),
                    obj("tick", [rect((0, 0.5), pivot=(0, 0.5), pos=(6, 0), size=(box - 12, box - 12)),
                                 image("home/tick", ray=False)], active=False),
                    plain("name", title, rect((0, 0.5), pivot=(0, 0.5), pos=(box + 8, 0), size=(182, box)), 40, "#cbbcf2",
                          "left")])

    control = obj("controls", [rect((0, 0.5), pivot=(0, 0.5), size=(700, 90))],
                  [checkbox("button1", "PlayerControl", 1, "tick"), checkbox("button2", "PlayerControl", 2, "tick")])
    left = [
        row("musicRow", "music", -150, slider("music")),
        row("soundRow", "sound", -270, slider("sound")),
        row("fullScreenRow", "fullscreen", -390, checkbox("fullScreen", "ToggleFullScreen", None, "tick")),
        row("controlRow", "controls", -510, control),
        # What the two aiming choices do, beside them (the right-hand buttons start 250 further on).
        label("controlHelp", "aim_help", rect((0, 1), pivot=(0, 1), pos=(815, -505), size=(250, 90)), 29, "#cbbcf2", "left",
              bold=False, shrink=True, min_size=PHONE_MIN_LABEL),
        row("languageRow", "language", -630,
            obj("languages", [rect((0, 0.5), pivot=(0, 0.5), size=(900, 90))],
                [language("en", "en", "English", 340), language("sp", "sp", "Español", 630)])),
    ]
    # The privacy policy always opens (the page shipped with the game without a maker site); rating
    # and reporting need a configured address and hide without one, so they come after it.
    right = [
        text_button("privacy", "privacy", rect((1, 1), pivot=(1, 1), pos=(-120, -150), size=(520, 100)), "ui/button_blue",
                    [call(f"{p}/links", "OpenLink")], 40),
        text_button("rate", "ratethegame", rect((1, 1), pivot=(1, 1), pos=(-120, -270), size=(520, 100)), "ui/button_blue",
                    [call(f"{p}/links", "CallRateTheGame")], 40),
        text_button("report", "reportissue", rect((1, 1), pivot=(1, 1), pos=(-120, -390), size=(520, 100)), "ui/button_blue",
                    [call(f"{p}/links", "OpenBugReport")], 40),
        obj("reset", [rect((1, 1), pivot=(1, 1), pos=(-120, -510), size=(520, 120)), image("ui/button_pink"),
                      button(call(f"{p}/reset", "ResetNowInitiate")),
                      {"type": "scr_UIGAMEData", "fields": {"text": f"{p}/resetConfirm", "button1": f"{p}/resetConfirm/yes",
                                                            "button2": f"{p}/resetConfirm/no"}}],
            [label("label", "gamereset", rect(pos=(0, 6), size=(500, 90)), 30, INK)]),  # two lines on the face
        obj("links", [rect(size=(1, 1)), {"type": "scr_ui_privacyPolicy", "fields": {"bugReportControl": f"{p}/report"}},
                      {"type": "scr_rateTheGame", "fields": {"rateControl": f"{p}/rate"}}]),
    ]
    confirm = obj("resetConfirm", [fill(), image(color="#0b0820ee")],
                  [obj("box", [rect(size=(1100, 520)), image("home/slot_card")],
                       [label("message", "areyousureyouwanttodelete", rect(pos=(0, 90), size=(1000, 240)), 40, "#ffffff", wrap=True)]),
                   text_button("yes", "yes", rect(pos=(-220, -150), size=(320, 110)), "ui/button_pink",
                               [call(f"{p}/reset", "ResetButtonPressed")], 48),
                   text_button("no", "no", rect(pos=(220, -150), size=(320, 110)), "ui/button_green",
                               [call(f"{p}/resetConfirm/no", "ResetCancelled")], 48,
                               extra=[{"type": "scr_UIGAMEData", "fields": {"cancelButton": True, "text": f"{p}/resetConfirm",
                                                                            "button1": f"{p}/resetConfirm/yes",
                                                                            "button2": f"{p}/resetConfirm/no"}}])])
    # The build's version, small in the bottom corner; written by scr_settings.
    version = plain("version", "", rect((1, 0), pivot=(1, 0), pos=(-70, 40), size=(560, 40)), 24, "#8f80c0", "right")
    s = panel("settings", "set", left + right + [version, confirm])
    s["components"].append({"type": "scr_settings", "fields": {
        "versionLabel": f"{p}/version",
        "languageTickEn": f"{p}/languageRow/languages/en/tick", "languageTickSp": f"{p}/languageRow/languages/sp/tick",
        "controlTick1": f"{p}/controlRow/controls/button1/tick", "controlTick2": f"{p}/controlRow/controls/button2/tick",
        "controlChoice1": f"{p}/controlRow/controls/button1", "controlChoice2": f"{p}/controlRow/controls/button2",
        "musicSlider": f"{p}/musicRow/music", "soundSlider": f"{p}/soundRow/sound",
        "fullScreenTick": f"{p}/fullScreenRow/fullScreen/tick"}})
    return s


# ---------------------------------------------------------------- toolbar and dialogs
TOOL_X = [-640, -320, 0, 320, 640]
# The general sound library's clips by index, as in the level scenes: 6 button, 7 accept, 8 confirm, 9 refuse.
GENERAL_CLIPS = ["sfx/reload", "sfx/child_hit", "sfx/gun_shot", "sfx/slot_1", "sfx/slot_2", "sfx/slot_3",
                 "sfx/button", "sfx/accept", "sfx/confirm", "sfx/refuse"]


TOOL_ITEMS = [("playIcon", "home/icon_map", 0, 1), ("toyIcon", "home/icon_toys", 1, 2), ("powerUpIcon", "home/icon_powerups", 2, 3),
              ("medalIcon", "home/icon_medals", 8, 4), ("bookIcon", "home/icon_book", 7, 5)]


def toolbar_places():
    """Entry n: the toolbar place of panel n, 0 for panels without a toolbar icon."""
    places = [0] * 9
    for _, _, n, pos in TOOL_ITEMS:
        places[n] = pos
    return places


def toolbar():
    items = TOOL_ITEMS
    slider = obj("yellow_slider", [rect(size=(220, 190)), image("home/highlight", ray=False)])
    slider["position"] = [TOOL_X[0], 0]  # the glide moves the local x between the five places
    kids = [slider]
    for (name, sprite, n, pos), x in zip(items, TOOL_X):
        # The panel switch moves the highlight, for these icons and for panels opened any other way.
        comps = [rect(pos=(x, 0), size=(150, 150)), image(sprite, aspect=True),
                 button(call(SWITCH, "Switch", n), *([call("/Canvas/book", "OpenBook", 0)] if n == 7 else []))]
        if name in ("toyIcon", "powerUpIcon", "medalIcon"):
            comps.append({"type": "scr_ui_animate", "fields": {"zoom": True, "upAndDown": True}})
        kids.append(obj(name, comps))
    # The bar itself lets touches through to the map's scroll bar just above its icons.
    return obj("toolbar", [rect((0.5, 0), pivot=(0.5, 0), pos=(0, 14), size=(1800, 210)), image("home/toolbar", ray=False),
                           {"type": "scr_bottomToolbar", "fields": {**{f"pos{i + 1}": x for i, x in enumerate(TOOL_X)},
                                                                    "yellow_slider": "/Canvas/toolbar/yellow_slider"}}], kids)


def dialogs():
    msgs = []
    for i in range(8):
        key = {0: "something_wrong", 1: "try_again_later", 2: "appearsOffline", 7: "slot_bought"}.get(i, "okay")
        msgs.append(obj(f"message_{i}", [fill(40)], [label("label", key, rect(pos=(0, 50), size=(900, 240)), 44, "#ffffff", wrap=True)], active=False))
    message_box = obj("messageBox", [fill(), image(color="#0b0820dd"),
                                     {"type": "scr_messageBox_work", "fields": {"message": [f"/Canvas/messageBox/box/message_{i}" for i in range(8)],
                                                                                "oopsButton": "/Canvas/messageBox/box/oops"}}],
                      [obj("box", [rect(size=(1000, 480)), image("home/slot_card")],
                           msgs + [text_button("ok", "okay", rect(pos=(0, -150), size=(320, 110)), "ui/button_green",
                                               [call("/Canvas/messageBox", "CloseBox")], 46),
                                   obj("oops", [rect(pos=(0, -150), size=(10, 10))], active=False)])])
    offline = obj("offlineBox", [rect((0.5, 1), pivot=(0.5, 1), pos=(0, -160), size=(1200, 170)), image("home/week_plate"),
                                 {"type": "scr_offlineMessageBox"}],
                  [label("label", "appearsOffline", rect((0, 0), (1, 1), size=(-140, -40)), 32, "#ffffff", wrap=True)],
                  tag="offlineBox")
    quit_box = {"prefab": "ui/quitBox"}
    return [message_box, offline, quit_box]


def scene():
    canvas = obj("Canvas", [{"type": "Canvas", "fields": {"sortingOrder": 10}}, {"type": "scr_loadLevel"},
                            {"type": "scr_ui_panelSwitch", "fields": {
                                "blackShade": "/Canvas/blackShade", "toys": "/Canvas/toys", "powerUp": "/Canvas/powerUp",
                                "settings": "/Canvas/settings", "book": "/Canvas/book", "medal": "/Canvas/medal",
                                "theLine": "/Canvas/map/theLine", "playIcon": "/Canvas/toolbar/playIcon",
                                "toyIcon": "/Canvas/toolbar/toyIcon", "powerUpIcon": "/Canvas/toolbar/powerUpIcon",
                                "settingsIcon": "/Canvas/map/settingsButton", "medalIcon": "/Canvas/toolbar/medalIcon",
                                "otherIcons": ["/Canvas/toolbar/bookIcon"],
                                "active": GOLD, "normal": "#ffffff", "spcial": "#b9a7ff",
                                "toolbar": "/Canvas/toolbar", "toolbarPlaces": toolbar_places()}},
                            # Back closes the topmost dialog, then an open panel, then asks before quitting.
                            {"type": "scr_backKey", "fields": {"quitBox": "/Canvas/quitBox", "closeControls": [
                                "/Canvas/settings/resetConfirm/no", "/Canvas/messageBox/box/ok",
                                "/Canvas/toys/back", "/Canvas/powerUp/back", "/Canvas/medal/back",
                                "/Canvas/book/back", "/Canvas/settings/back"]}}],
                 [level_map(), obj("blackShade", [fill(), image(color="#0b0820d8")], active=False),
                  toys_page(), power_up_page(), medal_page(), book_page(), settings_page(), toolbar()] + dialogs())
    return {
        "include": ["_game_data"],
        "objects": [
            obj("Main Camera", [{"type": "Camera", "fields": {"backgroundColor": "#0b0820", "fillWindow": True}}], tag="MainCamera"),
            # The sky beyond the map's picture, seen only on windows wider than 16:9.
            obj("skyBeyond", [{"type": "SpriteRenderer", "fields": {"sprite": "beyond/map_sky", "sortingOrder": -100}}]),
            obj("uiMusic", [{"type": "AudioSource", "fields": {"clip": "music/home_loop", "loop": True, "playOnAwake": True, "volume": 0.6}},
                            {"type": "scr_ui_uiMusic"}], tag="uiMusic"),
            obj("uiSfx", [{"type": "AudioSource", "fields": {"loop": False}},
                          {"type": "scr_ui_buttonSFX", "fields": {"normalClick": "sfx/button", "commitClick": "sfx/confirm",
                                                                  "fillClick": "sfx/accept", "spacialClick": "sfx/refuse",
                                                                  "characterUnlocked": "music/won_tada"}}], tag="uiSfx"),
            # The general clips the shared controls play (the slot shop's, the quit box's).
            obj("music_library", [{"type": "scr_music_libraryGeneral", "fields": {"soundClip": GENERAL_CLIPS}}], tag="music_library"),
            obj("GameController", [{"type": "Translations"}], tag="GameController"),
            canvas,
        ],
    }


if __name__ == "__main__":
    s = scene()
    s["objects"][0]["position"] = [0, 0, -10]
    out = os.path.join(ROOT, "content", "scenes", "03_home_2.json")
    with open(out, "w") as f:
        f.write("// The home screen between nights; written by scripts/make_home.py (edit that, not this).\n")
        json.dump(s, f, indent=1)
        f.write("\n")
