#!/usr/bin/env python3
"""The campaign's balance: plays the whole campaign with the bot on a few seeds and writes the figures
(docs/campaign-balance.md) and a plot of the money and the skulls over the races (docs/campaign-balance.png).
The PNG is drawn here, pixel by pixel, with the standard library only.

    tools/campaign-balance.py [--build build] [--seeds 1,2,3,4,5] [--races 200]
"""

import argparse
import concurrent.futures
import json
import struct
import subprocess
import sys
import tempfile
import zlib
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]

COLOURS = [(230, 80, 60), (60, 140, 230), (70, 180, 90), (220, 170, 40), (160, 90, 200), (40, 190, 190)]

# A 3x5 font for the plot's labels: each glyph is five rows of three bits.
FONT = {
    "0": "111101101101111", "1": "010110010010111", "2": "111001111100111", "3": "111001111001111",
    "4": "101101111001001", "5": "111100111001111", "6": "111100111101111", "7": "111001001001001",
    "8": "111101111101111", "9": "111101111001111", "k": "100101110101101", " ": "000000000000000",
    "M": "101111111101101", "O": "111101101101111", "N": "111101101101101", "E": "111100111100111",
    "Y": "101101010010010", "S": "111100111001111", "K": "101101110101101", "U": "101101101101111",
    "L": "100100100100111", "R": "110101110101101", "A": "010101111101101", "C": "111100100100111",
    "D": "110101101101110", "I": "111010010010111", "T": "111010010010010", "P": "111101111100100",
    "F": "111100110100100", "W": "101101111111101", "G": "111100101101111", "B": "110101110101110", "H": "101101111101101",
}


def play(binary, seed, races):
    with tempfile.TemporaryDirectory(prefix="zorbel-balance-") as data:
        out = subprocess.run([str(binary), "--headless", "--campaign", "--seed", str(seed), "--json",
                              "--data-dir", data, "--races", str(races)], capture_output=True, text=True).stdout
    lines = [json.loads(l) for l in out.splitlines() if l.startswith("{")]
    return lines[:-1], (lines[-1] if lines else {})


class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = bytearray([255] * (w * h * 3))

    def dot(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            i = (y * self.w + x) * 3
            self.px[i:i + 3] = bytes(c)

    def rect(self, x0, y0, x1, y1, c):
        for y in range(y0, y1):
            for x in range(x0, x1):
                self.dot(x, y, c)

    def line(self, x0, y0, x1, y1, c, width=2):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for s in range(steps + 1):
            x = round(x0 + (x1 - x0) * s / steps)
            y = round(y0 + (y1 - y0) * s / steps)
            for dx in range(width):
                for dy in range(width):
                    self.dot(x + dx, y + dy, c)

    def text(self, x, y, s, c, scale=2):
        for ch in s:
            glyph = FONT.get(ch, FONT[" "])
            for r in range(5):
                for k in range(3):
                    if glyph[r * 3 + k] == "1":
                        self.rect(x + k * scale, y + r * scale, x + (k + 1) * scale, y + (r + 1) * scale, c)
            x += 4 * scale

    def png(self):
        raw = b"".join(b"\x00" + bytes(self.px[y * self.w * 3:(y + 1) * self.w * 3]) for y in range(self.h))

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 2, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def panel(canvas, top, height, title, runs, key, left=70, right=20):
    width = canvas.w - left - right
    most_races = max(len(r) for r in runs)
    most = max(max((x[key] for x in r), default=0) for r in runs) or 1
    step = 10 ** max(0, len(str(int(most))) - 1)
    most = (int(most / step) + 1) * step
    grey, dark = (225, 225, 225), (60, 60, 60)
    for k in range(0, 6):
        y = top + height - round(height * k / 5)
        canvas.line(left, y, left + width, y, grey, 1)
        value = most * k // 5
        label = f"{value // 1000}k" if value >= 1000 and value % 1000 == 0 else str(value)
        canvas.text(left - 8 - 8 * len(label), y - 5, label, dark)
    for k in range(0, most_races + 1, 10):
        x = left + round(width * k / most_races)
        canvas.line(x, top, x, top + height, grey, 1)
        canvas.text(x - 4 * len(str(k)), top + height + 8, str(k), dark)
    canvas.line(left, top + height, left + width, top + height, dark, 1)
    canvas.line(left, top, left, top + height, dark, 1)
    canvas.text(left + 8, top - 18, title, dark)
    for i, r in enumerate(runs):
        c = COLOURS[i % len(COLOURS)]
        pts = [(left, top + height)] + [
            (left + round(width * (n + 1) / most_races), top + height - round(height * x[key] / most))
            for n, x in enumerate(r)]
        for a, b in zip(pts, pts[1:]):
            canvas.line(a[0], a[1], b[0], b[1], c)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default=str(ROOT / "build"))
    parser.add_argument("--seeds", default="1,2,3,4,5")
    parser.add_argument("--races", type=int, default=200)
    a = parser.parse_args()
    seeds = [int(s) for s in a.seeds.split(",")]
    binary = Path(a.build) / "zorbel"
    with concurrent.futures.ThreadPoolExecutor(len(seeds)) as pool:
        played = list(pool.map(lambda s: play(binary, s, a.races), seeds))

    rows = []
    for seed, (races, total) in zip(seeds, played):
        levels = total.get("levels", 0) or 1
        bought = [b for r in races for b in r.get("bought", []) if b.startswith("motorcycle:")]
        rows.append({
            "seed": seed, "races": total.get("races"), "levels_completed": total.get("levels_completed"),
            "races_per_level": round(total.get("races", 0) / levels, 2), "skulls": total.get("skulls"),
            "money": total.get("money"), "motorcycles_bought": len(bought),
            "longest_gate_wait": total.get("longest_gate_wait"), "wall_seconds": round(total.get("wall_seconds", 0), 1),
            "bought": [b.split(":", 1)[1] + f" (race {r['race']})" for r in races for b in r.get("bought", [])
                       if b.startswith("motorcycle:")],
        })

    canvas = Canvas(900, 620)
    runs = [races for races, _ in played]
    panel(canvas, 40, 220, "MONEY AFTER EACH RACE", runs, "money")
    panel(canvas, 340, 220, "SKULLS HELD", runs, "skulls_total")
    canvas.text(70, 592, "RACES", (60, 60, 60))
    for i, seed in enumerate(seeds):
        c = COLOURS[i % len(COLOURS)]
        canvas.rect(600 + i * 56, 594, 616 + i * 56, 604, c)
        canvas.text(620 + i * 56, 592, str(seed), (60, 60, 60))
    docs = ROOT / "docs"
    docs.mkdir(exist_ok=True)
    (docs / "campaign-balance.png").write_bytes(canvas.png())

    md = ["# The campaign's balance", "",
          "Written by `tools/campaign-balance.py`: the campaign bot plays a new record through every level "
          "on each seed (`zorbel --headless --campaign`).", "",
          "![money and skulls over the campaign](campaign-balance.png)", "",
          "| seed | races | levels completed | races per level | skulls | money left | motorcycles bought | "
          "longest gate wait | wall seconds |", "|---|---|---|---|---|---|---|---|---|"]
    for r in rows:
        md.append(f"| {r['seed']} | {r['races']} | {r['levels_completed']} | {r['races_per_level']} | {r['skulls']} | "
                  f"{r['money']} | {r['motorcycles_bought']} | {r['longest_gate_wait']} | {r['wall_seconds']} |")
    md += ["", "Motorcycles bought, in order:", ""]
    md += [f"- seed {r['seed']}: " + ", ".join(r["bought"]) for r in rows]
    (docs / "campaign-balance.md").write_text("\n".join(md) + "\n")
    print("\n".join(md))
    return 0


if __name__ == "__main__":
    sys.exit(main())
