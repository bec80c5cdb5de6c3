#!/usr/bin/env python3
"""Writes bash completion for delmesh from the program's own help.

    make_completion.py DELMESH OUTPUT

Completes the subcommands, each one's options, and file names elsewhere.
"""
import re
import subprocess
import sys

from make_man import help_of, subcommands


def options(text):
    """The long options a subcommand's help lists, in its order."""
    found = []
    for line in text.splitlines():
        match = re.match(r"^ +(?:-[a-z],)?(--[a-z][a-z-]*)", line)
        if match and match.group(1) not in found:
            found.append(match.group(1))
    return found


def main():
    delmesh, output = sys.argv[1:3]
    top = help_of(delmesh)
    names = subcommands(top)
    cases = []
    for name in names:
        cases.append('        %s) opts="%s" ;;' % (name, " ".join(options(help_of(delmesh, name)))))
    script = """# bash completion for delmesh
_delmesh()
{
    local cur=${COMP_WORDS[COMP_CWORD]}
    if [ "$COMP_CWORD" -eq 1 ]; then
        COMPREPLY=($(compgen -W "%s --help --version" -- "$cur"))
        return
    fi
    local opts=""
    case ${COMP_WORDS[1]} in
%s
    esac
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$opts --help" -- "$cur"))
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
