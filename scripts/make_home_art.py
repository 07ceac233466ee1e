#!/usr/bin/env python3
"""Writes the home screens' art: the 52 medal pictures, the story-book pages, the home icons and the
toys' faces.

Flat shapes, thick round outlines, the night palette. Pictures that show a toy or a floater reuse
that figure's own SVG shapes, so a medal and the figure in play always match.
Run from the repository root: scripts/make_home_art.py
"""
import math
import os
import re

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
ART = os.path.join(ROOT, "content", "art")
INK = "#1a1238"
TOYS = ["00_bear", "01_kangaroo", "02_monkey", "03_tiger", "04_polar", "05_cow",
        "06_bunny", "07_turtle", "08_panda", "09_elephant", "10_owl", "11_unicorn"]


def write(rel, body, w=300, h=300):
    path = os.path.join(ART, rel + ".svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n{body}\n</svg>\n')


def inner(rel):
    """The shapes of an existing picture and its size."""
    text = open(os.path.join(ART, rel + ".svg")).read()
    m = re.search(r"<svg[^>]*width=\"([\d.]+)\"[^>]*height=\"([\d.]+)\"[^>]*>(.*)</svg>", text, re.S)
    body = re.sub(r"<!--.*?-->", "", m.group(3), flags=re.S)
    return float(m.group(1)), float(m.group(2)), body


def place(rel, cx, cy, size):
    """An existing picture fitted into a size x size box centred on (cx, cy)."""
    w, h, body = inner(rel)
    k = size / max(w, h)
    return f'<g transform="translate({cx - w * k / 2:.1f},{cy - h * k / 2:.1f}) scale({k:.4f})">{body}</g>'


def star(cx, cy, r, fill="#fff3c4", stroke=INK, sw=7, inner_ratio=0.45):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * inner_ratio
        pts.append(f"{cx + rr * math.cos(a):.1f},{cy + rr * math.sin(a):.1f}")
    return f'<polygon points="{" ".join(pts)}" fill="{fill}" stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round"/>'


def toy_face(toy, cx, cy, size):
    head = place(f"toys/{toy}_head", cx, cy, size)
    face = place("toys/face_idle", cx, cy + size * 0.05, size * 0.5)
    return head + face


# ---------------------------------------------------------------- medals
RIMS = {  # rim, face colour by family
    "powerup": ("#3a6bc4", "#7fb0ff"), "retry": ("#b0486f", "#ff8fb6"), "toys": ("#c48a2c", "#ffd66b"),
    "kills": ("#8a3030", "#ff7a6b"), "encounter": ("#3f8a5a", "#6fd49a"), "goodnight": ("#3b2c8a", "#8f7dff"),
    "complete": ("#c48a2c", "#ffe08a"), "location": ("#2c7f8a", "#6fd4d0"), "toy": ("#7a4fc4", "#c3a6ff"),
    "allstar": ("#c44f8a", "#ffb0e0"),
}


def medal(family, emblem):
    rim, face = RIMS[family]
    return (f'<path d="M110 20 L150 120 L190 20 Z" fill="#c0527a" stroke="{INK}" stroke-width="10" stroke-linejoin="round"/>'
            f'<path d="M70 20 L130 130 L150 110 L110 20 Z" fill="#7f9cff" stroke="{INK}" stroke-width="10" stroke-linejoin="round"/>'
            f'<path d="M230 20 L170 130 L150 110 L190 20 Z" fill="#7f9cff" stroke="{INK}" stroke-width="10" stroke-linejoin="round"/>'
            f'<circle cx="150" cy="190" r="96" fill="{rim}" stroke="{INK}" stroke-width="12"/>'
            f'<circle cx="150" cy="184" r="90" fill="{face}" stroke="{INK}" stroke-width="12"/>'
            f'<circle cx="150" cy="184" r="70" fill="none" stroke="#ffffff" stroke-opacity="0.4" stroke-width="6" stroke-dasharray="3 16" stroke-linecap="round"/>'
            + emblem)


def hourglass():
    return (f'<path d="M112 130 L188 130 L188 140 Q188 170 158 184 Q188 198 188 228 L188 238 L112 238 L112 228 Q112 198 142 184 Q112 170 112 140 Z" fill="#fff3c4" stroke="{INK}" stroke-width="8" stroke-linejoin="round"/>'
            f'<path d="M128 150 L172 150 Q166 170 150 178 Q134 170 128 150 Z" fill="#ffd66b"/>'
            f'<path d="M126 226 Q150 200 174 226 Z" fill="#ffd66b"/>'
            f'<rect x="104" y="122" width="92" height="14" rx="7" fill="#7f9cff" stroke="{INK}" stroke-width="7"/>'
            f'<rect x="104" y="232" width="92" height="14" rx="7" fill="#7f9cff" stroke="{INK}" stroke-width="7"/>')


def burst():
    rays = "".join(f'<path d="M150 184 L{150 + 78 * math.cos(a):.1f} {184 + 78 * math.sin(a):.1f}" stroke="{INK}" stroke-width="18" stroke-linecap="round"/>'
                   f'<path d="M150 184 L{150 + 78 * math.cos(a):.1f} {184 + 78 * math.sin(a):.1f}" stroke="#fff3c4" stroke-width="7" stroke-linecap="round"/>'
                   for a in [i * math.pi / 4 for i in range(8)])
    return rays + f'<circle cx="150" cy="184" r="34" fill="#ffd66b" stroke="{INK}" stroke-width="8"/>' + star(150, 184, 20, "#fff3c4", INK, 5)


def zshield():
    return (f'<path d="M150 112 L212 136 Q212 220 150 252 Q88 220 88 136 Z" fill="#b9f0ff" stroke="{INK}" stroke-width="9" stroke-linejoin="round"/>'
            f'<path d="M122 150 L178 150 L124 214 L180 214" fill="none" stroke="{INK}" stroke-width="20" stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="M122 150 L178 150 L124 214 L180 214" fill="none" stroke="#ffffff" stroke-width="8" stroke-linecap="round" stroke-linejoin="round"/>')


def retry_arrow():
    return (f'<path d="M196 184 A46 46 0 1 1 170 142" fill="none" stroke="{INK}" stroke-width="26" stroke-linecap="round"/>'
            f'<path d="M196 184 A46 46 0 1 1 170 142" fill="none" stroke="#fff3c4" stroke-width="12" stroke-linecap="round"/>'
            f'<path d="M160 118 L200 138 L166 166 Z" fill="#fff3c4" stroke="{INK}" stroke-width="8" stroke-linejoin="round"/>')


def toy_group(toys):
    n = len(toys)
    out = f'<rect x="88" y="196" width="124" height="62" rx="12" fill="#c0527a" stroke="{INK}" stroke-width="8"/>'
    xs = {2: [120, 180], 3: [104, 150, 196]}[n]
    for x, t in zip(xs, toys):
        out += toy_face(t, x, 168 if x != 150 else 150, 66)
    return out


def crosshair(level):
    out = (f'<circle cx="150" cy="184" r="52" fill="#fff3c4" stroke="{INK}" stroke-width="9"/>'
           f'<circle cx="150" cy="184" r="22" fill="#ff7a6b" stroke="{INK}" stroke-width="7"/>')
    for a in [0, 90, 180, 270]:
        r = math.radians(a)
        out += f'<path d="M{150 + 40 * math.cos(r):.1f} {184 + 40 * math.sin(r):.1f} L{150 + 72 * math.cos(r):.1f} {184 + 72 * math.sin(r):.1f}" stroke="{INK}" stroke-width="10" stroke-linecap="round"/>'
    for i in range(level):  # one small star per rank, along the bottom
        x = 150 + (i - (level - 1) / 2) * 30
        out += star(x, 258, 14, "#ffd66b", INK, 4)
    return out


def helmet(cx, cy, w):
    return (f'<path d="M{cx - w / 2} {cy} Q{cx - w / 2} {cy - w * 0.55} {cx} {cy - w * 0.55} Q{cx + w / 2} {cy - w * 0.55} {cx + w / 2} {cy} Z" fill="#9aa3b8" stroke="{INK}" stroke-width="7" stroke-linejoin="round"/>'
            f'<rect x="{cx - w / 2 - 6}" y="{cy - 6}" width="{w + 12}" height="14" rx="7" fill="#c9d0e0" stroke="{INK}" stroke-width="6"/>')


def blob_eyes(cx, cy, gap=18, r=9):
    return (f'<ellipse cx="{cx - gap}" cy="{cy}" rx="{r}" ry="{r * 1.2}" fill="#fff7e0" stroke="{INK}" stroke-width="4"/>'
            f'<ellipse cx="{cx + gap}" cy="{cy}" rx="{r}" ry="{r * 1.2}" fill="#fff7e0" stroke="{INK}" stroke-width="4"/>'
            f'<circle cx="{cx - gap + 2}" cy="{cy + 3}" r="{r * 0.45}" fill="{INK}"/><circle cx="{cx + gap - 2}" cy="{cy + 3}" r="{r * 0.45}" fill="{INK}"/>')


def crawler(color="#8fd46f", helmeted=False):
    legs = "".join(f'<path d="M{x} 214 L{x - 8} 240" stroke="{INK}" stroke-width="8" stroke-linecap="round"/>' for x in (112, 136, 164, 188))
    body = (legs + f'<path d="M92 222 Q92 150 150 150 Q208 150 208 222 Z" fill="{color}" stroke="{INK}" stroke-width="9" stroke-linejoin="round"/>'
            + blob_eyes(150, 184) + f'<path d="M136 204 Q150 212 164 204" fill="none" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>')
    return body + (helmet(150, 162, 96) if helmeted else "")


def spider(helmeted=False):
    legs = ""
    for side in (-1, 1):
        for i, dy in enumerate((-22, -4, 14, 30)):
            legs += f'<path d="M{150 + side * 30} {190 + dy * 0.4} Q{150 + side * 70} {170 + dy} {150 + side * 80} {210 + dy}" fill="none" stroke="{INK}" stroke-width="8" stroke-linecap="round"/>'
    body = (f'<path d="M150 108 L150 150" stroke="{INK}" stroke-width="5" stroke-dasharray="4 8" stroke-linecap="round"/>' + legs
            + f'<circle cx="150" cy="190" r="42" fill="#6b4fa8" stroke="{INK}" stroke-width="9"/>' + blob_eyes(150, 184, 15, 8))
    return body + (helmet(150, 166, 78) if helmeted else "")


def plane():
    return (f'<path d="M86 190 L214 150 L170 226 L150 196 Z" fill="#fff3c4" stroke="{INK}" stroke-width="9" stroke-linejoin="round"/>'
            f'<path d="M150 196 L214 150 L138 214 Z" fill="#cbbcf2" stroke="{INK}" stroke-width="7" stroke-linejoin="round"/>'
            f'<circle cx="122" cy="150" r="24" fill="#7f8cff" stroke="{INK}" stroke-width="7"/>' + blob_eyes(122, 150, 9, 5))


def bomb_bag():
    return (f'<path d="M110 160 Q150 138 190 160 L204 236 Q150 254 96 236 Z" fill="#b07a4f" stroke="{INK}" stroke-width="9" stroke-linejoin="round"/>'
            f'<path d="M126 156 Q150 126 174 156" fill="none" stroke="{INK}" stroke-width="8" stroke-linecap="round"/>'
            f'<circle cx="150" cy="204" r="24" fill="#2a2140" stroke="{INK}" stroke-width="6"/>'
            f'<path d="M160 186 Q170 170 182 172" fill="none" stroke="#ffd66b" stroke-width="6" stroke-linecap="round"/>' + star(186, 170, 10, "#ff9f4a", INK, 3))


def bomber():
    return (f'<rect x="100" y="196" width="64" height="46" rx="10" fill="#8a5a3a" stroke="{INK}" stroke-width="8"/>'
            f'<circle cx="118" cy="246" r="10" fill="#fff3c4" stroke="{INK}" stroke-width="6"/><circle cx="148" cy="246" r="10" fill="#fff3c4" stroke="{INK}" stroke-width="6"/>'
            f'<circle cx="132" cy="186" r="18" fill="#2a2140" stroke="{INK}" stroke-width="6"/>'
            f'<path d="M168 230 Q176 150 210 150 Q236 150 236 180 L236 236 Z" fill="#ff8f6b" stroke="{INK}" stroke-width="8" stroke-linejoin="round"/>'
            + blob_eyes(210, 176, 10, 6))


def boss():
    return (f'<path d="M88 250 L88 176 Q88 118 150 118 Q212 118 212 176 L212 250 Q196 236 180 250 Q165 264 150 250 Q135 236 120 250 Q104 264 88 250 Z" fill="#9b4fc4" stroke="{INK}" stroke-width="9" stroke-linejoin="round"/>'
            f'<path d="M110 122 L120 90 L138 112 L150 82 L162 112 L180 90 L190 122 Z" fill="#ffd66b" stroke="{INK}" stroke-width="8" stroke-linejoin="round"/>'
            + blob_eyes(150, 172, 24, 12)
            + f'<path d="M124 214 Q150 198 176 214" fill="none" stroke="{INK}" stroke-width="7" stroke-linecap="round"/>')


def moon_stars(count):
    out = (f'<path d="M176 128 A62 62 0 1 0 206 218 A50 50 0 1 1 176 128 Z" fill="#fff3c4" stroke="{INK}" stroke-width="8" stroke-linejoin="round"/>')
    for i in range(count):  # one star per week slept through
        a = math.radians(200 + i * (140 / max(count - 1, 1))) if count > 1 else math.radians(270)
        out += star(150 + 62 * math.cos(a) - 10, 190 + 62 * math.sin(a), 12, "#ffd66b", INK, 4)
    return out


def trophy():
    return (f'<path d="M110 130 L190 130 L184 186 Q176 214 150 214 Q124 214 116 186 Z" fill="#ffd66b" stroke="{INK}" stroke-width="9" stroke-linejoin="round"/>'
            f'<path d="M112 142 Q84 142 90 168 Q96 188 118 188" fill="none" stroke="{INK}" stroke-width="8"/>'
            f'<path d="M188 142 Q216 142 210 168 Q204 188 182 188" fill="none" stroke="{INK}" stroke-width="8"/>'
            f'<rect x="140" y="212" width="20" height="22" fill="#c48a2c" stroke="{INK}" stroke-width="7"/>'
            f'<rect x="116" y="232" width="68" height="20" rx="6" fill="#7f9cff" stroke="{INK}" stroke-width="8"/>' + star(150, 168, 20, "#fff3c4", INK, 5))


def location(kind):
    if kind == 0:  # home
        return (f'<path d="M96 184 L150 130 L204 184 L204 246 L96 246 Z" fill="#fff3c4" stroke="{INK}" stroke-width="9" stroke-linejoin="round"/>'
                f'<path d="M84 190 L150 122 L216 190" fill="none" stroke="#c0527a" stroke-width="14" stroke-linecap="round" stroke-linejoin="round"/>'
                f'<rect x="136" y="202" width="28" height="44" rx="6" fill="#7f9cff" stroke="{INK}" stroke-width="7"/>')
    if kind == 1:  # woods
        out = ""
        for x, s in ((112, 1.0), (188, 0.9), (150, 1.2)):
            out += (f'<path d="M{x} {246 - 110 * s} L{x + 34 * s} {236} L{x - 34 * s} {236} Z" fill="#3f8a5a" stroke="{INK}" stroke-width="8" stroke-linejoin="round"/>'
                    f'<rect x="{x - 6}" y="236" width="12" height="14" fill="#8a5a3a" stroke="{INK}" stroke-width="5"/>')
        return out + blob_eyes(150, 200, 10, 5)
    if kind == 2:  # attic
        return (f'<path d="M88 238 L150 130 L212 238 Z" fill="#b07a4f" stroke="{INK}" stroke-width="9" stroke-linejoin="round"/>'
                f'<circle cx="150" cy="196" r="26" fill="#fff3c4" stroke="{INK}" stroke-width="7"/>'
                f'<path d="M150 170 L150 222 M124 196 L176 196" stroke="{INK}" stroke-width="6"/>')
    if kind == 3:  # floating fun: a balloon
        return (f'<ellipse cx="150" cy="164" rx="44" ry="50" fill="#ff8fb6" stroke="{INK}" stroke-width="9"/>'
                f'<path d="M150 214 Q140 232 156 252" fill="none" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>'
                f'<rect x="132" y="236" width="36" height="22" rx="5" fill="#b07a4f" stroke="{INK}" stroke-width="6"/>')
    return (f'<rect x="142" y="194" width="16" height="56" fill="#8a5a3a" stroke="{INK}" stroke-width="7"/>'  # tree house
            f'<circle cx="150" cy="156" r="50" fill="#6fd49a" stroke="{INK}" stroke-width="9"/>'
            f'<path d="M118 196 L182 196 L182 226 L118 226 Z" fill="#ffd66b" stroke="{INK}" stroke-width="8"/>'
            f'<path d="M110 198 L150 170 L190 198" fill="none" stroke="#c0527a" stroke-width="10" stroke-linecap="round" stroke-linejoin="round"/>')


def floater(rel, helmeted=False):
    return place(rel, 150, 188, 130) + (helmet(150, 150, 92) if helmeted else "")


def medals():
    m = {}
    m["pu_powerUp_unlock"] = medal("powerup", hourglass())
    m["dreamBurst_unlock"] = medal("powerup", burst())
    m["extraZ_unlock"] = medal("powerup", zshield())
    m["rew_f_retry"] = medal("retry", retry_arrow())
    m["new_hero1"] = medal("toys", toy_group(TOYS[1:3]))
    m["new_hero2"] = medal("toys", toy_group(TOYS[3:6]))
    m["new_hero3"] = medal("toys", toy_group(TOYS[6:9]))
    m["new_hero4"] = medal("toys", toy_group(TOYS[9:12]))
    for i in range(5):
        m[f"b_lev{i + 1}"] = medal("kills", crosshair(i + 1))
    m["fe_floater"] = medal("encounter", floater("monsters/floater_ghost"))
    m["fe_d_floater"] = medal("encounter", floater("monsters/floater_dance_ghost"))
    m["fe_freezer"] = medal("encounter", floater("monsters/floater_freezer_ghost"))
    m["fe_crawler"] = medal("encounter", crawler())
    m["fe_spiders"] = medal("encounter", spider())
    m["fe_planes"] = medal("encounter", plane())
    m["fe_s_floater"] = medal("encounter", floater("monsters/floater_ghost", True))
    m["fe_bag"] = medal("encounter", bomb_bag())
    m["fe_s_crawler"] = medal("encounter", crawler("#d4c46f", True))
    m["fe_s_d_floater"] = medal("encounter", floater("monsters/floater_dance_ghost", True))
    m["fe_bombers"] = medal("encounter", bomber())
    m["fe_s_spider"] = medal("encounter", spider(True))
    m["fe_bigBoss"] = medal("encounter", boss())
    for w in range(7):
        m[f"gn{w}"] = medal("goodnight", moon_stars(w + 1))
    m["gameComplete"] = medal("complete", trophy())
    for k in range(5):
        m[f"levLoc{k}"] = medal("location", location(k))
    for t, toy in enumerate(TOYS):
        m[f"heroBadge{t}"] = medal("toy", toy_face(toy, 150, 186, 118))
    m["secretAllStar"] = medal("allstar", star(150, 184, 70, "#ffd66b", INK, 9) + star(150, 184, 30, "#fff3c4", INK, 5))
    assert len(m) == 52
    for key, body in m.items():
        write(f"medals/{key}", body)


# ---------------------------------------------------------------- story pages
W, H = 600, 600


def frame(body, sky="#2a1f5c"):
    return (f'<rect x="8" y="8" width="{W - 16}" height="{H - 16}" rx="40" fill="{sky}" stroke="{INK}" stroke-width="14"/>' + body
            + f'<rect x="8" y="8" width="{W - 16}" height="{H - 16}" rx="40" fill="none" stroke="{INK}" stroke-width="14"/>')


def girl(cx, cy, s=1.0, sleeping=False):
    eyes = (f'<path d="M{cx - 16 * s} {cy} Q{cx - 10 * s} {cy + 6 * s} {cx - 4 * s} {cy}" fill="none" stroke="{INK}" stroke-width="{4 * s}" stroke-linecap="round"/>'
            f'<path d="M{cx + 4 * s} {cy} Q{cx + 10 * s} {cy + 6 * s} {cx + 16 * s} {cy}" fill="none" stroke="{INK}" stroke-width="{4 * s}" stroke-linecap="round"/>'
            if sleeping else
            f'<circle cx="{cx - 11 * s}" cy="{cy}" r="{5 * s}" fill="{INK}"/><circle cx="{cx + 11 * s}" cy="{cy}" r="{5 * s}" fill="{INK}"/>')
    return (f'<circle cx="{cx}" cy="{cy - 4 * s}" r="{44 * s}" fill="#3a2340" stroke="{INK}" stroke-width="{6 * s}"/>'
            f'<circle cx="{cx - 38 * s}" cy="{cy - 34 * s}" r="{16 * s}" fill="#3a2340" stroke="{INK}" stroke-width="{5 * s}"/>'
            f'<circle cx="{cx}" cy="{cy + 6 * s}" r="{34 * s}" fill="#ffd9c4" stroke="{INK}" stroke-width="{6 * s}"/>'
            f'<path d="M{cx - 34 * s} {cy - 4 * s} Q{cx} {cy - 40 * s} {cx + 34 * s} {cy - 4 * s} Q{cx} {cy - 18 * s} {cx - 34 * s} {cy - 4 * s} Z" fill="#3a2340"/>'
            + eyes + f'<circle cx="{cx - 20 * s}" cy="{cy + 14 * s}" r="{6 * s}" fill="#ff9fb6"/><circle cx="{cx + 20 * s}" cy="{cy + 14 * s}" r="{6 * s}" fill="#ff9fb6"/>'
            f'<path d="M{cx - 8 * s} {cy + 20 * s} Q{cx} {cy + 26 * s} {cx + 8 * s} {cy + 20 * s}" fill="none" stroke="{INK}" stroke-width="{4 * s}" stroke-linecap="round"/>')


def ghost(cx, cy, s=1.0, color="#7f8cff"):
    return (f'<path d="M{cx - 30 * s} {cy + 34 * s} L{cx - 30 * s} {cy} Q{cx - 30 * s} {cy - 34 * s} {cx} {cy - 34 * s} Q{cx + 30 * s} {cy - 34 * s} {cx + 30 * s} {cy} L{cx + 30 * s} {cy + 34 * s} Q{cx + 15 * s} {cy + 22 * s} {cx} {cy + 34 * s} Q{cx - 15 * s} {cy + 22 * s} {cx - 30 * s} {cy + 34 * s} Z" fill="{color}" stroke="{INK}" stroke-width="{6 * s}" stroke-linejoin="round"/>'
            + blob_eyes(cx, cy - 4 * s, 11 * s, 6 * s))


def bed(x, y, w=300):
    return (f'<rect x="{x}" y="{y}" width="{w}" height="70" rx="18" fill="#7f6bdc" stroke="{INK}" stroke-width="10"/>'
            f'<rect x="{x - 14}" y="{y - 60}" width="26" height="150" rx="12" fill="#b07a4f" stroke="{INK}" stroke-width="9"/>'
            f'<rect x="{x + w - 12}" y="{y - 20}" width="26" height="110" rx="12" fill="#b07a4f" stroke="{INK}" stroke-width="9"/>'
            f'<ellipse cx="{x + 60}" cy="{y - 6}" rx="48" ry="24" fill="#ffffff" stroke="{INK}" stroke-width="8"/>')


def stars_sky(n=9, seed=3):
    out = ""
    for i in range(n):
        x = 60 + (i * 137 + seed * 53) % 480
        y = 50 + (i * 71 + seed * 29) % 160
        out += star(x, y, 9, "#fff3c4", INK, 3)
    return out


def machine(cx, cy, parts=4):
    out = f'<rect x="{cx - 80}" y="{cy - 50}" width="160" height="110" rx="16" fill="#9aa3b8" stroke="{INK}" stroke-width="9"/>'
    if parts >= 2:
        out += f'<circle cx="{cx - 36}" cy="{cy}" r="24" fill="#ffd66b" stroke="{INK}" stroke-width="7"/>'
    if parts >= 3:
        out += f'<rect x="{cx + 10}" y="{cy - 24}" width="50" height="40" rx="8" fill="#6fd49a" stroke="{INK}" stroke-width="7"/>'
    if parts >= 4:
        out += (f'<path d="M{cx} {cy - 50} L{cx} {cy - 96}" stroke="{INK}" stroke-width="8"/>'
                + star(cx, cy - 104, 16, "#ff8fb6", INK, 5))
    return out


def story_pages():
    pages = [
        # 0: monsters come at night, the first plans
        frame(stars_sky() + bed(140, 430) + girl(210, 380, 0.9) + ghost(470, 300, 1.2) + ghost(90, 250, 0.8, "#a06bff")
              + f'<rect x="330" y="420" width="130" height="90" rx="10" fill="#fff3c4" stroke="{INK}" stroke-width="8" transform="rotate(-8 395 465)"/>'
              + f'<path d="M350 450 L440 440 M352 475 L430 465" stroke="#7f9cff" stroke-width="6" stroke-linecap="round"/>'),
        # 1: the book of creatures and the first part of the machine
        frame(stars_sky(6, 5) + f'<rect x="90" y="300" width="220" height="170" rx="14" fill="#c0527a" stroke="{INK}" stroke-width="10"/>'
              + f'<path d="M200 300 L200 470" stroke="{INK}" stroke-width="8"/>' + ghost(145, 380, 0.7) + ghost(255, 380, 0.7, "#8fd46f")
              + machine(430, 420, 1) + girl(430, 250, 0.9)),
        # 2: sweet dreams and new ideas
        frame(stars_sky(10, 8) + bed(120, 450) + girl(190, 400, 0.9, True)
              + f'<ellipse cx="390" cy="220" rx="150" ry="90" fill="#fff3c4" stroke="{INK}" stroke-width="10"/>'
              + f'<circle cx="250" cy="330" r="18" fill="#fff3c4" stroke="{INK}" stroke-width="7"/><circle cx="226" cy="370" r="10" fill="#fff3c4" stroke="{INK}" stroke-width="6"/>'
              + machine(390, 240, 3).replace('fill="#9aa3b8"', 'fill="#cbbcf2"')),
        # 3: the snowy mountains and grandma
        frame(f'<path d="M20 470 L180 200 L300 380 L400 240 L580 470 Z" fill="#e8f0ff" stroke="{INK}" stroke-width="10" stroke-linejoin="round"/>'
              + f'<path d="M180 200 L140 268 L220 268 Z M400 240 L368 294 L436 294 Z" fill="#ffffff"/>'
              + f'<rect x="16" y="460" width="568" height="124" rx="30" fill="#ffffff" stroke="{INK}" stroke-width="10"/>'
              + girl(200, 470, 0.8) + girl(330, 462, 0.95).replace("#3a2340", "#d9d9e8") + stars_sky(6, 2), "#3b4a8a"),
        # 4: the engine from an alarm clock and a music box; helmeted monsters
        frame(stars_sky(5, 4) + machine(220, 400, 2)
              + f'<circle cx="220" cy="250" r="60" fill="#fff3c4" stroke="{INK}" stroke-width="10"/><path d="M220 250 L220 212 M220 250 L246 264" stroke="{INK}" stroke-width="9" stroke-linecap="round"/>'
              + ghost(450, 330, 1.3) + helmet(450, 292, 84)),
        # 5: a cruise with the machine in a suitcase
        frame(f'<rect x="16" y="400" width="568" height="184" rx="30" fill="#3f6bc4" stroke="{INK}" stroke-width="10"/>'
              + f'<path d="M90 380 L510 380 L460 460 L140 460 Z" fill="#ffffff" stroke="{INK}" stroke-width="10" stroke-linejoin="round"/>'
              + f'<rect x="220" y="300" width="170" height="80" rx="10" fill="#ff8f6b" stroke="{INK}" stroke-width="9"/>'
              + f'<rect x="250" y="230" width="40" height="70" rx="6" fill="#c0527a" stroke="{INK}" stroke-width="8"/>'
              + f'<circle cx="260" cy="340" r="14" fill="#fff3c4" stroke="{INK}" stroke-width="6"/><circle cx="350" cy="340" r="14" fill="#fff3c4" stroke="{INK}" stroke-width="6"/>'
              + stars_sky(7, 6), "#3b4a8a"),
        # 6: back home, monsters everywhere
        frame(stars_sky(4, 9) + bed(150, 450) + girl(220, 400, 0.9)
              + ghost(90, 200, 0.8) + ghost(480, 180, 0.9, "#a06bff") + ghost(420, 330, 0.8, "#8fd46f") + ghost(300, 150, 0.7, "#ff8fb6")
              + crawler().replace("150", "150")),
        # 7: the machine complete
        frame(stars_sky(8, 1) + machine(300, 360, 4) + girl(150, 430, 0.9) + girl(450, 430, 0.5, True).replace("#ffd9c4", "#ffd9c4")
              + "".join(f'<path d="M{300 + 120 * math.cos(a):.0f} {300 + 120 * math.sin(a):.0f} L{300 + 150 * math.cos(a):.0f} {300 + 150 * math.sin(a):.0f}" stroke="#ffd66b" stroke-width="10" stroke-linecap="round"/>' for a in [math.radians(d) for d in (200, 230, 260, 290, 320, 350)])),
        # 8: it worked, sweet dreams
        frame(stars_sky(12, 7) + f'<path d="M380 90 A80 80 0 1 0 470 200 A64 64 0 1 1 380 90 Z" fill="#fff3c4" stroke="{INK}" stroke-width="9"/>'
              + bed(150, 450) + girl(220, 400, 0.9, True) + place("toys/00_bear_seated", 480, 440, 200)),
        # 9: the last page: the machine's plan with its maker's mark
        frame(f'<rect x="60" y="60" width="480" height="480" rx="20" fill="#3f6bc4" stroke="{INK}" stroke-width="10"/>'
              + "".join(f'<path d="M{60 + 60 * i} 60 L{60 + 60 * i} 540 M60 {60 + 60 * i} L540 {60 + 60 * i}" stroke="#7fb0ff" stroke-width="2"/>' for i in range(1, 8))
              + machine(300, 320, 4).replace('fill="#9aa3b8"', 'fill="none"').replace(f'stroke="{INK}"', 'stroke="#ffffff"'), "#2a1f5c"),
    ]
    for i, body in enumerate(pages):
        write(f"loading/story_{i}", body, W, H)
        write(f"loading/story_blank_{i}",
              frame(f'<rect x="60" y="60" width="480" height="480" rx="20" fill="#3a2d74"/>'
                    + f'<rect x="250" y="250" width="100" height="90" rx="14" fill="#8f7dff" stroke="{INK}" stroke-width="9"/>'
                    + f'<path d="M268 250 L268 220 Q268 186 300 186 Q332 186 332 220 L332 250" fill="none" stroke="{INK}" stroke-width="12"/>'
                    + f'<circle cx="300" cy="292" r="12" fill="{INK}"/>', "#241a4f"), W, H)


# ---------------------------------------------------------------- home icons
def icons():
    write("home/icon_map", f'<path d="M40 70 L110 40 L190 70 L260 40 L260 230 L190 260 L110 230 L40 260 Z" fill="#6fd4d0" stroke="{INK}" stroke-width="14" stroke-linejoin="round"/>'
          f'<path d="M110 40 L110 230 M190 70 L190 260" stroke="{INK}" stroke-width="10"/><path d="M70 200 Q120 120 160 170 T240 90" fill="none" stroke="#c0527a" stroke-width="12" stroke-dasharray="2 22" stroke-linecap="round"/>')
    write("home/icon_toys", toy_face("00_bear", 150, 150, 230))
    write("home/icon_powerups", f'<circle cx="150" cy="150" r="110" fill="#7fb0ff" stroke="{INK}" stroke-width="14"/>' + burst().replace("184", "150"))
    write("home/icon_medals", medal("toys", star(150, 184, 46, "#fff3c4", INK, 8)))
    write("home/icon_book", f'<path d="M30 70 Q90 40 150 70 Q210 40 270 70 L270 250 Q210 220 150 250 Q90 220 30 250 Z" fill="#fff3c4" stroke="{INK}" stroke-width="14" stroke-linejoin="round"/>'
          f'<path d="M150 70 L150 250" stroke="{INK}" stroke-width="10"/><path d="M60 110 L120 100 M60 150 L120 140 M180 100 L240 110 M180 140 L240 150" stroke="#cbbcf2" stroke-width="10" stroke-linecap="round"/>')
    cog = "".join(f'<rect x="132" y="24" width="36" height="60" rx="10" fill="#cbbcf2" stroke="{INK}" stroke-width="12" transform="rotate({a} 150 150)"/>' for a in range(0, 360, 45))
    write("home/icon_settings", cog + f'<circle cx="150" cy="150" r="86" fill="#cbbcf2" stroke="{INK}" stroke-width="14"/><circle cx="150" cy="150" r="34" fill="#2a1f5c" stroke="{INK}" stroke-width="12"/>')
    write("home/icon_back", f'<circle cx="150" cy="150" r="120" fill="#c0527a" stroke="{INK}" stroke-width="14"/><path d="M170 90 L110 150 L170 210" fill="none" stroke="#ffffff" stroke-width="28" stroke-linecap="round" stroke-linejoin="round"/>')
    write("home/icon_close", f'<circle cx="150" cy="150" r="120" fill="#c0527a" stroke="{INK}" stroke-width="14"/><path d="M105 105 L195 195 M195 105 L105 195" stroke="#ffffff" stroke-width="28" stroke-linecap="round"/>')
    write("home/arrow_left", f'<circle cx="150" cy="150" r="120" fill="#7f9cff" stroke="{INK}" stroke-width="14"/><path d="M175 90 L110 150 L175 210" fill="none" stroke="#ffffff" stroke-width="30" stroke-linecap="round" stroke-linejoin="round"/>')
    write("home/arrow_right", f'<circle cx="150" cy="150" r="120" fill="#7f9cff" stroke="{INK}" stroke-width="14"/><path d="M125 90 L190 150 L125 210" fill="none" stroke="#ffffff" stroke-width="30" stroke-linecap="round" stroke-linejoin="round"/>')
    write("home/day_grey", f'<circle cx="150" cy="150" r="120" fill="#4a3d8f" stroke="{INK}" stroke-width="16"/><circle cx="150" cy="150" r="92" fill="none" stroke="#6a5bb8" stroke-width="8"/>')
    write("home/day_done", f'<circle cx="150" cy="150" r="120" fill="#8f7dff" stroke="{INK}" stroke-width="16"/><circle cx="150" cy="150" r="92" fill="none" stroke="#cbbcf2" stroke-width="8"/>')
    write("home/day_current", f'<circle cx="150" cy="150" r="120" fill="#a85a0c" stroke="{INK}" stroke-width="16"/><circle cx="150" cy="150" r="92" fill="none" stroke="#fff3c4" stroke-width="10"/>')
    write("home/lock", f'<rect x="80" y="130" width="140" height="120" rx="22" fill="#cbbcf2" stroke="{INK}" stroke-width="14"/>'
          f'<path d="M105 130 L105 100 Q105 50 150 50 Q195 50 195 100 L195 130" fill="none" stroke="{INK}" stroke-width="18"/><circle cx="150" cy="186" r="16" fill="{INK}"/>')
    write("home/flag", f'<path d="M90 40 L90 270" stroke="{INK}" stroke-width="18" stroke-linecap="round"/><path d="M96 50 L240 90 L96 140 Z" fill="#6fd49a" stroke="{INK}" stroke-width="12" stroke-linejoin="round"/>')
    write("home/current_bar", f'<rect x="8" y="8" width="284" height="84" rx="42" fill="#ffd66b" stroke="{INK}" stroke-width="12"/>', 300, 100)
    write("home/pin", f'<path d="M150 280 Q60 170 60 110 A90 90 0 1 1 240 110 Q240 170 150 280 Z" fill="#ff8fb6" stroke="{INK}" stroke-width="14" stroke-linejoin="round"/><circle cx="150" cy="110" r="36" fill="#fff3c4" stroke="{INK}" stroke-width="10"/>')
    write("home/touch_ring", f'<circle cx="150" cy="150" r="130" fill="none" stroke="#fff3c4" stroke-width="16" stroke-dasharray="20 18" stroke-linecap="round"/>')
    write("home/tile_grey", f'<rect x="12" y="12" width="276" height="376" rx="36" fill="#3a2d74" stroke="{INK}" stroke-width="14"/>', 300, 400)
    write("home/tile_green", f'<rect x="12" y="12" width="276" height="376" rx="36" fill="#3f8a5a" stroke="{INK}" stroke-width="14"/><rect x="30" y="30" width="240" height="340" rx="26" fill="none" stroke="#6fd49a" stroke-width="8"/>', 300, 400)
    write("home/glow", "".join(f'<circle cx="150" cy="150" r="{r}" fill="#fff3c4" fill-opacity="{o}"/>' for r, o in ((140, 0.12), (110, 0.18), (80, 0.25))))
    write("home/tick", f'<circle cx="150" cy="150" r="120" fill="#6fd49a" stroke="{INK}" stroke-width="16"/><path d="M95 155 L135 195 L210 110" fill="none" stroke="#ffffff" stroke-width="30" stroke-linecap="round" stroke-linejoin="round"/>')
    write("home/checkbox", f'<rect x="30" y="30" width="240" height="240" rx="40" fill="#2a1f5c" stroke="{INK}" stroke-width="16"/><rect x="50" y="50" width="200" height="200" rx="28" fill="none" stroke="#8f7dff" stroke-width="8"/>')
    write("home/panel", f'<rect x="14" y="14" width="1572" height="872" rx="70" fill="#241a4f" stroke="{INK}" stroke-width="22"/>'
          f'<rect x="40" y="40" width="1520" height="820" rx="52" fill="none" stroke="#4a3d8f" stroke-width="8"/>', 1600, 900)
    write("home/map_sky", f'<rect x="0" y="0" width="1920" height="1080" fill="#1c1440"/>'
          + "".join(f'<circle cx="{(i * 397) % 1920}" cy="{(i * 211) % 760 + 40}" r="{3 + i % 3}" fill="#fff3c4" fill-opacity="0.7"/>' for i in range(60))
          + f'<path d="M0 880 Q480 800 960 880 T1920 880 L1920 1080 L0 1080 Z" fill="#2a1f5c"/>', 1920, 1080)
    write("home/week_plate", f'<rect x="10" y="10" width="380" height="100" rx="50" fill="#3a2d74" stroke="{INK}" stroke-width="12"/>', 400, 120)
    write("home/book_icon", f'<rect x="40" y="20" width="220" height="260" rx="24" fill="#c0527a" stroke="{INK}" stroke-width="14"/><rect x="70" y="60" width="160" height="60" rx="12" fill="#fff3c4" stroke="{INK}" stroke-width="8"/>' + star(150, 200, 40, "#ffd66b", INK, 8))
    write("home/toolbar", f'<rect x="10" y="10" width="1900" height="200" rx="60" fill="#2a1f5c" stroke="{INK}" stroke-width="16"/>', 1920, 220)
    write("home/highlight", f'<rect x="10" y="10" width="200" height="180" rx="50" fill="#ffd66b" fill-opacity="0.35" stroke="#ffd66b" stroke-width="10"/>', 220, 200)
    write("home/motiv_seg_red", f'<rect x="8" y="8" width="84" height="44" rx="16" fill="#ff6b6b" stroke="{INK}" stroke-width="8"/>', 100, 60)
    write("home/motiv_seg_orange", f'<rect x="8" y="8" width="84" height="44" rx="16" fill="#ff9f4a" stroke="{INK}" stroke-width="8"/>', 100, 60)
    write("home/motiv_seg_yellow", f'<rect x="8" y="8" width="84" height="44" rx="16" fill="#ffd66b" stroke="{INK}" stroke-width="8"/>', 100, 60)
    write("home/motiv_seg_green", f'<rect x="8" y="8" width="84" height="44" rx="16" fill="#6fd49a" stroke="{INK}" stroke-width="8"/>', 100, 60)
    write("home/motiv_track", f'<rect x="6" y="6" width="428" height="68" rx="30" fill="#1c1440" stroke="{INK}" stroke-width="10"/>', 440, 80)
    write("home/slot_card", f'<rect x="12" y="12" width="376" height="276" rx="40" fill="#3a2d74" stroke="{INK}" stroke-width="14"/>', 400, 300)


def toy_faces():
    """Each toy's head with its face, cut from its seated figure, for round toy buttons."""
    for t in TOYS:
        _, _, body = inner(f"toys/{t}_seated")
        head = body[body.index('<g transform="translate(0 10)">'):body.rindex("</g>") + 4]
        write(f"toys/{t}_face", head, 120, 125)


if __name__ == "__main__":
    toy_faces()
    medals()
    story_pages()
    icons()
