#!/usr/bin/env python3
"""Writes every SVG source under svg/ from the shared palette and shapes below.

    python3 make_svg.py [OUTDIR]      (default: svg/ beside this script)

Keeping colours, strokes and the common shapes (tile, folder, page, drive,
badge ...) in one file is what keeps the set consistent: change a value here,
re-run this script, then render.sh.
"""
import math
import os
import re
import sys

# --- palette: name -> (top, bottom, edge). Shapes shade top -> bottom; the
# edge colour is the 2 px outline that keeps light shapes visible on light
# wallpapers.
PAL = {
    'blue':     ('#6AAEFF', '#2F6FEB', '#1E4FB5'),
    'sky':      ('#6BD6F2', '#1C98CF', '#12709A'),
    'indigo':   ('#97A6FF', '#4F5FD8', '#36419E'),
    'purple':   ('#B69DFF', '#7456E8', '#4F35B3'),
    'pink':     ('#FF8EC7', '#DE4690', '#A22B66'),
    'red':      ('#FF7B7B', '#E03A3A', '#A52323'),
    'orange':   ('#FFAA6B', '#F06A22', '#B24A10'),
    'amber':    ('#FFD870', '#F5A623', '#C27A0E'),
    'green':    ('#6EE191', '#21A35A', '#157A40'),
    'teal':     ('#5ADDBE', '#13A589', '#0B7763'),
    'graphite': ('#67768B', '#343D4C', '#1D232D'),
    'slate':    ('#F2F5F9', '#C9D2DE', '#7D8B9E'),
    'steel':    ('#CFDCEC', '#93A9C6', '#5D7392'),
    'paper':    ('#FFFFFF', '#E9EEF5', '#98A5B7'),
    'kraft':    ('#EEC791', '#CC8D48', '#8E5B27'),
    'cream':    ('#FFF6E6', '#F1D7A9', '#B88A4A'),
    'screen':   ('#7FCBFF', '#3A63E0', '#1E4FB5'),
}
FOLDER_BACK = '#E7961B'
EMBLEM = '#A85D04'        # emblems pressed into the folder front
LINE = '#C6CFDB'          # text lines on paper
DARK_HOLE = '#2A3342'     # slots, holes, switched-off screens
LED = '#2BD46F'

GLYPH = 9     # white glyph stroke on tiles
BADGE_W = 5   # glyph stroke inside a badge
EDGE = 2      # outline of every object
R_OBJ = 12    # corner radius of big shapes
R_TILE = 26   # corner radius of tiles and group containers


def n(v):
    """Short number text for readable SVG."""
    v = round(v, 2)
    return str(int(v)) if v == int(v) else str(v)


def pt(cx, cy, r, deg):
    a = math.radians(deg)
    return cx + r * math.cos(a), cy + r * math.sin(a)


def grad_def(name):
    top, bot, _ = PAL[name]
    return (f'<linearGradient id="g-{name}" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bot}"/>'
            '</linearGradient>')


# Soft drop shadow shared by all pictures: small enough not to look muddy at
# 32 px, present enough to lift light shapes off a white wallpaper.
SHADOW = ('<filter id="sh" x="-10%" y="-10%" width="120%" height="130%" '
          'color-interpolation-filters="sRGB">'
          '<feGaussianBlur in="SourceAlpha" stdDeviation="2.2"/><feOffset dy="2.2" result="b"/>'
          '<feFlood flood-color="#0B1220" flood-opacity=".32"/><feComposite in2="b" operator="in"/>'
          '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>')

EXTRA_DEFS = {
    'disc': ('<linearGradient id="disc" x1="0" y1="0" x2="1" y2="1">'
             '<stop offset="0" stop-color="#F3F6FB"/><stop offset=".35" stop-color="#CDE0FA"/>'
             '<stop offset=".55" stop-color="#F4D9F2"/><stop offset=".75" stop-color="#D3F3EA"/>'
             '<stop offset="1" stop-color="#DDE3EC"/></linearGradient>'),
    'wall': ('<linearGradient id="wall" x1="0" y1="0" x2="0" y2="1">'
             '<stop offset="0" stop-color="#86CCFF"/><stop offset="1" stop-color="#8F86F5"/>'
             '</linearGradient>'),
    'logo': ('<linearGradient id="logo" x1="0" y1="0" x2="1" y2="1">'
             '<stop offset="0" stop-color="#4FA3FF"/><stop offset=".55" stop-color="#5B6CF0"/>'
             '<stop offset="1" stop-color="#8A4FE0"/></linearGradient>'),
}


def svg(w, h, body, extra=''):
    """Wraps body in an <svg> with only the definitions it refers to."""
    used = set(re.findall(r'url\(#([\w-]+)\)', body + extra))
    defs = []
    if 'sh' in used:
        defs.append(SHADOW)
    for ref in sorted(used):
        if ref.startswith('g-'):
            defs.append(grad_def(ref[2:]))
        elif ref in EXTRA_DEFS:
            defs.append(EXTRA_DEFS[ref])
    defs_text = ''.join('\n    ' + d for d in defs) + extra
    head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">\n')
    if defs_text:
        head += f'  <defs>{defs_text}\n  </defs>\n'
    return head + '  ' + body.replace('\n', '\n  ') + '\n</svg>\n'


def icon(*parts):
    return svg(128, 128, '<g filter="url(#sh)">\n  ' + '\n  '.join(parts) + '\n</g>')


def fill(c):
    """Gradient fill plus outline of palette colour c."""
    return f'fill="url(#g-{c})" stroke="{PAL[c][2]}" stroke-width="{EDGE}"'


def stroke(d, w=GLYPH, col='#fff', extra=''):
    return (f'<path d="{d}" fill="none" stroke="{col}" stroke-width="{n(w)}" '
            f'stroke-linecap="round" stroke-linejoin="round"{extra}/>')


def arrow_head(x, y, tx, ty, size, col='#fff'):
    """Filled arrow head with its base centred near (x, y), pointing along (tx, ty)."""
    l = math.hypot(tx, ty)
    tx, ty = tx / l, ty / l
    nx, ny = -ty, tx
    tip = (x + tx * size, y + ty * size)
    b = (x - tx * size * 0.45, y - ty * size * 0.45)
    p1 = (b[0] + nx * size, b[1] + ny * size)
    p2 = (b[0] - nx * size, b[1] - ny * size)
    d = f'M{n(tip[0])},{n(tip[1])} L{n(p1[0])},{n(p1[1])} L{n(p2[0])},{n(p2[1])} Z'
    return (f'<path d="{d}" fill="{col}" stroke="{col}" stroke-width="3" '
            'stroke-linejoin="round"/>')


def arc_arrow(cx, cy, r, a0, a1, w=GLYPH, head=11, col='#fff'):
    """Clockwise arc from angle a0 to a1 (degrees) ending in an arrow head."""
    x0, y0 = pt(cx, cy, r, a0)
    x1, y1 = pt(cx, cy, r, a1)
    large = 1 if (a1 - a0) % 360 > 180 else 0
    d = f'M{n(x0)},{n(y0)} A{n(r)},{n(r)} 0 {large} 1 {n(x1)},{n(y1)}'
    rad = math.radians(a1)
    return stroke(d, w, col, ' stroke-linecap="butt"').replace(
        'stroke-linecap="round" ', '') + arrow_head(x1, y1, -math.sin(rad), math.cos(rad), head, col)


def gear(cx, cy, ro, ri, hole, teeth=8, col='#fff', hole_col=None):
    pts = []
    step = 360 / teeth
    for i in range(teeth):
        a = i * step - 90
        for da, r in ((-0.34, ri), (-0.2, ro), (0.2, ro), (0.34, ri)):
            pts.append(pt(cx, cy, r, a + da * step))
    d = 'M' + ' L'.join(f'{n(x)},{n(y)}' for x, y in pts) + ' Z'
    out = f'<path d="{d}" fill="{col}" stroke="{col}" stroke-width="2" stroke-linejoin="round"/>'
    if hole:
        out += f'<circle cx="{n(cx)}" cy="{n(cy)}" r="{n(hole)}" fill="{hole_col}"/>'
    return out


def sparkle(cx, cy, s, col):
    d = (f'M{n(cx)},{n(cy - s)} Q{n(cx)},{n(cy)} {n(cx + s)},{n(cy)} '
         f'Q{n(cx)},{n(cy)} {n(cx)},{n(cy + s)} Q{n(cx)},{n(cy)} {n(cx - s)},{n(cy)} '
         f'Q{n(cx)},{n(cy)} {n(cx)},{n(cy - s)} Z')
    return f'<path d="{d}" fill="{col}"/>'


def star(cx, cy, ro, ri, col):
    pts = [pt(cx, cy, ro if i % 2 == 0 else ri, -90 + i * 36) for i in range(10)]
    d = 'M' + ' L'.join(f'{n(x)},{n(y)}' for x, y in pts) + ' Z'
    return f'<path d="{d}" fill="{col}" stroke="{col}" stroke-width="3" stroke-linejoin="round"/>'


def person(cx, top, s, col, edge=None):
    """Head and shoulders; s = 1 gives a 44 x 58 figure."""
    extra = f' stroke="{edge}" stroke-width="3"' if edge else ''
    head = f'<circle cx="{n(cx)}" cy="{n(top + 13 * s)}" r="{n(13 * s)}" fill="{col}"{extra}/>'
    b = top + 31 * s
    d = (f'M{n(cx - 22 * s)},{n(top + 58 * s)} V{n(b + 14 * s)} '
         f'Q{n(cx - 22 * s)},{n(b)} {n(cx)},{n(b)} Q{n(cx + 22 * s)},{n(b)} {n(cx + 22 * s)},{n(b + 14 * s)} '
         f'V{n(top + 58 * s)} Z')
    return f'<path d="{d}" fill="{col}"{extra} stroke-linejoin="round"/>' + head


# --- shared shapes --------------------------------------------------------

def tile(c):
    """Rounded square behind every command glyph."""
    return (f'<rect x="12" y="12" width="104" height="104" rx="{R_TILE}" {fill(c)}/>'
            f'<rect x="14.5" y="14.5" width="99" height="99" rx="{R_TILE - 2.5}" fill="none" '
            'stroke="#fff" stroke-opacity=".3" stroke-width="2"/>')


def container():
    """Light rounded square that holds the small pictures of a group."""
    return (f'<rect x="12" y="12" width="104" height="104" rx="{R_TILE}" {fill("paper")}/>'
            f'<rect x="14.5" y="14.5" width="99" height="99" rx="{R_TILE - 2.5}" fill="none" '
            'stroke="#fff" stroke-width="2"/>')


def badge(c, glyph):
    """Round marker in the lower right corner; the white ring separates it from the base."""
    return (f'<circle cx="98" cy="98" r="21" fill="url(#g-{c})" stroke="#fff" stroke-width="4"/>'
            + glyph)


BADGE_GLYPHS = {
    'plus': stroke('M98,88 V108 M88,98 H108', BADGE_W + 1),
    'minus': stroke('M87,98 H109', BADGE_W + 1),
    'x': stroke('M90,90 L106,106 M106,90 L90,106', BADGE_W + 1),
    'check': stroke('M88,99 L95,106 L108,91', BADGE_W + 1),
    'bang': stroke('M98,86 V100', BADGE_W + 1) + '<circle cx="98" cy="109" r="3.4" fill="#fff"/>',
    'ask': stroke('M91,91.5 A7,7 0 1 1 101.5,97.5 Q98,99.5 98,102.5', BADGE_W) +
           '<circle cx="98" cy="110" r="3.2" fill="#fff"/>',
    'gear': None,  # filled in below (needs the badge colour for the hole)
    'lock': stroke('M92,96 V92 A6,6 0 0 1 104,92 V96', 4) +
            '<rect x="87" y="95" width="22" height="15" rx="3.5" fill="#fff"/>',
    'unlock': stroke('M104,95 V90 A6,6 0 0 0 92,90', 4) +
              '<rect x="87" y="95" width="22" height="15" rx="3.5" fill="#fff"/>',
    'net': stroke('M98,89 V98 M90,107 L98,98 L106,107', 3.5) +
           ''.join(f'<circle cx="{x}" cy="{y}" r="4" fill="#fff"/>'
                   for x, y in ((98, 88), (90, 107), (106, 107))),
    'user': person(98, 84, 0.42, '#fff'),
    'open': stroke('M90,106 L106,90 M95,90 H106 V101', BADGE_W),
}


def badge_gear(c):
    return badge(c, gear(98, 98, 12, 8.5, 4, 8, '#fff', PAL[c][1]))


def folder(emblem=''):
    back = ('M10,30 Q10,18 22,18 H44 Q50,18 53,23 L56,28 H106 Q118,28 118,40 '
            'V96 Q118,108 106,108 H22 Q10,108 10,96 Z')
    return (f'<path d="{back}" fill="{FOLDER_BACK}" stroke="{PAL["amber"][2]}" stroke-width="{EDGE}"/>'
            '<rect x="20" y="34" width="88" height="40" rx="4" fill="#fff" stroke="#D5DCE5" stroke-width="1.5"/>'
            f'<rect x="10" y="44" width="108" height="64" rx="{R_OBJ}" {fill("amber")}/>'
            + stroke('M22,47 H106', 2, '#fff', ' stroke-opacity=".6"') + emblem)


EMBLEMS = {
    'doc': (f'<path d="M55,60 H69 L78,69 V92 Q78,96 74,96 H55 Q51,96 51,92 V64 Q51,60 55,60 Z" fill="{EMBLEM}"/>'
            + stroke('M58,75 H71 M58,84 H71', 3.5, '#FBC85A')),
    'pic': (f'<path d="M44,94 L58,72 L67,84 L74,77 L85,94 Z" fill="{EMBLEM}" stroke="{EMBLEM}" '
            'stroke-width="3" stroke-linejoin="round"/>'
            f'<circle cx="76" cy="64" r="6" fill="{EMBLEM}"/>'),
    'music': (stroke('M59,90 V64 L81,59 V85', 5, EMBLEM) +
              f'<ellipse cx="53" cy="91" rx="8" ry="6.5" fill="{EMBLEM}"/>'
              f'<ellipse cx="75" cy="86" rx="8" ry="6.5" fill="{EMBLEM}"/>'),
    'video': (f'<rect x="44" y="62" width="40" height="30" rx="6" fill="{EMBLEM}"/>'
              '<path d="M58,69 L71,77 L58,85 Z" fill="#FBC85A" stroke="#FBC85A" stroke-width="2" '
              'stroke-linejoin="round"/>'),
    'fav': star(64, 78, 19, 8.5, EMBLEM),
    'user': person(64, 60, 0.6, EMBLEM),
    'gear': gear(64, 77, 17, 12.5, 5.5, 8, EMBLEM, '#FBC04A'),
}


def page(lines=True):
    body = ('M38,10 H78 L102,34 V106 Q102,118 90,118 H38 Q26,118 26,106 V22 Q26,10 38,10 Z')
    out = (f'<path d="{body}" {fill("paper")} stroke-linejoin="round"/>'
           f'<path d="M78,10 V26 Q78,34 86,34 H102 Z" fill="{PAL["slate"][1]}" '
           f'stroke="{PAL["paper"][2]}" stroke-width="{EDGE}" stroke-linejoin="round"/>')
    if lines:
        out += stroke('M40,56 H88 M40,68 H88 M40,80 H88 M40,92 H72', 5, LINE)
    return out


def slab():
    """A fixed disk: the base of most drive pictures."""
    return (f'<rect x="10" y="30" width="108" height="64" rx="{R_OBJ}" fill="url(#g-slate)"/>'
            '<path d="M10,70 H118 V82 Q118,94 106,94 H22 Q10,94 10,82 Z" fill="#B4BFCD"/>'
            f'<rect x="10" y="30" width="108" height="64" rx="{R_OBJ}" fill="none" '
            f'stroke="{PAL["slate"][2]}" stroke-width="{EDGE}"/>'
            + stroke('M22,33.5 H106', 2, '#fff')
            + stroke('M24,82 H58', 4.5, '#8391A5')
            + f'<circle cx="102" cy="82" r="5" fill="{LED}"/>')


def monitor(screen):
    return (f'<path d="M54,90 H74 L78,106 H50 Z" fill="url(#g-slate)" stroke="{PAL["slate"][2]}" '
            'stroke-width="1.5" stroke-linejoin="round"/>'
            f'<rect x="32" y="103" width="64" height="10" rx="5" {fill("slate")}/>'
            f'<rect x="8" y="14" width="112" height="78" rx="{R_OBJ}" {fill("graphite")}/>'
            + screen)


SCREEN = 'x="15" y="21" width="98" height="64" rx="6"'


def window(title_c, accent):
    return (f'<rect x="10" y="16" width="108" height="96" rx="{R_OBJ}" {fill("paper")}/>'
            f'<path d="M10,28 Q10,16 22,16 H106 Q118,16 118,28 V38 H10 Z" {fill(title_c)} '
            'stroke-linejoin="round"/>'
            + ''.join(f'<circle cx="{x}" cy="27" r="4" fill="#fff" fill-opacity=".9"/>' for x in (23, 35, 47))
            + '<rect x="20" y="48" width="24" height="54" rx="5" fill="#DCE3EC"/>'
            + f'<rect x="52" y="48" width="56" height="22" rx="5" fill="{accent}"/>'
            + stroke('M55,82 H104 M55,94 H90', 5, LINE))


def globe(c='screen'):
    return (f'<circle cx="64" cy="64" r="50" {fill(c)}/>'
            '<g fill="none" stroke="#fff" stroke-opacity=".85" stroke-width="4" stroke-linecap="round">'
            '<ellipse cx="64" cy="64" rx="21" ry="50"/><path d="M64,14 V114 M14,64 H114 '
            'M22,38 Q64,48 106,38 M22,90 Q64,80 106,90"/></g>'
            '<ellipse cx="44" cy="36" rx="15" ry="8" fill="#fff" fill-opacity=".28" transform="rotate(-32 44 36)"/>')


def bin_(full=False):
    body = ('<path d="M30,42 H98 L92,108 Q91,116 83,116 H45 Q37,116 36,108 Z" '
            f'{fill("steel")} stroke-linejoin="round"/>'
            + stroke('M52,54 L53,104 M64,54 V104 M76,54 L75,104', 4.5, PAL['steel'][2], ' stroke-opacity=".6"'))
    lid = (stroke('M50,26 V22 Q50,16 56,16 H72 Q78,16 78,22 V26', 5, PAL['steel'][2]) +
           f'<rect x="22" y="26" width="84" height="12" rx="6" {fill("steel")}/>')
    papers = ''
    if full:
        papers = ('<path d="M46,44 L52,16 L80,22 L76,44 Z" fill="#fff" stroke="#B8C3D1" stroke-width="2" '
                  'stroke-linejoin="round"/>'
                  + stroke('M56,26 L72,29 M54,33 L70,36', 3, LINE)
                  + '<circle cx="42" cy="38" r="12" fill="#fff" stroke="#B8C3D1" stroke-width="2"/>'
                  + '<circle cx="84" cy="36" r="13" fill="#F4F7FB" stroke="#B8C3D1" stroke-width="2"/>'
                  + stroke('M36,36 Q42,32 46,40 M80,32 Q86,38 90,34', 2, '#B8C3D1'))
    if full:
        lid = ''
    return lid + papers + body


def mini_monitor(x, y):
    return (f'<rect x="{x + 17}" y="{y + 32}" width="12" height="8" fill="{PAL["slate"][2]}"/>'
            f'<rect x="{x}" y="{y}" width="46" height="34" rx="7" {fill("graphite")}/>'
            f'<rect x="{x + 5}" y="{y + 5}" width="36" height="23" rx="3" fill="url(#g-screen)"/>')


# --- the system pictures ---------------------------------------------------

def power_glyph(cx, cy, r, w, col='#fff'):
    a, b = pt(cx, cy, r, -55), pt(cx, cy, r, 235)
    return stroke(f'M{n(a[0])},{n(a[1])} A{r},{r} 0 1 1 {n(b[0])},{n(b[1])} '
                  f'M{cx},{n(cy - r - 6)} V{n(cy - 2)}', w, col)


def move_glyph(c, s):
    a, h = s, s * 0.36
    x, y = c
    return stroke(f'M{x},{y - a} V{y + a} M{x - a},{y} H{x + a} '
                  f'M{x - h},{y - a + h} L{x},{y - a} L{x + h},{y - a + h} '
                  f'M{x - h},{y + a - h} L{x},{y + a} L{x + h},{y + a - h} '
                  f'M{x - a + h},{y - h} L{x - a},{y} L{x - a + h},{y + h} '
                  f'M{x + a - h},{y - h} L{x + a},{y} L{x + a - h},{y + h}', 8)


def moon():
    # crescent = big disc minus an offset disc, drawn as one path
    return ('<path d="M74,32 A30,30 0 1 0 98,74 A24,24 0 1 1 74,32 Z" fill="#fff"/>'
            + sparkle(88, 40, 9, '#fff') + sparkle(76, 56, 5, '#fff'))


def lock_glyph(c):
    return (stroke('M46,56 V46 A18,18 0 0 1 82,46 V56', GLYPH) +
            '<rect x="34" y="54" width="60" height="44" rx="10" fill="#fff"/>'
            f'<circle cx="64" cy="72" r="6.5" fill="{PAL[c][1]}"/>'
            + stroke('M64,74 V86', 6, PAL[c][1]))


def sliders():
    out = stroke('M34,42 H94 M34,64 H94 M34,86 H94', 7)
    for x, y in ((52, 42), (80, 64), (60, 86)):
        out += f'<circle cx="{x}" cy="{y}" r="9.5" fill="#fff" stroke="{PAL["blue"][2]}" stroke-width="3"/>'
    return out


def eye_slash():
    c = PAL['pink'][1]
    return (stroke('M28,64 Q64,26 100,64 Q64,102 28,64 Z', 8) +
            '<circle cx="64" cy="64" r="11" fill="#fff"/>' +
            stroke('M34,96 L94,32', 16, c) + stroke('M34,96 L94,32', 8))


def ethernet():
    c = PAL['teal'][2]
    return ('<rect x="32" y="34" width="64" height="58" rx="10" fill="#fff"/>'
            f'<path d="M44,48 H84 V72 H74 V80 H54 V72 H44 Z" fill="{c}" stroke="{c}" stroke-width="2" stroke-linejoin="round"/>'
            + stroke('M54,49 V57 M61,49 V57 M67,49 V57 M74,49 V57', 3, '#fff'))


def terminal():
    return stroke('M38,44 L58,64 L38,84', GLYPH) + stroke('M66,86 H92', GLYPH)


def swap():
    return (stroke('M34,48 H88', GLYPH) + arrow_head(88, 48, 1, 0, 11) +
            stroke('M94,80 H40', GLYPH) + arrow_head(40, 80, -1, 0, 11))


def minimize():
    return stroke('M46,40 L64,58 L82,40', GLYPH) + stroke('M38,84 H90', GLYPH + 1)


def info():
    return '<circle cx="64" cy="39" r="7.5" fill="#fff"/>' + stroke('M64,58 V90', 11)


def exit_x():
    return stroke('M44,44 L84,84 M84,44 L44,84', GLYPH + 2)


def logoff():
    return (stroke('M60,36 H46 Q38,36 38,44 V84 Q38,92 46,92 H60', GLYPH) +
            stroke('M56,64 H84', GLYPH) + arrow_head(86, 64, 1, 0, 12))


def restart():
    return arc_arrow(64, 66, 27, -40, 225, GLYPH, 11)


def grid(cols, colours, start, size, gap, r):
    out = ''
    for i, c in enumerate(colours):
        x = start + (i % cols) * (size + gap)
        y = start + (i // cols) * (size + gap)
        out += f'<rect x="{x}" y="{y}" width="{size}" height="{size}" rx="{r}" {fill(c)}/>'
    return out


def tools():
    """Wrench and screwdriver crossed."""
    g = PAL['graphite']
    wrench = (stroke('M40,90 L76,54', 13, g[1]) +
              f'<circle cx="82" cy="46" r="17" fill="{g[1]}"/>'
              '<rect x="77" y="22" width="14" height="26" rx="3" fill="#F4F6FA" transform="rotate(45 82 46)"/>')
    driver = (stroke('M54,54 L88,88', 6, PAL['slate'][2]) +
              stroke('M34,34 L54,54', 16, PAL['orange'][1]))
    return wrench + driver


def office():
    doc = ('<rect x="24" y="24" width="50" height="64" rx="7" fill="#fff" stroke="#98A5B7" stroke-width="2"/>'
           f'<rect x="24" y="24" width="50" height="16" rx="7" fill="{PAL["blue"][1]}"/>'
           f'<rect x="24" y="33" width="50" height="7" fill="{PAL["blue"][1]}"/>'
           + stroke('M32,52 H66 M32,62 H66 M32,72 H56', 4, LINE))
    sheet = (f'<rect x="54" y="46" width="50" height="58" rx="7" fill="#fff" stroke="{PAL["green"][2]}" stroke-width="2"/>'
             f'<path d="M54,60 H104 M54,74 H104 M54,88 H104 M71,46 V104 M87,46 V104" stroke="{PAL["green"][1]}" '
             'stroke-width="2.5"/>'
             f'<rect x="71" y="60" width="16" height="14" fill="{PAL["green"][1]}"/>')
    return doc + sheet


def books():
    out = ''
    for x, y, w, c in ((26, 36, 15, 'blue'), (43, 30, 13, 'amber'), (58, 40, 16, 'green')):
        out += f'<rect x="{x}" y="{y}" width="{w}" height="{92 - y}" rx="3" {fill(c)}/>'
        out += stroke(f'M{x + 4},{y + 10} H{x + w - 4}', 2.5, '#fff', ' stroke-opacity=".8"')
    out += (f'<rect x="80" y="36" width="16" height="56" rx="3" {fill("red")} transform="rotate(16 80 92)"/>'
            + stroke('M24,95 H104', 5, PAL['slate'][2]))
    return out


def palette_board():
    blob = ('M64,14 C98,14 118,36 118,60 C118,78 104,86 92,81 C82,77 76,84 80,94 '
            'C84,106 74,116 58,114 C28,110 10,90 10,62 C10,34 34,14 64,14 Z')
    out = f'<path d="{blob}" {fill("cream")}/>'
    for x, y, c in ((36, 50, 'red'), (58, 33, 'amber'), (86, 40, 'green'), (34, 79, 'blue'), (58, 94, 'purple')):
        out += f'<circle cx="{x}" cy="{y}" r="10" {fill(c)}/>'
    return out


def laptop():
    return (f'<rect x="18" y="18" width="92" height="66" rx="10" {fill("graphite")}/>'
            '<rect x="25" y="25" width="78" height="52" rx="4" fill="url(#g-screen)"/>'
            '<path d="M25,77 L70,25 H103 V77 Z" fill="#fff" fill-opacity=".12"/>'
            f'<path d="M6,86 H122 L118,100 Q116,106 108,106 H20 Q12,106 10,100 Z" {fill("slate")} '
            'stroke-linejoin="round"/>'
            '<rect x="50" y="86" width="28" height="5" rx="2.5" fill="#9AA7B8"/>')


def desktop_screen():
    return (f'<rect {SCREEN} fill="url(#wall)"/>'
            '<circle cx="90" cy="38" r="8" fill="#FFD870"/>'
            '<path d="M15,72 Q40,52 64,66 T113,60 V79 Q113,85 107,85 H21 Q15,85 15,79 Z" fill="#3FC08A"/>'
            '<path d="M15,80 Q50,66 86,76 T113,74 V79 Q113,85 107,85 H21 Q15,85 15,79 Z" fill="#1E9C6C"/>'
            + ''.join(f'<rect x="22" y="{y}" width="11" height="11" rx="3" fill="#fff" fill-opacity=".95"/>'
                      for y in (27, 43)))


def resize_screen():
    return (f'<rect {SCREEN} fill="url(#g-screen)"/>'
            + stroke('M44,74 L84,32', 7) + arrow_head(84, 32, 1, -1.05, 10) + arrow_head(44, 74, -1, 1.05, 10))


def off_screen():
    return (f'<rect {SCREEN} fill="{DARK_HOLE}"/>'
            '<path d="M15,85 L66,21 H94 L43,85 Z" fill="#fff" fill-opacity=".05"/>'
            + power_glyph(64, 56, 14, 5, '#8593A6'))


def network():
    return (stroke('M64,46 V62 M31,62 H97 M31,62 V76 M97,62 V76', 5, PAL['slate'][2])
            + mini_monitor(41, 8) + mini_monitor(8, 76) + mini_monitor(74, 76))


def workgroup():
    e = '#fff'
    return (person(34, 30, 0.85, '#A9C3F2', e) + person(94, 30, 0.85, '#A9C3F2', e)
            + person(64, 40, 1.2, PAL['blue'][1], e))


def avatar():
    clip = '<clipPath id="av"><circle cx="64" cy="64" r="53"/></clipPath>'
    return svg(128, 128, '<g filter="url(#sh)">'
               f'<circle cx="64" cy="64" r="54" {fill("indigo")}/>'
               f'<g clip-path="url(#av)">{person(64, 28, 1.6, "#fff")}</g>'
               '</g>', extra='\n    ' + clip)


def usb():
    return (f'<rect x="46" y="10" width="36" height="34" rx="4" {fill("slate")}/>'
            f'<rect x="54" y="20" width="8" height="8" rx="1.5" fill="{PAL["graphite"][1]}"/>'
            f'<rect x="66" y="20" width="8" height="8" rx="1.5" fill="{PAL["graphite"][1]}"/>'
            f'<rect x="34" y="40" width="60" height="78" rx="{R_OBJ + 2}" {fill("sky")}/>'
            '<rect x="45" y="58" width="38" height="34" rx="6" fill="#fff" fill-opacity=".9"/>'
            + stroke('M52,70 H76 M52,80 H68', 4, '#A9D8EF')
            + f'<circle cx="64" cy="105" r="4" fill="{LED}"/>')


def floppy():
    return (f'<rect x="14" y="14" width="100" height="100" rx="{R_OBJ}" {fill("blue")}/>'
            f'<rect x="36" y="14" width="56" height="34" rx="4" {fill("slate")}/>'
            f'<rect x="72" y="21" width="11" height="20" rx="2" fill="{DARK_HOLE}"/>'
            '<rect x="26" y="60" width="76" height="46" rx="6" fill="#fff"/>'
            + stroke('M36,75 H92 M36,88 H78', 4, '#AFC4E8'))


def dvd():
    return ('<circle cx="64" cy="50" r="40" fill="url(#disc)" stroke="#8593A6" stroke-width="2"/>'
            + stroke('M37,33 A32,32 0 0 1 52,21', 3.5, '#fff')
            + '<circle cx="64" cy="50" r="13" fill="#F4F6FA" stroke="#AEB9C7" stroke-width="2"/>'
            f'<circle cx="64" cy="50" r="5" fill="{PAL["slate"][2]}"/>'
            f'<rect x="10" y="66" width="108" height="44" rx="{R_OBJ}" {fill("slate")}/>'
            + stroke('M22,69.5 H106', 2, '#fff')
            + f'<rect x="26" y="80" width="60" height="6" rx="3" fill="{DARK_HOLE}"/>'
            + f'<circle cx="102" cy="96" r="4.5" fill="{LED}"/>')


def ram():
    pcb = 'M16,30 H112 Q120,30 120,38 V94 H80 V86 H72 V94 H8 V38 Q8,30 16,30 Z'
    out = f'<path d="{pcb}" {fill("green")} stroke-linejoin="round"/>'
    for x in (17, 43, 69, 95):
        out += f'<rect x="{x}" y="40" width="17" height="30" rx="3" {fill("graphite")}/>'
    for x in range(14, 116, 8):
        if not 70 <= x <= 80:
            out += f'<rect x="{x}" y="80" width="4" height="10" rx="1" fill="#F6C453"/>'
    return out


def chip():
    out = ''
    for p in (42, 56, 70, 84):
        out += stroke(f'M{p},16 V30 M{p},98 V112 M16,{p} H30 M98,{p} H112', 5, PAL['slate'][2])
    return (out + f'<rect x="26" y="26" width="76" height="76" rx="{R_OBJ}" {fill("graphite")}/>'
            f'<rect x="42" y="42" width="44" height="44" rx="7" {fill("blue")}/>'
            '<circle cx="36" cy="36" r="3" fill="#fff" fill-opacity=".7"/>')


def printer():
    return ('<rect x="32" y="12" width="64" height="40" rx="4" fill="#fff" stroke="#B8C3D1" stroke-width="2"/>'
            + stroke('M42,26 H86 M42,36 H74', 4, LINE)
            + f'<rect x="10" y="40" width="108" height="50" rx="{R_OBJ}" {fill("slate")}/>'
            + stroke('M22,43.5 H106', 2, '#fff')
            + f'<rect x="24" y="72" width="80" height="9" rx="4.5" fill="{DARK_HOLE}"/>'
            '<path d="M32,77 H96 V110 Q96,116 90,116 H38 Q32,116 32,110 Z" fill="#fff" stroke="#B8C3D1" '
            'stroke-width="2" stroke-linejoin="round"/>'
            + stroke('M42,94 H86 M42,104 H72', 4, '#AFC4E8')
            + f'<circle cx="104" cy="56" r="4.5" fill="{LED}"/>')


def magnifier():
    return (stroke('M82,82 L108,108', 17, PAL['graphite'][1]) +
            stroke('M82,82 L108,108', 17, PAL['graphite'][2], ' stroke-opacity="0"') +
            '<circle cx="54" cy="54" r="34" fill="#DDF1FF" fill-opacity=".85" stroke="url(#g-blue)" stroke-width="11"/>'
            + stroke('M36,48 A20,20 0 0 1 48,35', 5, '#fff'))


def properties():
    out = (f'<rect x="16" y="12" width="96" height="104" rx="{R_OBJ}" {fill("paper")}/>'
           f'<path d="M16,24 Q16,12 28,12 H100 Q112,12 112,24 V34 H16 Z" {fill("blue")} stroke-linejoin="round"/>')
    for i, y in enumerate((54, 76, 98)):
        if i < 2:
            out += f'<rect x="28" y="{y - 8}" width="16" height="16" rx="4" fill="{PAL["blue"][1]}"/>'
            out += stroke(f'M31.5,{y} L35,{y + 3.5} L41,{y - 3.5}', 3)
        else:
            out += (f'<rect x="29" y="{y - 7}" width="14" height="14" rx="3.5" fill="none" '
                    f'stroke="{PAL["paper"][2]}" stroke-width="2.5"/>')
        out += stroke(f'M54,{y} H98', 5, LINE)
    return out


def envelope():
    return (f'<rect x="10" y="26" width="108" height="78" rx="{R_OBJ}" {fill("blue")}/>'
            + stroke('M18,96 L50,64 M110,96 L78,64', 4, '#fff', ' stroke-opacity=".45"')
            + stroke('M18,36 L64,72 L110,36', 6)
            + '<circle cx="106" cy="28" r="13" fill="url(#g-red)" stroke="#fff" stroke-width="4"/>')


def box():
    return (f'<rect x="18" y="46" width="92" height="66" rx="10" {fill("kraft")}/>'
            f'<rect x="10" y="28" width="108" height="24" rx="8" {fill("kraft")}/>'
            '<rect x="56" y="29" width="16" height="22" fill="#F7DDB4"/>'
            '<rect x="56" y="53" width="16" height="26" fill="#F7DDB4"/>'
            + stroke('M22,31.5 H106', 2, '#fff', ' stroke-opacity=".5"'))


def blank_slot():
    """Placeholder for an empty slot: only a faint outline, readable on any wallpaper."""
    d = 'M38,18 H90 Q110,18 110,38 V90 Q110,110 90,110 H38 Q18,110 18,90 V38 Q18,18 38,18 Z'
    halo = ' stroke-opacity=".22"'
    return svg(128, 128,
               f'<path d="{d}" fill="#fff" fill-opacity=".12" stroke="#0B1220" stroke-opacity=".22" stroke-width="7"/>'
               f'<path d="{d}" fill="none" stroke="#fff" stroke-opacity=".8" stroke-width="4" stroke-dasharray="12 9.6"/>'
               + stroke('M64,50 V78 M50,64 H78', 9, '#0B1220', halo)
               + stroke('M64,50 V78 M50,64 H78', 5, '#fff', ' stroke-opacity=".8"'))


SYSICONS = {
    'About':                  lambda: icon(tile('blue'), info()),
    'All Programs Group':     lambda: icon(container(), grid(3, ['blue', 'green', 'amber', 'red', 'purple', 'sky',
                                                                  'orange', 'teal', 'pink'], 27, 22, 5, 7)),
    'Allow Dragging':         lambda: icon(tile('green'), move_glyph((56, 56), 30), badge('graphite', BADGE_GLYPHS['unlock'])),
    'Application':            lambda: icon(window('blue', '#C9DAF8')),
    'CPanel':                 lambda: icon(tile('blue'), sliders()),
    'DVDDrive':               lambda: icon(dvd()),
    'DeviceManager':          lambda: icon(chip()),
    'Directory':              lambda: icon(folder(EMBLEMS['gear'])),
    'Display':                lambda: icon(monitor(resize_screen())),
    'DocFolder':              lambda: icon(folder(EMBLEMS['doc'])),
    'Exit':                   lambda: icon(tile('red'), exit_x()),
    'FavFolder':              lambda: icon(folder(EMBLEMS['fav'])),
    'File':                   lambda: icon(page()),
    'FixedDrive':             lambda: icon(slab()),
    'FloppyDrive':            lambda: icon(floppy()),
    'Folder':                 lambda: icon(folder()),
    'Group':                  lambda: icon(container(), grid(2, ['blue', 'green', 'amber', 'red'], 27, 34, 6, 10)),
    'HideVYR':                lambda: icon(tile('pink'), eye_slash()),
    'IEProperty':             lambda: icon(globe(), badge_gear('graphite')),
    'Internet':               lambda: icon(globe()),
    'Library':                lambda: icon(container(), books()),
    'Lock Dragging':          lambda: icon(tile('orange'), move_glyph((56, 56), 30), badge('graphite', BADGE_GLYPHS['lock'])),
    'LockWorkstation':        lambda: icon(tile('indigo'), lock_glyph('indigo')),
    'LogOff':                 lambda: icon(tile('teal'), logoff()),
    'Mailbox':                lambda: icon(envelope()),
    'Microsoft Office Group': lambda: icon(container(), office()),
    'Minimize':               lambda: icon(tile('sky'), minimize()),
    'MonitorOff':             lambda: icon(monitor(off_screen())),
    'MusicFolder':            lambda: icon(folder(EMBLEMS['music'])),
    'My Computer':            lambda: icon(laptop()),
    'Network Connection':     lambda: icon(tile('teal'), ethernet()),
    'Network':                lambda: icon(network()),
    'Personal':               lambda: icon(palette_board()),
    'PicFolder':              lambda: icon(folder(EMBLEMS['pic'])),
    'Printer':                lambda: icon(printer()),
    'Problem':                lambda: icon(window('graphite', '#DCE3EC'), badge('red', BADGE_GLYPHS['bang'])),
    'Properties':             lambda: icon(properties()),
    'RamDrive':               lambda: icon(ram()),
    'RecycleEmpty':           lambda: icon(bin_()),
    'RecycleFull':            lambda: icon(bin_(full=True)),
    'RemDrive':               lambda: icon(usb()),
    'RemoteDrive':            lambda: icon(slab(), badge('green', BADGE_GLYPHS['net'])),
    'Restart':                lambda: icon(tile('orange'), restart()),
    'Run':                    lambda: icon(tile('graphite'), terminal()),
    'Search':                 lambda: icon(magnifier()),
    'Setting':                lambda: icon(tile('graphite'), gear(64, 64, 34, 25, 11, 8, '#fff', PAL['graphite'][1])),
    'Shortcut':               blank_slot,
    'Shutdown':               lambda: icon(tile('red'), power_glyph(64, 68, 26, GLYPH)),
    'Sleep':                  lambda: icon(tile('purple'), moon()),
    'Switch':                 lambda: icon(tile('green'), swap()),
    'TrashCheck':             lambda: icon(bin_(), badge('green', BADGE_GLYPHS['check'])),
    'TrashEmpty':             lambda: icon(bin_(), sparkle(104, 22, 11, '#FFC53D'), sparkle(114, 44, 6, '#FFC53D'),
                                           sparkle(16, 28, 6, '#FFC53D')),
    'TrashFull':              lambda: icon(bin_(full=True), badge('blue', BADGE_GLYPHS['open'])),
    'Uninstall':              lambda: icon(box(), badge('red', BADGE_GLYPHS['minus'])),
    'UnknownDrive':           lambda: icon(slab(), badge('graphite', BADGE_GLYPHS['ask'])),
    'UserDoc':                lambda: icon(page(), badge('blue', BADGE_GLYPHS['user'])),
    'UserFolder':             lambda: icon(folder(EMBLEMS['user'])),
    'UserIcon':               avatar,
    'VideoFolder':            lambda: icon(folder(EMBLEMS['video'])),
    'WinDrive':               lambda: icon(slab(), badge_gear('blue')),
    'WinGroup':               lambda: icon(container(), tools()),
    'Workgroup':              lambda: icon(workgroup()),
    'Zevarev':                lambda: icon(monitor(desktop_screen())),
}


# --- skins -------------------------------------------------------------------

def logo(small=False):
    """The ring mark: a disc with an orbit of coloured dots around a bright centre."""
    out = '<circle cx="64" cy="64" r="64" fill="url(#logo)"/>'
    out += '<circle cx="64" cy="64" r="61" fill="none" stroke="#fff" stroke-opacity=".3" stroke-width="3"/>'
    if small:
        # fewer, bigger parts so 16..32 px stay crisp
        out += '<circle cx="64" cy="64" r="38" fill="none" stroke="#fff" stroke-width="9"/>'
        for i, c in enumerate(('amber', 'green', 'pink')):
            x, y = pt(64, 64, 38, -90 + i * 120)
            out += f'<circle cx="{n(x)}" cy="{n(y)}" r="16" fill="url(#g-{c})" stroke="#fff" stroke-width="5"/>'
        out += '<circle cx="64" cy="64" r="13" fill="#fff"/>'
        return svg(128, 128, out)
    out += '<circle cx="64" cy="64" r="38" fill="none" stroke="#fff" stroke-opacity=".55" stroke-width="5"/>'
    for i, c in enumerate(('amber', 'green', 'sky', 'pink', 'orange', 'teal')):
        x, y = pt(64, 64, 38, -90 + i * 60)
        out += f'<circle cx="{n(x)}" cy="{n(y)}" r="10" fill="url(#g-{c})" stroke="#fff" stroke-width="3"/>'
    out += '<circle cx="64" cy="64" r="17" fill="#fff"/>'
    out += '<circle cx="64" cy="64" r="8" fill="url(#logo)"/>'
    return svg(128, 128, out)


def border():
    # Frosted ring from r 65.5 to r 93: leaves the 128-px centre disc clear and
    # hides the corners of a square centre picture.
    c = 95
    ring = (f'M{c},{c - 93} A93,93 0 1 1 {c},{c + 93} A93,93 0 1 1 {c},{c - 93} Z '
            f'M{c},{c - 65.5} A65.5,65.5 0 1 0 {c},{c + 65.5} A65.5,65.5 0 1 0 {c},{c - 65.5} Z')
    grad = ('<linearGradient id="ring" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#FBFCFE"/><stop offset="1" stop-color="#C8D3E2"/></linearGradient>')
    body = (f'<path d="{ring}" fill="url(#ring)" fill-opacity=".94" fill-rule="evenodd"/>'
            f'<circle cx="{c}" cy="{c}" r="92" fill="none" stroke="#0B1220" stroke-opacity=".28" stroke-width="2"/>'
            f'<circle cx="{c}" cy="{c}" r="89.5" fill="none" stroke="#fff" stroke-opacity=".9" stroke-width="2"/>'
            f'<circle cx="{c}" cy="{c}" r="68" fill="none" stroke="url(#logo)" stroke-width="4"/>')
    return svg(190, 190, body, extra='\n    ' + grad)


def back_select():
    grad = ('<linearGradient id="hl" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#D2E4FF" stop-opacity=".6"/>'
            '<stop offset="1" stop-color="#6A9FF7" stop-opacity=".5"/></linearGradient>')
    body = ('<rect x="5" y="5" width="118" height="118" rx="28" fill="url(#hl)" '
            'stroke="#0B1220" stroke-opacity=".35" stroke-width="3"/>'
            '<rect x="8" y="8" width="112" height="112" rx="25" fill="none" stroke="#fff" '
            'stroke-opacity=".9" stroke-width="3.5"/>')
    return svg(128, 128, body, extra='\n    ' + grad)


MENU_BG = '#F8FAFD'
MENU_EDGE = '#C3CDDA'
PANEL_SHADOW = ('<filter id="ps" x="-5%" y="-50%" width="110%" height="200%" color-interpolation-filters="sRGB">'
                '<feGaussianBlur in="SourceAlpha" stdDeviation="1.8"/><feOffset dy="0.5" result="b"/>'
                '<feFlood flood-color="#0B1220" flood-opacity=".5"/><feComposite in2="b" operator="in"/>'
                '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>')


def panel(y, h, height):
    """The menu panel (x 4..264) cut to a canvas of the given height; body and
    caps are drawn from the same shape so they join without a seam."""
    body = (f'<rect x="4.5" y="{y}" width="259" height="{h}" rx="7" fill="{MENU_BG}" '
            f'stroke="{MENU_EDGE}" filter="url(#ps)"/>')
    return svg(268, height, body, extra='\n    ' + PANEL_SHADOW)


def row(top, bottom, edge, inset=False):
    grad = (f'<linearGradient id="row" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')
    body = f'<rect x="1.5" y="1.5" width="245" height="35" rx="7" fill="url(#row)" stroke="{edge}"/>'
    if inset:
        body += stroke('M8,4 H240', 2, '#0B1220', ' stroke-opacity=".08"')
    else:
        body += stroke('M8,3 H240', 1.5, '#fff', ' stroke-opacity=".8"')
    return svg(248, 38, body, extra='\n    ' + grad)


def strip(up, selected):
    arrow = 'M91,16 L100,9 L109,16' if up else 'M91,9 L100,16 L109,9'
    if selected:
        grad = ('<linearGradient id="row" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#E3EEFF"/>'
                '<stop offset="1" stop-color="#CFE0FF"/></linearGradient>')
        body = ('<rect x="1.5" y="1.5" width="245" height="22" rx="6" fill="url(#row)" stroke="#8DB3F2"/>'
                + stroke(arrow, 3.5, PAL['blue'][1]))
        return svg(248, 25, body, extra='\n    ' + grad)
    body = ('<rect x="1.5" y="1.5" width="245" height="22" rx="6" fill="#EEF2F7" stroke="#E0E6EE"/>'
            + stroke(arrow, 3.5, PAL['slate'][2]))
    return svg(248, 25, body)


def separator():
    grad = ('<linearGradient id="sep" x1="0" y1="0" x2="1" y2="0">'
            f'<stop offset="0" stop-color="{MENU_EDGE}" stop-opacity="0"/>'
            f'<stop offset=".15" stop-color="{MENU_EDGE}"/><stop offset=".85" stop-color="{MENU_EDGE}"/>'
            f'<stop offset="1" stop-color="{MENU_EDGE}" stop-opacity="0"/></linearGradient>')
    return svg(248, 5, '<rect x="4" y="2" width="240" height="1" fill="url(#sep)"/>', extra='\n    ' + grad)


def nodrop():
    r = PAL['red'][1]
    a, b = pt(32, 32, 22, -135), pt(32, 32, 22, 45)
    return svg(64, 64, '<g filter="url(#sh)">'
               f'<circle cx="32" cy="32" r="25" fill="#fff" stroke="{r}" stroke-width="7"/>'
               + stroke(f'M{n(a[0])},{n(a[1])} L{n(b[0])},{n(b[1])}', 7, r, ' stroke-linecap="butt"').replace(
                   'stroke-linecap="round" ', '') + '</g>')


def addicon():
    return svg(110, 110, '<g filter="url(#sh)">'
               '<circle cx="55" cy="54" r="44" fill="url(#g-green)" stroke="#fff" stroke-width="6"/>'
               + stroke('M55,32 V76 M33,54 H77', 12) + '</g>')


def replaceicon():
    return svg(64, 64, '<g filter="url(#sh)">'
               '<circle cx="32" cy="31" r="26" fill="url(#g-blue)" stroke="#fff" stroke-width="3.5"/>'
               + arc_arrow(32, 31, 13, 190, 330, 4.5, 6) + arc_arrow(32, 31, 13, 10, 150, 4.5, 6) + '</g>')


def delicon():
    """Five frames of a puff that grows, breaks up and fades."""
    blobs = ((0, 0, 20), (-19, 6, 15), (19, 6, 15), (-10, -13, 15), (11, -14, 14), (0, 15, 14))
    spread = (0.6, 0.95, 1.25, 1.6, 1.95)
    size = (0.7, 1.0, 1.05, 0.85, 0.55)
    alpha = (1, 1, 0.9, 0.6, 0.28)
    dust = (0, 2.5, 3.5, 3.5, 2.5)
    frames = []
    for k in range(5):
        circles = [(64 + dx * spread[k], 64 + dy * spread[k], r * size[k]) for dx, dy, r in blobs]
        edge = ''.join(f'<circle cx="{n(x)}" cy="{n(y)}" r="{n(r + 1.5)}" fill="#9AA7B8"/>' for x, y, r in circles)
        face = ''.join(f'<circle cx="{n(x)}" cy="{n(y)}" r="{n(r)}" fill="url(#puff)"/>' for x, y, r in circles)
        specks = ''
        if dust[k]:
            for i in range(8):
                x, y = pt(64, 64, 22 + 9 * k, 22.5 + i * 45)
                specks += f'<circle cx="{n(x)}" cy="{n(y)}" r="{dust[k]}" fill="#fff" stroke="#9AA7B8"/>'
        frames.append(f'<g transform="translate({128 * k} 0)" clip-path="url(#f)" opacity="{alpha[k]}">'
                      f'<g filter="url(#sh)">{edge}{face}{specks}</g></g>')
    extra = ('\n    <clipPath id="f"><rect width="128" height="128"/></clipPath>'
             '\n    <radialGradient id="puff" cx=".4" cy=".35" r=".75"><stop offset="0" stop-color="#fff"/>'
             '<stop offset="1" stop-color="#DCE3ED"/></radialGradient>')
    return svg(640, 128, '\n'.join(frames), extra=extra)


SKINS = {
    'LOGO':             lambda: logo(),
    'MENUSELECT':       lambda: row('#E6F0FF', '#D2E2FF', '#8DB3F2'),
    'MENUMOUSEDOWN':    lambda: row('#BFD5FB', '#CFE0FF', '#5F90E4', inset=True),
    'MENUUPUNSELECT':   lambda: strip(True, False),
    'MENUUPSELECT':     lambda: strip(True, True),
    'MENUDOWNUNSELECT': lambda: strip(False, False),
    'MENUDOWNSELECT':   lambda: strip(False, True),
    'MENUSPACE':        separator,
    'MENUBODY':         lambda: panel(-40, 118, 38),
    'MENUTOP':          lambda: panel(3.5, 60, 12),
    'MENUBOTTOM':       lambda: panel(-51.5, 60, 12),
    'BORDER':           border,
    'NODROP':           nodrop,
    'ADDICON':          addicon,
    'REPLACEICON':      replaceicon,
    'DELICON':          delicon,
    'BACKSELECTCOLOR':  back_select,
}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, 'svg')
    jobs = [('SysIcons', SYSICONS), ('skins', SKINS), ('app', {'logo-small': lambda: logo(small=True)})]
    for sub, table in jobs:
        os.makedirs(os.path.join(out, sub), exist_ok=True)
        for name, make in table.items():
            with open(os.path.join(out, sub, name + '.svg'), 'w', encoding='utf-8') as f:
                f.write(make())


if __name__ == '__main__':
    main()
