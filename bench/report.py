#!/usr/bin/env python3
"""Turns the benchmark's JSON and the memory probe's lines into the measured
part of docs/PERFORMANCE.md and the growth plot (drawn by gnuplot).

Only the text between the two markers of the page is replaced, so the notes
written around the tables survive a new run."""

import argparse
import json
import math
import os
import platform
import subprocess
import sys

BEGIN = "<!-- measured: begin (bench/run rewrites this part) -->"
END = "<!-- measured: end -->"
ALGORITHMS = ["sweep", "vexa", "cgal"]
NAMES = {"sweep": "sweep-line", "vexa": "Vexa", "cgal": "CGAL"}
INPUT_TEXT = {
    "uniform": "uniform",
    "lattice": "lattice, heavy duplicates",
    "clusters": "gaussian clusters",
    "grid": "regular grid",
}


def load_times(path):
    """{(algorithm, input, n): {"cpu_ms", "cv", "triangles", "points", "repetitions"}}."""
    with open(path) as f:
        data = json.load(f)
    unit_ms = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}
    rows = {}
    for b in data["benchmarks"]:
        algorithm, kind, n = b["run_name"].split("/")
        key = (algorithm, kind, int(n))
        row = rows.setdefault(key, {"samples": []})
        scale = unit_ms[b.get("time_unit", "ns")]
        if b.get("run_type") == "aggregate":
            if b["aggregate_name"] == "median":
                row["cpu_ms"] = b["cpu_time"] * scale
                row["real_ms"] = b["real_time"] * scale
            elif b["aggregate_name"] == "cv":
                row["cv"] = b["cpu_time"]
        else:
            row["samples"].append(b["cpu_time"] * scale)
            row.setdefault("real_samples", []).append(b["real_time"] * scale)
        if "repetitions" in b:
            row["repetitions"] = b["repetitions"]
        if b.get("run_type") == "aggregate" and b["aggregate_name"] != "median":
            continue
        for counter in ("triangles", "points", "bytes"):
            if counter in b:
                row[counter] = int(round(b[counter]))
    for row in rows.values():
        samples = sorted(row["samples"])
        row.setdefault("repetitions", len(samples) or 1)
        if "cpu_ms" not in row and samples:
            mid = len(samples) // 2
            row["cpu_ms"] = samples[mid] if len(samples) % 2 else (samples[mid - 1] + samples[mid]) / 2
            real = sorted(row["real_samples"])
            row["real_ms"] = real[mid] if len(real) % 2 else (real[mid - 1] + real[mid]) / 2
    return data.get("context", {}), rows


def load_memory(path):
    """{(algorithm, input, n): peak bytes} from the probe's lines."""
    memory = {}
    if path and os.path.exists(path):
        with open(path) as f:
            for line in f:
                parts = line.split()
                if len(parts) == 5:
                    memory[(parts[0], parts[1], int(parts[2]))] = int(parts[4])
    return memory


def cases(rows):
    """Inputs in display order: uniform by size first, then the others."""
    keys = sorted({(k[1], k[2]) for k in rows if k[0] in ALGORITHMS},
                  key=lambda c: (c[0] != "uniform", c[0], c[1]))
    return keys


def machine_line(context):
    cpu = platform.processor() or "?"
    try:
        with open("/proc/cpuinfo") as f:
            for line in f:
                if line.startswith("model name"):
                    cpu = line.split(":", 1)[1].strip()
                    break
    except OSError:
        pass
    load = context.get("load_avg", [])
    load_text = ", ".join("%.1f" % x for x in load) if load else "?"
    return "%s, %s cores; load average at the start %s" % (cpu, context.get("num_cpus", "?"), load_text)


def git_revision():
    try:
        return subprocess.check_output(["git", "rev-parse", "--short", "HEAD"], text=True,
                                       stderr=subprocess.DEVNULL).strip()
    except (OSError, subprocess.CalledProcessError):
        return "?"


def measured_text(context, rows, memory, plot_name):
    out = []
    date = context.get("date", "?")
    reps = max((r.get("repetitions", 1) for r in rows.values()), default=1)
    out.append("Measured %s at revision %s on %s. CPU time, median of %d repetitions"
               " (interleaved at random); peak memory from one process per run."
               % (date, git_revision(), machine_line(context), reps))
    out.append("")
    out.append("| input | points | algorithm | time (ms) | ns / point | ratio to CGAL | spread (cv) | triangles | peak bytes / point |")
    out.append("|---|---:|---|---:|---:|---:|---:|---:|---:|")
    for kind, n in cases(rows):
        cgal = rows.get(("cgal", kind, n), {}).get("cpu_ms")
        for algorithm in ALGORITHMS:
            row = rows.get((algorithm, kind, n))
            if not row or "cpu_ms" not in row:
                continue
            points = row.get("points", n)
            ms = row["cpu_ms"]
            ratio = "%.2f" % (ms / cgal) if cgal else "-"
            cv = "%.0f%%" % (100 * row["cv"]) if "cv" in row else "-"
            peak = memory.get((algorithm, kind, points))
            per_point = "%.0f" % (peak / points) if peak is not None else "-"
            out.append("| %s | %s | %s | %.1f | %.0f | %s | %s | %s | %s |" % (
                INPUT_TEXT.get(kind, kind), "{:,}".format(points), NAMES[algorithm], ms,
                ms * 1e6 / points, ratio, cv, "{:,}".format(row.get("triangles", 0)), per_point))
    out.append("")

    sizes = sorted({n for k, n in cases(rows) if k == "uniform"})
    if len(sizes) >= 2:
        out.append("How the time grows on uniform points: the exponent k of t ~ n^k between neighbouring"
                   " sizes (n log n shows as about 1.05 to 1.1).")
        out.append("")
        out.append("| from | to | " + " | ".join(NAMES[a] for a in ALGORITHMS) + " |")
        out.append("|---:|---:|" + "---:|" * len(ALGORITHMS))
        for a, b in zip(sizes, sizes[1:]):
            cells = []
            for algorithm in ALGORITHMS:
                ta = rows.get((algorithm, "uniform", a), {}).get("cpu_ms")
                tb = rows.get((algorithm, "uniform", b), {}).get("cpu_ms")
                cells.append("%.2f" % (math.log(tb / ta) / math.log(b / a)) if ta and tb else "-")
            out.append("| %s | %s | %s |" % ("{:,}".format(a), "{:,}".format(b), " | ".join(cells)))
        out.append("")
    writes = sorted(k for k in rows if k[0] == "write")
    if writes:
        out.append("Writing the sweep-line result as a triangulation file (\"Output.trn\", the"
                   " `delmesh store` output) after the triangulation: CPU time, and elapsed time,"
                   " which includes handing the text to the operating system and shares the"
                   " machine with whatever else runs.")
        out.append("")
        out.append("| input | points | file size | CPU (ms) | elapsed (ms) |")
        out.append("|---|---:|---:|---:|---:|")
        for key in writes:
            row = rows[key]
            out.append("| %s | %s | %.1f MB | %.0f | %.0f |" % (
                INPUT_TEXT.get(key[1], key[1]), "{:,}".format(row.get("points", key[2])),
                row.get("bytes", 0) / 1e6, row["cpu_ms"], row.get("real_ms", 0)))
        out.append("")
    out.append("![time against the number of uniform points, log-log](%s)" % plot_name)
    return "\n".join(out)


def write_page(path, text):
    skeleton = "# Performance\n\n%s\n%s\n%s\n" % (BEGIN, "", END)
    page = open(path).read() if os.path.exists(path) else skeleton
    if BEGIN not in page or END not in page:
        page = page.rstrip("\n") + "\n\n" + BEGIN + "\n" + END + "\n"
    head, rest = page.split(BEGIN, 1)
    _, tail = rest.split(END, 1)
    with open(path, "w") as f:
        f.write(head + BEGIN + "\n" + text + "\n" + END + tail)


def write_plot(path, rows):
    sizes = sorted({n for k, n in cases(rows) if k == "uniform"})
    data_path = path + ".dat"
    with open(data_path, "w") as f:
        f.write("# n " + " ".join(ALGORITHMS) + " (CPU seconds)\n")
        for n in sizes:
            values = []
            for algorithm in ALGORITHMS:
                ms = rows.get((algorithm, "uniform", n), {}).get("cpu_ms")
                values.append("%.6g" % (ms / 1000.0) if ms else "NaN")
            f.write("%d %s\n" % (n, " ".join(values)))
    script = """
set terminal pngcairo size 900,600 font ",11"
set output '{png}'
set title 'Triangulating uniform random points (CPU time, median)'
set logscale xy
set format x '10^{{%L}}'
set format y '10^{{%L}}'
set xlabel 'points n'
set ylabel 'seconds'
set grid xtics ytics mxtics mytics lc rgb '#dddddd'
set key top left
plot '{dat}' using 1:2 with linespoints lw 2 pt 7 title 'sweep-line', \\
     '' using 1:3 with linespoints lw 2 pt 5 title 'Vexa', \\
     '' using 1:4 with linespoints lw 2 pt 9 title 'CGAL Delaunay\\_triangulation\\_2', \\
     '' using 1:($1*log($1)/({ref_n}*log({ref_n}))*{ref_t}) with lines dt 2 lc rgb '#888888' title 'n log n (through CGAL at the smallest n)'
""".format(png=path, dat=data_path, ref_n=sizes[0],
           ref_t=rows.get(("cgal", "uniform", sizes[0]), {}).get("cpu_ms", 1.0) / 1000.0)
    subprocess.run(["gnuplot"], input=script, text=True, check=True)
    os.remove(data_path)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--times", required=True, help="Google Benchmark JSON output")
    parser.add_argument("--memory", help="lines of delmesh_peak_memory")
    parser.add_argument("--page", required=True, help="the Markdown page to update")
    parser.add_argument("--plot", required=True, help="the PNG to draw")
    args = parser.parse_args()
    context, rows = load_times(args.times)
    if not rows:
        sys.exit("report: no benchmark results in " + args.times)
    memory = load_memory(args.memory)
    write_plot(args.plot, rows)
    rel = os.path.relpath(args.plot, os.path.dirname(os.path.abspath(args.page)))
    write_page(args.page, measured_text(context, rows, memory, rel))


if __name__ == "__main__":
    main()
