#!/usr/bin/env python3
"""One-shot runs as users meet them, and their report.

Each input is written once as a ".pnt" file by our own writer (six decimals),
then every run is a process of its own, interleaved in a new order each
round: "delmesh cpu-sweep", "delmesh cpu-vexa" (their totals as the timing
commands report them), CGAL's bulk insertion and CGAL's random-order
insertion through a Delaunay hierarchy, both reading the same file and timed
by the same stopwatch. The peak resident size of every process is taken from
the kernel when it ends.

Medians are kept per input in WORK/oneshot.json, so a run over some inputs
replaces their rows and keeps the others; the page's one-shot table, its
growth table and the growth plot are drawn from everything kept.
"""

import argparse
import json
import os
import random
import re
import statistics
import subprocess
import sys

ALL = ["sweep", "vexa", "bulk", "hierarchy"]
# The names delmesh_cgal_oneshot knows them by (compare/algorithm.h).
CGAL_NAMES = {"bulk": "cgal", "hierarchy": "cgal-random"}
KIND_ORDER = ["uniform", "clusters", "grid", "lattice"]
INPUT_BYTES_PER_POINT = 16  # the loaded x and y arrays
TABLE = ("<!-- one-shot runs: begin -->", "<!-- one-shot runs: end -->")
GROWTH = ("<!-- one-shot growth: begin -->", "<!-- one-shot growth: end -->")


def plan(large, inputs):
    runs = [(kind, int(count), ALL) for kind, count in (i.split(":") for i in inputs.split())]
    if large:
        runs.append(("uniform", 10_000_000, ALL))
        # CGAL would need more memory than the machine has; the sweep alone.
        runs.append(("uniform", 100_000_000, ["sweep"]))
    return runs


def run(command, cwd):
    """(stdout, peak resident bytes) of one process."""
    process = subprocess.Popen(command, cwd=cwd, stdout=subprocess.PIPE, text=True)
    out = process.stdout.read()
    _, status, usage = os.wait4(process.pid, 0)
    process.returncode = os.waitstatus_to_exitcode(status)
    if process.returncode != 0:
        sys.exit("oneshot: %s failed (%d)" % (" ".join(command), process.returncode))
    return out, usage.ru_maxrss * 1024


def figure(text, label):
    m = re.search(r"^%s: (\S+)$" % re.escape(label), text, re.M)
    return float(m.group(1)) if m else None


def measure(args, kind, count, algorithms):
    path = os.path.join(args.work, "%s-%d.pnt" % (kind, count))
    if not os.path.exists(path) or os.path.getsize(path) == 0:
        subprocess.run([args.writer, kind, str(count), path], check=True)
    samples = {a: [] for a in algorithms}
    for _ in range(args.runs):
        order = list(algorithms)
        random.shuffle(order)
        for what in order:
            if what in ("sweep", "vexa"):
                out, peak = run([args.delmesh, "cpu-" + what, path], args.work)
                sample = {"total": figure(out, "Total time (s)"), "peak": peak}
                for phase in ("Time for sorting (s)", "Time for sweeping (s)"):
                    if figure(out, phase) is not None:
                        sample[phase.split()[2]] = figure(out, phase)
            else:
                out, peak = run([args.cgal, CGAL_NAMES[what], path], args.work)
                sample = {"total": float(out.split()[0]), "peak": peak}
            samples[what].append(sample)
            print("%s %d %s %.3f s, peak %.0f MB" % (kind, count, what, sample["total"], peak / 2**20),
                  file=sys.stderr)
    medians = {}
    for what, values in samples.items():
        medians[what] = {key: statistics.median(v[key] for v in values) for key in values[0]}
        medians[what]["runs"] = len(values)
    return medians


def baseline_peak(args):
    """The resident size of the program itself, on three points."""
    path = os.path.join(args.work, "three.pnt")
    with open(path, "w") as f:
        f.write("3 \n0.000000, 0.000000 \n1.000000, 0.000000 \n0.000000, 1.000000 \n")
    return run([args.delmesh, "cpu-sweep", path], args.work)[1]


def ratio(a, b):
    return "%.2fx" % (a / b) if a and b else "-"


def seconds(m, what):
    return "%.3f s" % m[what]["total"] if what in m else "-"


def table(kept):
    rows = ["| input | points | sweep-line | Vexa | CGAL bulk | CGAL hierarchy, random order "
            "| sweep / bulk | Vexa / hierarchy |",
            "|---|---:|---:|---:|---:|---:|---:|---:|"]
    for (kind, count), m in kept:
        if "bulk" not in m:
            continue
        rows.append("| %s | %d | %s | %s | %s | %s | %s | %s |" % (
            kind, count, seconds(m, "sweep"), seconds(m, "vexa"), seconds(m, "bulk"),
            seconds(m, "hierarchy"),
            ratio(m.get("sweep", {}).get("total"), m["bulk"]["total"]),
            ratio(m.get("vexa", {}).get("total"), m.get("hierarchy", {}).get("total"))))
    return "\n".join(rows)


def growth(kept, base):
    rows = ["| points | sorting | sweeping | total | per point | x time of 10x fewer points "
            "| peak | beyond the input |",
            "|---:|---:|---:|---:|---:|---:|---:|---:|"]
    uniform = {count: m["sweep"] for (kind, count), m in kept if kind == "uniform" and "sweep" in m}
    for count in sorted(uniform):
        s = uniform[count]
        before = uniform.get(count // 10)
        beyond = (s["peak"] - base) / count - INPUT_BYTES_PER_POINT
        rows.append("| %d | %.3f s | %.3f s | %.3f s | %.3f us | %s | %.0f MB | %.0f bytes / point |" % (
            count, s.get("sorting", 0), s.get("sweeping", 0), s["total"], s["total"] / count * 1e6,
            ratio(s["total"], before["total"]) if before else "-", s["peak"] / 2**20, beyond))
    return "\n".join(rows)


def plot(kept, path):
    names = {"sweep": "sweep-line", "vexa": "Vexa", "bulk": "CGAL bulk",
             "hierarchy": "CGAL hierarchy, random order"}
    data = path + ".dat"
    with open(data, "w") as f:
        for what in ALL:
            f.write("# %s\n" % what)
            for (kind, count), m in kept:
                if kind == "uniform" and what in m:
                    f.write("%d %.6g\n" % (count, m[what]["total"] / count * 1e6))
            f.write("\n\n")
    lines = ", ".join("'%s' index %d using 1:2 with linespoints lw 2 pt %d title '%s'" % (data, i, 7 + 2 * i, names[w])
                      for i, w in enumerate(ALL))
    script = """
set terminal pngcairo size 900,600 font ",11"
set output '%s'
set title 'One-shot runs on uniform points from a ".pnt" file (median, a process per run)'
set logscale x
set format x '10^{%%L}'
set xlabel 'points n'
set ylabel 'microseconds per point'
set yrange [0:*]
set grid xtics ytics lc rgb '#dddddd'
set key top left
plot %s
""" % (path, lines)
    subprocess.run(["gnuplot"], input=script, text=True, check=True)
    os.remove(data)


def replace(page, markers, text):
    begin, end = markers
    if begin in page and end in page:
        return page[:page.index(begin) + len(begin)] + "\n" + text + "\n" + page[page.index(end):]
    return page


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    for name in ("delmesh", "writer", "cgal", "work", "page", "plot"):
        parser.add_argument("--" + name, required=True)
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--large", action="store_true")
    parser.add_argument("--inputs", default="uniform:100000 uniform:1000000 clusters:1000000 "
                                            "grid:1000000 lattice:1000000")
    args = parser.parse_args()

    os.makedirs(args.work, exist_ok=True)
    kept_path = os.path.join(args.work, "oneshot.json")
    kept = json.load(open(kept_path)) if os.path.exists(kept_path) else {}
    for kind, count, algorithms in plan(args.large, args.inputs):
        kept["%s %d" % (kind, count)] = measure(args, kind, count, algorithms)
        with open(kept_path, "w") as f:
            json.dump(kept, f, indent=1)
    kept["base"] = kept.get("base") or baseline_peak(args)
    with open(kept_path, "w") as f:
        json.dump(kept, f, indent=1)

    inputs = sorted(((k.split()[0], int(k.split()[1])), m) for k, m in kept.items() if k != "base")
    inputs.sort(key=lambda e: (e[0][1], KIND_ORDER.index(e[0][0]) if e[0][0] in KIND_ORDER else 9))
    print(table(inputs))
    print(growth(inputs, kept["base"]))
    page = open(args.page).read()
    page = replace(page, TABLE, table(inputs))
    page = replace(page, GROWTH, growth(inputs, kept["base"]))
    open(args.page, "w").write(page)
    plot(inputs, args.plot)


if __name__ == "__main__":
    main()
