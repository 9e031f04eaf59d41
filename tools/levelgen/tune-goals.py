#!/usr/bin/env python3
"""Sets each level's limit and goals from the autopilot's own races, and writes them to goals.json beside
campaign.py (which then writes the levels with them).

Per level it races the autopilot with the first motorcycle riding to finish (seeds 1 to N) and chasing
each goal on the best motorcycle the level's gate allows (seeds 101 to 100 + M), as the validator does:

- maxTime: the median finish with a slack that narrows through the campaign (60 % at first, 25 % at the
  end), never less than 15 % over the slowest finish seen nor 10 % over the slowest goal-seeking run;
- minTime, minCoins, minCombo: what every goal-seeking run reached, eased a little at the start of each
  world and not at its end, so the skulls climb through the world.

    tools/levelgen/tune-goals.py [--build build] [--seeds 6] [--goal-seeds 3] [--jobs 10] [--levels A,B]
"""

import argparse
import concurrent.futures
import json
import math
import statistics
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(Path(__file__).parent))
import campaign  # noqa: E402


def race(binary, level, seed, goal=None, bike=0):
    with tempfile.TemporaryDirectory(prefix="zorbel-tune-") as data:
        args = [str(binary), "--headless", "--autopilot", "--json", "--unlock-all", "--level", level,
                "--seed", str(seed), "--data-dir", data]
        if goal:
            args += ["--bot-goal", goal]
        if bike:
            args += ["--motorcycle", str(bike)]
        out = subprocess.run(args, capture_output=True, text=True).stdout
    for line in reversed(out.strip().splitlines()):
        try:
            return json.loads(line)
        except json.JSONDecodeError:
            continue
    return {}


def best_allowed(bikes, skulls):
    # The fastest motorcycle whose skulls the level's own gate already asks for, as the validator picks.
    best, top = 0, 0.0
    for m in bikes:
        if m["model"] != 0 and (m.get("price", 0) <= 0 or m.get("blockSkulls", 0) > skulls):
            continue
        speed = m["engine"][0]["maxSpeed"] if m.get("engine") else 0.0
        if speed > top:
            best, top = m["model"], speed
    return best


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default=str(ROOT / "build"))
    parser.add_argument("--seeds", type=int, default=6)
    parser.add_argument("--goal-seeds", type=int, default=3)
    parser.add_argument("--jobs", type=int, default=10)
    parser.add_argument("--levels", default="", help="only these levels (comma-separated)")
    a = parser.parse_args()
    binary = Path(a.build) / "zorbel"
    bikes = json.loads((ROOT / "content" / "motorcycles.json").read_text())["motorcycles"]
    rows = campaign.rows()
    only = set(filter(None, a.levels.split(",")))
    goals_file = campaign.GOALS_FILE
    goals = json.loads(goals_file.read_text()) if goals_file.exists() else {}

    jobs = []
    for i, r in enumerate(rows):
        if only and r["name"] not in only:
            continue
        bike = best_allowed(bikes, r["skulls"])
        for s in range(1, a.seeds + 1):
            jobs.append((r["name"], s, None, 0))
        for goal in ("coins", "combos", "time"):
            for s in range(101, 101 + a.goal_seeds):
                jobs.append((r["name"], s, goal, bike))
    with concurrent.futures.ThreadPoolExecutor(a.jobs) as pool:
        results = list(pool.map(lambda j: (j, race(binary, *j)), jobs))

    n = len(rows)
    for i, r in enumerate(rows):
        name = r["name"]
        if only and name not in only:
            continue
        k = i % 9
        mine = [(j, res) for j, res in results if j[0] == name]
        done = lambda res: res.get("result") == "finished"
        finish = [res["race_time"] for j, res in mine if j[2] is None and done(res)]
        row = {}
        if finish:
            slack = 1.6 - 0.35 * i / (n - 1)
            # Chasing a skull must fit in the limit too: a coin run rides the slower coin line.
            chased = [res["race_time"] for j, res in mine if j[2] is not None and done(res)]
            limit = max(statistics.median(finish) * slack, max(finish) * 1.15, max(chased, default=0) * 1.1)
            row["max-time"] = int(math.ceil(limit / 5.0) * 5)
        # As the validator judges a skull: the best of every finished run, the plain ones too. Pairing the
        # plain seed s with the goal seed 100 + s, each goal is what every such pair reached, so the
        # validator's verdict holds on any one of these seeds.
        best = {"coins": [], "combos": [], "time": []}
        for s in range(1, a.goal_seeds + 1):
            runs = [res for j, res in mine if j[1] in (s, 100 + s) and done(res)]
            if not runs:
                continue
            best["coins"].append(max(x["coins"] for x in runs))
            best["combos"].append(max(x["combos"] for x in runs))
            best["time"].append(min(x["race_time"] for x in runs))
        ease = 1.0 - 0.06 * (1.0 - k / 8.0)  # easier at a world's first level, full at its last
        if best["time"]:
            row["min-time"] = int(math.ceil(max(best["time"]) / ease / 5.0) * 5)
        if best["coins"]:
            row["min-coins"] = max(10, int(min(best["coins"]) * ease) // 10 * 10)
        if best["combos"]:
            row["min-combo"] = max(2, int(min(best["combos"]) * ease))
        goals[name] = row
        print(name, f"finished {len(finish)}/{a.seeds}", row, flush=True)
    goals_file.write_text(json.dumps(goals, indent=2, sort_keys=True) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
