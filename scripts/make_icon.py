#!/usr/bin/env python3
"""Draws Kelvaro's icon, a football, as data/desktop/kelvaro.svg: a white
ball with a black pentagon in the middle, five pentagons towards its edge,
the seams between them, on a green disc; with ImageMagick also as the
256-pixel kelvaro.png. Plain shapes only, so every icon renderer draws it
alike."""
import math
import os
import shutil
import subprocess

SIZE = 256
CX = CY = SIZE / 2
BALL = 112          # radius of the ball
INNER = 30          # circumradius of the middle pentagon
OUTER = 30          # circumradius of an outer pentagon
DISTANCE = 94       # from the middle to an outer pentagon's centre


def point(x, y):
    return f"{x:.1f},{y:.1f}"


def pentagon(cx, cy, radius, first_angle):
    return [(cx + radius * math.cos(first_angle + k * 2 * math.pi / 5),
             cy + radius * math.sin(first_angle + k * 2 * math.pi / 5)) for k in range(5)]


def main():
    up = -math.pi / 2
    middle = pentagon(CX, CY, INNER, up)
    shapes = [middle]
    seams = []
    outer_sides = []
    for k in range(5):
        angle = up + k * 2 * math.pi / 5
        ox, oy = CX + DISTANCE * math.cos(angle), CY + DISTANCE * math.sin(angle)
        # One vertex points back at the middle pentagon's vertex k.
        outer = pentagon(ox, oy, OUTER, angle + math.pi)
        shapes.append(outer)
        seams.append((middle[k], outer[0]))
        outer_sides.append((outer[1], outer[4]))
    for k in range(5):
        # The hexagon seam between two neighbouring outer pentagons.
        seams.append((outer_sides[k][0], outer_sides[(k + 1) % 5][1]))
        # The seam from that edge out to the ball's rim.
        for side in outer_sides[k]:
            dx, dy = side[0] - CX, side[1] - CY
            length = math.hypot(dx, dy)
            seams.append((side, (CX + dx / length * (BALL + 4), CY + dy / length * (BALL + 4))))

    parts = [
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" viewBox="0 0 {SIZE} {SIZE}">',
        f'  <circle cx="{CX}" cy="{CY}" r="{SIZE / 2 - 2}" fill="#2e8b3a"/>',
        f'  <circle cx="{CX}" cy="{CY}" r="{BALL}" fill="#f7f7f7"/>',
        '  <g stroke="#1a1a1a" stroke-width="4" stroke-linejoin="round">',
    ]
    for a, b in seams:
        parts.append(f'    <line x1="{a[0]:.1f}" y1="{a[1]:.1f}" x2="{b[0]:.1f}" y2="{b[1]:.1f}"/>')
    for shape in shapes:
        parts.append('    <polygon fill="#1a1a1a" points="' + " ".join(point(x, y) for x, y in shape) + '"/>')
    parts += [
        '  </g>',
        # The green ring covers what of the outer pentagons lies beyond the
        # rim, so that no renderer needs a clip path.
        f'  <circle cx="{CX}" cy="{CY}" r="{(BALL + SIZE / 2 - 2) / 2}" fill="none" stroke="#2e8b3a" '
        f'stroke-width="{SIZE / 2 - 2 - BALL}"/>',
        f'  <circle cx="{CX}" cy="{CY}" r="{BALL}" fill="none" stroke="#1a1a1a" stroke-width="4"/>',
        '</svg>',
        '',
    ]
    target = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "desktop", "kelvaro.svg")
    with open(target, "w", encoding="ascii") as f:
        f.write("\n".join(parts))
    print("make_icon: data/desktop/kelvaro.svg written")
    # The same picture as a 256-pixel PNG for desktops that show no SVG icons.
    if shutil.which("convert"):
        png = target[:-4] + ".png"
        subprocess.run(["convert", "-background", "none", target, png], check=True)
        print("make_icon: data/desktop/kelvaro.png written")


if __name__ == "__main__":
    main()
