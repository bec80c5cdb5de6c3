#!/usr/bin/env python3
"""Writes the manual page of delmesh from the program's own help.

    make_man.py DELMESH VERSION OUTPUT

The page holds the program's help and, for each subcommand, its own help,
so that it never says other than the program does.
"""
import re
import subprocess
import sys


def help_of(delmesh, *args):
    return subprocess.run([delmesh, *args, "--help"], check=True, capture_output=True,
                          text=True).stdout


def roff(text):
    lines = []
    for line in text.rstrip().splitlines():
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
