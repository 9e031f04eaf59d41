#!/usr/bin/env python3
"""The campaign's levels: one row of generator options per level, in play order.

Writes content/levels.json and every content/levels/<Name>.json through build/zorbel_levelgen, and prints the
table of options for the README. The goals are set here by hand, row by row; the validator
(zorbel --validate-levels) says where one is out of the autopilot's reach.

    tools/levelgen/campaign.py [--build build] [--table]
"""

import argparse
import json
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]

WORLDS = ["Desert", "Ocean", "Snow", "City", "CityNight"]
# Each world's first gate, in skulls; every later level of the world asks one more.
GATES = [0, 9, 20, 33, 45]
# Per world: hills, ambient effects (by level number within the world), night zones.
HILLS = {"Desert": 0.3, "Ocean": 0.45, "Snow": 0.75, "City": 0.2, "CityNight": 0.3}
AMBIENT = {
    "Desert": ["Sand", "Sand,Birds:0.6", "Sand:1.4"],
    "Ocean": ["Spray", "Spray,Birds", "Spray:1.4"],
    "Snow": ["Snow", "Snow:1.5", "Snow,Birds:0.5"],
    "City": ["Birds:0.6", "", "Rain"],
    "CityNight": ["", "Rain", "Rain:1.4"],
}
# A few levels count their finished runs, and one lets no driver change lanes.
ATTEMPTS = {"Ocean06": 6, "City05": 6, "CityNight08": 5}
NO_ENEMY_AI = {"Snow04"}
# Levels whose traffic proved too thick for the autopilot on the validator's seeds: a lighter share of it.
LIGHTER_TRAFFIC = {
    "Ocean03": 0.8, "City01": 0.75, "Snow02": 0.8, "Snow07": 0.7, "City06": 0.8, "City09": 0.8,
    "CityNight03": 0.6, "CityNight04": 0.75, "CityNight06": 0.8, "CityNight09": 0.8,
}
# Goals set from the validator's figures by tools/levelgen/tune-goals.py (name: {option: value}); they
# replace the formulas below, which only serve a level that has not been measured yet.
GOALS_FILE = Path(__file__).with_name("goals.json")
GOALS = json.loads(GOALS_FILE.read_text()) if GOALS_FILE.exists() else {}


def rows():
    out = []
    for w, world in enumerate(WORLDS):
        for k in range(9):
            i = 9 * w + k
            name = f"{world}{k + 1:02d}"
            first = i == 0
            length = 3000 if first else int(round((3200 + 4800 * i / 44) / 100.0) * 100)
            # Each world opens gently: a shorter road with lighter traffic, to meet its look and its traffic.
            opening = k == 0 and not first
            if opening:
                length = max(3600, int(round(length * 0.75 / 100.0) * 100))
            row = {
                "name": name,
                "seed": 101 + 97 * i,
                "world": world,
                "length": length,
                "curviness": round(0.25 + 0.45 * k / 8 + 0.05 * w, 2),
                "hills": round(HILLS[world] * (0.7 + 0.6 * k / 8), 2),
                "banking": round(1.0 + 0.6 * i / 44, 2),
                "hazards": round(0.3 + 0.7 * i / 44, 2) if not first else 0.2,
                "ramps": 0 if i < 2 else 1 + (i + k) % 2,
                "fast-zones": 0 if i < 1 else 1 + k % 2,
                "traffic": 0.35 if first else (0.4 if opening else round(0.45 + 0.2 * i / 44, 2)),
                "traffic-changes": 0 if i < 3 else k % 4,
                "ambient": AMBIENT[world][k % 3],
                "night-zones": 3 + k % 3 if world == "CityNight" else 0,
                "skulls": 0 if first else GATES[w] + k,
            }
            # Limits and goals: a comfortable limit at first and a tight one at the end; goals that each
            # need a good run.
            slack = 2.2 - 1.0 * i / 44
            row["max-time"] = int(round(length / 24.0 * slack / 5.0) * 5)
            row["min-time"] = int(round(length / 25.5 / 5.0) * 5)
            row["min-coins"] = int(round(length * (0.075 + 0.01 * i / 44) / 10.0) * 10)
            row["min-combo"] = 5 + i // 9
            row["traffic"] = round(row["traffic"] * LIGHTER_TRAFFIC.get(name, 1.0), 2)
            if name in ATTEMPTS:
                row["max-attempts"] = ATTEMPTS[name]
            row.update(GOALS.get(name, {}))
            out.append(row)
    return out


def options(row):
    args = ["--name", row["name"]]
    for key, value in row.items():
        if key == "name" or value in ("", None):
            continue
        args += [f"--{key}", str(value)]
    if row["name"] == "Desert01":
        args.append("--tutorial")
    if row["name"] in NO_ENEMY_AI:
        args.append("--no-enemy-ai")
    return args


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default=str(ROOT / "build"))
    parser.add_argument("--table", action="store_true", help="print the README's table and stop")
    a = parser.parse_args()
    levels = rows()
    if a.table:
        keys = [k for k in levels[0] if k != "name"] + ["max-attempts"]
        print("| Level | " + " | ".join(keys) + " | extra |")
        print("|---" * (len(keys) + 2) + "|")
        for r in levels:
            extra = " ".join(x for x in ["--tutorial" if r["name"] == "Desert01" else "",
                                         "--no-enemy-ai" if r["name"] in NO_ENEMY_AI else ""] if x)
            print("| " + r["name"] + " | " + " | ".join(str(r.get(k, "")) for k in keys) + f" | {extra} |")
        return 0
    gen = Path(a.build) / "zorbel_levelgen"
    folder = ROOT / "content" / "levels"
    for r in levels:
        out = folder / (r["name"] + ".json")
        subprocess.run([str(gen), *options(r), "--out", str(out), "--force"], check=True)
    with open(ROOT / "content" / "levels.json", "w") as f:
        f.write('{\n  "levels": [\n' + ",\n".join(f'    "{r["name"]}"' for r in levels) + "\n  ]\n}\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
