#!/usr/bin/env python3
"""Writes every character the game's texts use, one line, for the font subsets:
printable ASCII, and every other character of the string literals in the
game's sources (the text table, the screens' and the services' own texts).
    font_characters.py SOURCE_FOLDER OUT.txt
"""
import pathlib
import re
import sys

LITERAL = re.compile(r'(?:u8)?"((?:[^"\\\n]|\\.)*)"')


def main() -> None:
    source, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    characters = {chr(code) for code in range(0x20, 0x7F)}
    for path in sorted(source.rglob("*")):
        if path.suffix not in (".cpp", ".h"):
            continue
        for literal in LITERAL.findall(path.read_text(encoding="utf-8")):
            characters.update(c for c in literal if ord(c) >= 0x80)
    text = "".join(sorted(characters))
    if not out.exists() or out.read_text(encoding="utf-8") != text:
        out.write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
