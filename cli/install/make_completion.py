#!/usr/bin/env python3
"""Writes bash completion for delmesh from the program's own help.

    make_completion.py DELMESH OUTPUT

Completes the subcommands, each one's options (and the program's own,
which are taken after a subcommand too), the values of an option that
takes one of a few, and file names elsewhere.
"""
import re
import subprocess
import sys

from make_man import help_of, subcommands

OPTION = re.compile(r"^ +((?:--?[a-z][a-z-]*,?)+)(?: [A-Z]+(?::\{([^}]*)\})?)?")


def options(text):
    """The options a subcommand's help lists, in its order: each name and
    the values it takes when they are a fixed few."""
    found = {}
    for line in text.splitlines():
        match = OPTION.match(line)
        if not match:
            continue
        values = match.group(2).split(",") if match.group(2) else []
        for name in match.group(1).rstrip(",").split(","):
            found.setdefault(name, values)
    return found


def main():
    delmesh, output = sys.argv[1:3]
    top = help_of(delmesh)
    program = {name: values for name, values in options(top).items() if name != "--help"}
    names = subcommands(top)
    cases = []
    for name in names:
        own = options(help_of(delmesh, name))
        own.update({k: v for k, v in program.items() if k not in own})
        words = " ".join(n for n in own if n.startswith("--")) + " " + \
            " ".join(n for n in own if not n.startswith("--") and n != "-h")
        values = ["            %s) COMPREPLY=($(compgen -W \"%s\" -- \"$cur\")); return ;;"
                  % ("|".join(n for n, v in own.items() if tuple(v) == vs), " ".join(vs))
                  for vs in sorted({tuple(v) for v in own.values() if v})]
        cases.append('        %s)\n            opts="%s"\n            case $prev in\n%s\n            esac ;;'
                     % (name, words.strip(), "\n".join(values) or "            *) ;;"))
    script = """# bash completion for delmesh
_delmesh()
{
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}
    if [ "$COMP_CWORD" -eq 1 ]; then
        COMPREPLY=($(compgen -W "%s --help --version --threads" -- "$cur"))
        return
    fi
    local opts=""
    case ${COMP_WORDS[1]} in
%s
    esac
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$opts" -- "$cur"))
    else
        COMPREPLY=($(compgen -f -- "$cur"))
    fi
}
complete -o filenames -F _delmesh delmesh
""" % (" ".join(names), "\n".join(cases))
    with open(output, "w", encoding="utf-8") as out:
        out.write(script)


if __name__ == "__main__":
    main()
