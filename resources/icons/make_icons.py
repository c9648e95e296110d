#!/usr/bin/env python3
"""Writes the program's icons as SVG files beside this script.

Every drawing sits on a 16 x 16 grid: silhouettes and glyph edges lie on whole
or half units, so the 16 px rendering stays sharp, and the same vector scales
cleanly to 256 px. Outlines are 1 unit wide strokes on half-unit paths, which
puts each outline exactly on one pixel row at 16 px.

Run it after changing a drawing and commit its output:  python3 make_icons.py
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))


def gradient(gid, top, bottom, x1=0, y1=0, x2=0, y2=1):
    return (f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">'
            f'<stop offset="0" stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')


def radial(gid, inner, outer, cx=0.35, cy=0.3, r=0.8):
    return (f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}">'
            f'<stop offset="0" stop-color="{inner}"/>'
            f'<stop offset="1" stop-color="{outer}"/></radialGradient>')


def svg(defs, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" '
            'viewBox="0 0 16 16">\n'
            f'<defs>{"".join(defs)}</defs>\n'
            + "\n".join(body) + "\n</svg>\n")


def round_badge(grad_id, outline, glyph):
    """A round sign: dark rim, shaded face, soft gloss, white glyph."""
    return [
        f'<circle cx="8" cy="8" r="7.5" fill="{outline}"/>',
        f'<circle cx="8" cy="8" r="6.5" fill="url(#{grad_id})"/>',
        '<ellipse cx="8" cy="5" rx="5" ry="3" fill="#ffffff" opacity="0.18"/>',
    ] + glyph


def program_icon():
    """A clock face whose hands show three o'clock, with a green tick badge."""
    defs = [radial("face", "#ffffff", "#d7e3f1", 0.4, 0.35, 0.75),
            gradient("tick", "#5fd36f", "#23873a")]
    body = [
        '<circle cx="7.5" cy="7.5" r="7.5" fill="#1d4f91"/>',
        '<circle cx="7.5" cy="7.5" r="6.5" fill="url(#face)"/>',
        # hour marks at 12, 3, 6 and 9
        '<rect x="7" y="2" width="1" height="1.5" fill="#1d4f91"/>',
        '<rect x="11.5" y="7" width="1.5" height="1" fill="#1d4f91"/>',
        '<rect x="7" y="11.5" width="1" height="1.5" fill="#1d4f91"/>',
        '<rect x="2" y="7" width="1.5" height="1" fill="#1d4f91"/>',
        # hands
        '<rect x="7" y="4" width="1" height="4" rx="0.3" fill="#24324a"/>',
        '<rect x="7" y="7" width="3.5" height="1" rx="0.3" fill="#24324a"/>',
        '<circle cx="7.5" cy="7.5" r="0.6" fill="#c62828"/>',
        # tick badge
        '<circle cx="12" cy="12" r="4" fill="#ffffff"/>',
        '<circle cx="12" cy="12" r="3.5" fill="#1b6e2e"/>',
        '<circle cx="12" cy="12" r="2.6" fill="url(#tick)"/>',
        '<path d="M10.3 12.1 L11.5 13.3 L13.8 10.8" fill="none" stroke="#ffffff" '
        'stroke-width="1.2" stroke-linecap="round" stroke-linejoin="round"/>',
    ]
    return svg(defs, body)


def reminder_icon():
    """A golden bell ringing."""
    defs = [gradient("bell", "#ffe27a", "#e39b0b", 0, 0, 1, 1)]
    body = [
        '<path d="M8 2.5 C5.6 2.5 4.5 4.4 4.5 6.8 L4.5 9.5 L2.5 11.5 L13.5 11.5 L11.5 9.5 '
        'L11.5 6.8 C11.5 4.4 10.4 2.5 8 2.5 Z" fill="url(#bell)" stroke="#8a5600" '
        'stroke-linejoin="round"/>',
        '<path d="M6 5.5 C6.2 4.5 6.8 4 7.5 3.8" fill="none" stroke="#ffffff" '
        'stroke-opacity="0.7" stroke-linecap="round" stroke-width="0.8"/>',
        '<rect x="6.5" y="12" width="3" height="2" rx="1" fill="#8a5600"/>',
        '<circle cx="8" cy="1.8" r="1" fill="#8a5600"/>',
        # ringing marks
        '<path d="M1.5 4 C1 5 1 6.5 1.5 7.5" fill="none" stroke="#c27a00" '
        'stroke-linecap="round"/>',
        '<path d="M14.5 4 C15 5 15 6.5 14.5 7.5" fill="none" stroke="#c27a00" '
        'stroke-linecap="round"/>',
    ]
    return svg(defs, body)


def warning_icon():
    """The yellow warning triangle with an exclamation mark."""
    defs = [gradient("tri", "#ffe680", "#f2b000")]
    body = [
        '<path d="M8 1 L15.5 14.5 L0.5 14.5 Z" fill="url(#tri)" stroke="#7a5200" '
        'stroke-linejoin="round"/>',
        '<rect x="7" y="5" width="2" height="5.5" rx="0.6" fill="#1e1e1e"/>',
        '<rect x="7" y="11.5" width="2" height="2" rx="0.8" fill="#1e1e1e"/>',
    ]
    return svg(defs, body)


ARROW = "M{x0} 5.5 L{xs} 5.5 L{xs} 2.5 L{xt} 8 L{xs} 13.5 L{xs} 10.5 L{x0} 10.5 Z"


def door(x, left_post):
    """A door frame six units wide at x; the open side faces the arrow."""
    post = x + 0.5 if left_post else x + 5.5
    return [
        # A light frame: the dark doorway must not melt into a dark theme.
        f'<rect x="{x + 0.5}" y="0.5" width="5" height="15" fill="url(#gap)" '
        'stroke="#a9b3c1"/>',
        f'<rect x="{post - 0.5}" y="1" width="1" height="14" fill="#6b7585"/>',
    ]


def in_icon():
    """A green arrow going in through a door."""
    defs = [gradient("arrow", "#6ddc7b", "#25903c"),
            gradient("gap", "#2a3039", "#56606e")]
    body = door(9, left_post=False) + [
        '<path d="' + ARROW.format(x0=0.5, xs=6.5, xt=12) + '" fill="url(#arrow)" '
        'stroke="#16602a" stroke-linejoin="round"/>',
        '<rect x="1" y="6" width="5.5" height="1.5" fill="#ffffff" opacity="0.25"/>',
    ]
    return svg(defs, body)


def out_icon():
    """A red arrow coming out through a door."""
    defs = [gradient("arrow", "#ff8a7c", "#cc3128"),
            gradient("gap", "#2a3039", "#56606e")]
    body = door(1, left_post=True) + [
        '<path d="' + ARROW.format(x0=4.5, xs=10.5, xt=15.5) + '" fill="url(#arrow)" '
        'stroke="#7d1712" stroke-linejoin="round"/>',
        '<rect x="5" y="6" width="5.5" height="1.5" fill="#ffffff" opacity="0.25"/>',
    ]
    return svg(defs, body)


def export_icon():
    """A sheet of table rows with a blue arrow leaving it."""
    defs = [gradient("page", "#ffffff", "#e3e9f1"),
            gradient("arrow", "#6fb4f5", "#1f64b8")]
    body = [
        '<path d="M1.5 0.5 L8.5 0.5 L11.5 3.5 L11.5 15.5 L1.5 15.5 Z" fill="url(#page)" '
        'stroke="#66727f" stroke-linejoin="round"/>',
        '<path d="M8.5 0.5 L8.5 3.5 L11.5 3.5" fill="#cfd8e3" stroke="#66727f" '
        'stroke-linejoin="round"/>',
        '<rect x="3" y="5" width="7" height="1" fill="#8fa3b8"/>',
        '<rect x="3" y="7" width="7" height="1" fill="#8fa3b8"/>',
        '<rect x="3" y="9" width="3" height="1" fill="#8fa3b8"/>',
        '<rect x="3" y="11" width="3" height="1" fill="#8fa3b8"/>',
        '<rect x="3" y="13" width="3" height="1" fill="#8fa3b8"/>',
        '<path d="M6.5 9.5 L11.5 9.5 L11.5 7.5 L15.5 11.5 L11.5 15.5 L11.5 13.5 L6.5 13.5 Z" '
        'fill="url(#arrow)" stroke="#154a8a" stroke-linejoin="round"/>',
    ]
    return svg(defs, body)


def information_icon():
    defs = [gradient("face", "#62adf2", "#1c5aa8")]
    glyph = [
        '<rect x="7" y="3" width="2" height="2" rx="1" fill="#ffffff"/>',
        '<rect x="7" y="6" width="2" height="6.5" rx="0.5" fill="#ffffff"/>',
    ]
    return svg(defs, round_badge("face", "#143f78", glyph))


def question_icon():
    defs = [gradient("face", "#9a82ec", "#4b2f9e")]
    glyph = [
        '<path d="M5.8 5.8 C5.8 4.3 6.8 3.5 8 3.5 C9.3 3.5 10.2 4.3 10.2 5.5 '
        'C10.2 7.2 8 7.3 8 9.3" fill="none" stroke="#ffffff" stroke-width="1.9" '
        'stroke-linecap="round" stroke-linejoin="round"/>',
        '<rect x="7" y="11" width="2" height="2" rx="1" fill="#ffffff"/>',
    ]
    return svg(defs, round_badge("face", "#33206e", glyph))


def warning_sign_icon():
    """An orange diamond sign, the warning picture of the data pages."""
    defs = [gradient("sign", "#ffa45c", "#d9480f")]
    body = [
        '<path d="M8 0.5 L15.5 8 L8 15.5 L0.5 8 Z" fill="url(#sign)" stroke="#7f2a06" '
        'stroke-linejoin="round"/>',
        '<path d="M8 2 L13.5 7.5 L2.5 7.5 Z" fill="#ffffff" opacity="0.15"/>',
        '<rect x="7" y="3.5" width="2" height="6" rx="0.6" fill="#ffffff"/>',
        '<rect x="7" y="10.5" width="2" height="2" rx="0.8" fill="#ffffff"/>',
    ]
    return svg(defs, body)


ICONS = {
    128: program_icon,
    130: reminder_icon,
    131: warning_icon,
    134: in_icon,
    135: out_icon,
    160: export_icon,
    166: information_icon,
    167: question_icon,
    168: warning_sign_icon,
}


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else HERE
    for number, draw in ICONS.items():
        with open(os.path.join(out, f"{number}.svg"), "w", encoding="utf-8", newline="\n") as f:
            f.write(draw())


if __name__ == "__main__":
    main()
