#!/usr/bin/env python3
"""Writes the manual page of delmesh from the program's own help.

    make_man.py DELMESH VERSION OUTPUT

The page holds the program's help and, for each subcommand, its own help,
so that it never says other than the program does.
"""
import re
import subprocess
import sys
import textwrap

# A terminal of 80 columns shows the page's preformatted help, indented by
# man itself, without breaking a line.
WIDTH = 72


def help_of(delmesh, *args):
    return subprocess.run([delmesh, *args, "--help"], check=True, capture_output=True,
                          text=True).stdout


def wrapped(text):
    """The help with its long lines broken: an option's description goes on
    under where it starts, any other line under its own indentation."""
    out = []
    for line in text.rstrip().splitlines():
        if len(line) <= WIDTH:
            out.append(line)
            continue
        column = re.match(r"^( +\S.*?  +)\S", line)
        own = len(line) - len(line.lstrip())
        if column and len(column.group(1)) < WIDTH // 2:
            indent = " " * len(column.group(1))
        else:  # a description alone on its line stays in its column
            indent = " " * (own if own >= 8 else own + 2)
        out += textwrap.wrap(line, WIDTH, subsequent_indent=indent, break_on_hyphens=False,
                             break_long_words=False) or [line]
    return "\n".join(out)


def roff(text):
    lines = []
    for line in wrapped(text).splitlines():
        line = line.replace("\\", "\\\\").replace("-", "\\-")
        if line.startswith((".", "'")):
            line = "\\&" + line
        lines.append(line)
    return "\n".join(lines)


def subcommands(text):
    names = []
    inside = False
    for line in text.splitlines():
        if line.startswith("Subcommands:"):
            inside = True
        elif inside and re.match(r"^  [a-z][a-z-]* ", line):
            names.append(line.split()[0])
        elif inside and line and not line.startswith(" "):
            inside = False
    return names


def main():
    delmesh, version, output = sys.argv[1:4]
    top = help_of(delmesh)
    page = [
        '.TH DELMESH 1 "" "delmesh %s" "User Commands"' % version,
        ".SH NAME",
        "delmesh \\- Delaunay triangulations of planar point sets, two algorithms compared",
        ".SH SYNOPSIS",
        ".B delmesh",
        "\\fICOMMAND\\fR [\\fIOPTIONS\\fR]",
        ".SH DESCRIPTION",
        ".nf",
        roff(top),
        ".fi",
        ".SH COMMANDS",
    ]
    for name in subcommands(top):
        page += [".SS %s" % name, ".nf", roff(help_of(delmesh, name)), ".fi"]
    page += [
        ".SH ENVIRONMENT",
        ".TP",
        ".B DELMESH_THREADS",
        "How many threads sort the points, read and write files and check results, 1 to 1024 "
        "(default: every core); \\fB\\-\\-threads\\fR overrides it. The triangulations run on one, "
        "and every output is the same whatever the count.",
        ".SH FILES",
        "Files with fixed names are written in the current folder, as the workbench writes them:",
        ".TP",
        ".I Output.trn",
        "\\fBstore\\fR, unless \\fB\\-\\-output\\fR names another.",
        ".TP",
        ".I triangSweep.cpu",
        "\\fBcpu\\-sweep\\fR.",
        ".TP",
        ".I triangulationF.cpu",
        "\\fBcpu\\-vexa\\fR.",
        ".TP",
        ".I input.pnt",
        "\\fBgenerate\\fR, unless \\fB\\-\\-output\\fR names another.",
        ".TP",
        '.IR hangUp.txt ", " 0.pnt',
        "\\fBstress\\fR: each set, before it is triangulated.",
        ".TP",
        '.IR TRIANGLES.TXT ", " SkipEntries.txt ", " AFLow.txt ", " DCL.txt',
        "\\fBstore \\-\\-dump\\fR \\fIDIR\\fR, in \\fIDIR\\fR.",
        ".PP",
        "\\fB\\-\\fR is standard input wherever a file is read and standard output wherever one is "
        "written; what a command says of its work goes to standard error.",
        ".SH EXAMPLES",
        "Random points triangulated and written as a mesh, through pipes:",
        ".PP",
        ".nf",
        ".RS",
        "delmesh generate \\-o \\- \\-\\-count 100000 |",
        "  delmesh mesh \\- \\-\\-input\\-format pnt \\-o mesh.ply",
        ".RE",
        ".fi",
        ".PP",
        "The sweep line's triangulation stored and judged exactly:",
        ".PP",
        ".nf",
        ".RS",
        "delmesh store points.xyz \\-o points.trn",
        "delmesh check points.xyz points.trn \\-\\-json",
        ".RE",
        ".fi",
        ".PP",
        "Both algorithms and CGAL side by side on generated sets:",
        ".PP",
        ".nf",
        ".RS",
        "delmesh compare \\-\\-sizes 10000,100000 \\-\\-kind clusters",
        ".RE",
        ".fi",
        ".SH EXIT STATUS",
        "0 success; 1 the work failed (one line on standard error naming the file and what is "
        "wrong); 2 wrong usage.",
        ".SH SEE ALSO",
        "\\fBdelmesh\\-workbench\\fR(1)",
    ]
    with open(output, "w", encoding="utf-8") as out:
        out.write("\n".join(page) + "\n")


if __name__ == "__main__":
    main()
