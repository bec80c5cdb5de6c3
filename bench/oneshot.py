#!/usr/bin/env python3
"""One-shot runs as users meet them, and their report.

Each input is written once as a ".pnt" file by our own writer (six decimals),
then every run is a process of its own, interleaved in a new order each
round: "delmesh cpu-sweep", "delmesh cpu-vexa" (their totals as the timing
commands report them), CGAL's bulk insertion and CGAL's random-order
insertion through a Delaunay hierarchy, both reading the same file and timed
by the same stopwatch; CGAL's bulk insertion runs twice, as the project
builds it and built -O3 -march=native ("native", its strongest build). The
peak resident size and the kernel time of every process are taken from the
kernel when it ends; each median has the fastest and slowest run beside it.
With --cores every process (the background one too) is pinned to those
cores, and each table says on which machine and cores it was taken.

"sweep1" is the sweep-line on one thread (--threads 1), the others use
every core; "mesh" is "delmesh mesh" from the same points as an ".xyz" file
to a binary PLY, the whole process timed from outside. With --background a
second sweep-line on a million points runs beside every measured process,
over and over, as on a machine with other work; those rows are kept apart.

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
import time

ALL = ["sweep", "sweep1", "vexa", "bulk", "native", "hierarchy", "mesh"]
# The names delmesh_cgal_oneshot knows them by (compare/algorithm.h).
CGAL_NAMES = {"bulk": "cgal", "native": "cgal", "hierarchy": "cgal-random"}
KIND_ORDER = ["uniform", "clusters", "grid", "lattice"]
INPUT_BYTES_PER_POINT = 16  # the loaded x and y arrays
TABLE = ("<!-- one-shot runs: begin -->", "<!-- one-shot runs: end -->")
GROWTH = ("<!-- one-shot growth: begin -->", "<!-- one-shot growth: end -->")
BUSY_TABLE = ("<!-- one-shot runs beside a second sweep: begin -->",
              "<!-- one-shot runs beside a second sweep: end -->")


def plan(large, inputs):
    runs = [(kind, int(count), ALL) for kind, count in (i.split(":") for i in inputs.split())]
    if large:
        runs.append(("uniform", 10_000_000, ALL))
        # CGAL would need more memory than the machine has; the sweep alone.
        runs.append(("uniform", 100_000_000, ["sweep", "sweep1"]))
    return runs


PINNED = []  # taskset before every command when --cores is given


def run(command, cwd, times=None):
    """(stdout, peak resident bytes) of one process; times, when given,
    receives its wall, CPU and kernel seconds."""
    start = time.monotonic()
    process = subprocess.Popen(PINNED + command, cwd=cwd, stdout=subprocess.PIPE, text=True)
    out = process.stdout.read()
    _, status, usage = os.wait4(process.pid, 0)
    if times is not None:
        times["wall"] = time.monotonic() - start
        times["cpu"] = usage.ru_utime + usage.ru_stime
        times["kernel"] = usage.ru_stime
    process.returncode = os.waitstatus_to_exitcode(status)
    if process.returncode != 0:
        sys.exit("oneshot: %s failed (%d)" % (" ".join(command), process.returncode))
    return out, usage.ru_maxrss * 1024


def as_xyz(path):
    """The points of a ".pnt" file as a point cloud, as people bring them."""
    xyz = path[:-len(".pnt")] + ".xyz"
    if not os.path.exists(xyz) or os.path.getsize(xyz) == 0:
        with open(path) as source, open(xyz + ".part", "w") as target:
            next(source)
            for line in source:
                target.write(line.replace(",", ""))
        os.replace(xyz + ".part", xyz)
    return xyz


class Background:
    """A second sweep-line run over and over beside the measured ones."""

    def __init__(self, args):
        self.process = None
        if not args.background:
            return
        path = os.path.join(args.work, "background-1000000.pnt")
        if not os.path.exists(path) or os.path.getsize(path) == 0:
            subprocess.run([args.writer, "uniform", "1000000", path], check=True)
        loop = 'while :; do "$0" --threads 1 cpu-sweep "$1" >/dev/null || exit 1; done'
        self.process = subprocess.Popen(PINNED + ["bash", "-c", loop, args.delmesh, path], cwd=args.work,
                                        start_new_session=True)

    def stop(self):
        if self.process:
            os.killpg(self.process.pid, 15)
            self.process.wait()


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
            times = {}
            if what in ("sweep", "sweep1", "vexa"):
                threads = ["--threads", "1"] if what == "sweep1" else []
                out, peak = run([args.delmesh] + threads + ["cpu-" + what.rstrip("1"), path], args.work, times)
                sample = {"total": figure(out, "Total time (s)"), "peak": peak}
                for phase in ("Time for sorting (s)", "Time for sweeping (s)"):
                    if figure(out, phase) is not None:
                        sample[phase.split()[2]] = figure(out, phase)
            elif what == "mesh":
                ply = os.path.join(args.work, "oneshot-mesh.ply")
                _, peak = run([args.delmesh, "mesh", as_xyz(path), "--output", ply], args.work, times)
                os.remove(ply)
                sample = {"total": times["wall"], "cpu": times["cpu"], "peak": peak}
            else:
                peer = args.cgal_native if what == "native" else args.cgal
                out, peak = run([peer, CGAL_NAMES[what], path], args.work, times)
                sample = {"total": float(out.split()[0]), "peak": peak}
            sample["kernel"] = times["kernel"]
            samples[what].append(sample)
            print("%s %d %s %.3f s, peak %.0f MB" % (kind, count, what, sample["total"], peak / 2**20),
                  file=sys.stderr)
    medians = {}
    for what, values in samples.items():
        medians[what] = {key: statistics.median(v[key] for v in values) for key in values[0]}
        medians[what]["fastest"] = min(v["total"] for v in values)
        medians[what]["slowest"] = max(v["total"] for v in values)
        medians[what]["runs"] = len(values)
    return medians


def baseline_peak(args):
    """The resident size of the program itself, on three points."""
    path = os.path.join(args.work, "three.pnt")
    with open(path, "w") as f:
        f.write("3 \n0.000000, 0.000000 \n1.000000, 0.000000 \n0.000000, 1.000000 \n")
    return run([args.delmesh, "cpu-sweep", path], args.work)[1]


def cpu_model():
    with open("/proc/cpuinfo") as f:
        for line in f:
            if line.startswith("model name"):
                return "%s (%d cores)" % (line.split(":", 1)[1].strip(), os.cpu_count())
    return "unknown processor"


def ratio(a, b):
    return "%.2fx" % (a / b) if a and b else "-"


def seconds(m, what):
    """The median, the fastest and slowest run, and the median kernel time."""
    if what not in m:
        return "-"
    r = m[what]
    text = "%.3f s" % r["total"]
    if "fastest" in r:
        text += " [%.3f-%.3f]" % (r["fastest"], r["slowest"])
    if "kernel" in r:
        text += ", kernel %.2f" % r["kernel"]
    return text


def machine(kept, busy):
    """Where the rows of one table were taken."""
    seen = sorted({m["machine"] for (kind, count, loaded), m in kept if loaded == busy and "machine" in m})
    return "Taken on " + "; ".join(seen) + "." if seen else ""


def table(kept, busy):
    rows = [machine(kept, busy), "",
            "| input | points | sweep-line | one thread | Vexa | CGAL bulk | CGAL bulk, -O3 native "
            "| CGAL hierarchy, random order | sweep / native | one thread / native | sweep / bulk "
            "| Vexa / hierarchy | mesh, .xyz to PLY | mesh / sweep-line |",
            "|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|"]
    for (kind, count, loaded), m in kept:
        if "bulk" not in m or loaded != busy:
            continue
        native = m.get("native", {}).get("total")
        rows.append("| %s | %d | %s | %s | %s | %s | %s | %s | %s | %s | %s | %s | %s | %s |" % (
            kind, count, seconds(m, "sweep"), seconds(m, "sweep1"), seconds(m, "vexa"), seconds(m, "bulk"),
            seconds(m, "native"), seconds(m, "hierarchy"),
            ratio(m.get("sweep", {}).get("total"), native), ratio(m.get("sweep1", {}).get("total"), native),
            ratio(m.get("sweep", {}).get("total"), m["bulk"]["total"]),
            ratio(m.get("vexa", {}).get("total"), m.get("hierarchy", {}).get("total")),
            seconds(m, "mesh"), ratio(m.get("mesh", {}).get("total"), m.get("sweep", {}).get("total"))))
    return "\n".join(rows)


def growth(kept, base):
    rows = [machine(kept, False), "",
            "| points | sorting | sweeping | total | per point | x time of 10x fewer points "
            "| peak | beyond the input |",
            "|---:|---:|---:|---:|---:|---:|---:|---:|"]
    uniform = {count: m["sweep"] for (kind, count, busy), m in kept
               if kind == "uniform" and "sweep" in m and not busy}
    for count in sorted(uniform):
        s = uniform[count]
        before = uniform.get(count // 10)
        beyond = (s["peak"] - base) / count - INPUT_BYTES_PER_POINT
        rows.append("| %d | %.3f s | %.3f s | %.3f s | %.3f us | %s | %.0f MB | %.0f bytes / point |" % (
            count, s.get("sorting", 0), s.get("sweeping", 0), s["total"], s["total"] / count * 1e6,
            ratio(s["total"], before["total"]) if before else "-", s["peak"] / 2**20, beyond))
    return "\n".join(rows)


def plot(kept, path):
    names = {"sweep": "sweep-line", "sweep1": "sweep-line, one thread", "vexa": "Vexa", "bulk": "CGAL bulk",
             "native": "CGAL bulk, -O3 native",
             "hierarchy": "CGAL hierarchy, random order", "mesh": "delmesh mesh, .xyz to PLY"}
    data = path + ".dat"
    with open(data, "w") as f:
        for what in ALL:
            f.write("# %s\n" % what)
            for (kind, count, busy), m in kept:
                if kind == "uniform" and what in m and not busy:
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
    for name in ("delmesh", "writer", "cgal", "cgal-native", "work", "page", "plot"):
        parser.add_argument("--" + name, required=True)
    parser.add_argument("--cores", help="pin every process to these cores (taskset -c), e.g. 8,9")
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--large", action="store_true")
    parser.add_argument("--only", help="measure only these, comma-separated (%s)" % ", ".join(ALL))
    parser.add_argument("--background", action="store_true",
                        help="a second sweep-line runs beside every measured process")
    parser.add_argument("--inputs", default="uniform:100000 uniform:1000000 clusters:1000000 "
                                            "grid:1000000 lattice:1000000")
    args = parser.parse_args()

    os.makedirs(args.work, exist_ok=True)
    if args.cores:
        PINNED[:] = ["taskset", "-c", args.cores]
    place = "%s, %s" % (cpu_model(), "cores %s (taskset)" % args.cores if args.cores else "all %d cores" % os.cpu_count())
    kept_path = os.path.join(args.work, "oneshot.json")
    kept = json.load(open(kept_path)) if os.path.exists(kept_path) else {}
    background = Background(args)
    try:
        for kind, count, algorithms in plan(args.large, args.inputs):
            if args.only:
                algorithms = [a for a in algorithms if a in args.only.split(",")]
            key = "%s %d%s" % (kind, count, " busy" if args.background else "")
            # What was not measured now stays as it was.
            kept[key] = dict(kept.get(key, {}), **measure(args, kind, count, algorithms))
            kept[key]["machine"] = place + (", beside a second sweep-line on the same cores" if args.background else "")
            with open(kept_path, "w") as f:
                json.dump(kept, f, indent=1)
    finally:
        background.stop()
    kept["base"] = kept.get("base") or baseline_peak(args)
    with open(kept_path, "w") as f:
        json.dump(kept, f, indent=1)

    inputs = sorted(((k.split()[0], int(k.split()[1]), k.endswith(" busy")), m)
                    for k, m in kept.items() if k != "base")
    inputs.sort(key=lambda e: (e[0][1], KIND_ORDER.index(e[0][0]) if e[0][0] in KIND_ORDER else 9))
    print(table(inputs, False))
    print(table(inputs, True))
    print(growth(inputs, kept["base"]))
    page = open(args.page).read()
    page = replace(page, TABLE, table(inputs, False))
    page = replace(page, BUSY_TABLE, table(inputs, True))
    page = replace(page, GROWTH, growth(inputs, kept["base"]))
    open(args.page, "w").write(page)
    plot(inputs, args.plot)


if __name__ == "__main__":
    main()
