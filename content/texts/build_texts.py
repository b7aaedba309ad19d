#!/usr/bin/env python3
"""Checks the text tables and, with --output, turns them into dialogue databases. README.md describes the format."""

import argparse
import json
import re
import sys
from collections import defaultdict
from pathlib import Path

LANGUAGES = ["uk", "en", "ru"]
HEADER = ["key", *LANGUAGES]
ESCAPES = {"n": "\n", "s": " ", "|": "|", "\\": "\\"}
CELL = re.compile(r"((?:\\.|[^\\|])*)\|")
PLACEHOLDER = re.compile(r"\{(\d+)[^}]*\}")


def cells_of(line):
    def unescape(match):
        return ESCAPES.get(match[1], match[0])

    return [re.sub(r"\\(.)", unescape, cell.strip()) for cell in CELL.findall(line + " |")]


def rows_of(table):
    """Yields (line number, cells). A line that starts with a bar continues the row above."""
    rows = []
    for number, line in enumerate(table.read_text(encoding="utf-8").splitlines(), 1):
        line = line.strip()
        if line.startswith("|") and rows:
            rows[-1][1] += " " + line
        elif line and not line.startswith("#"):
            rows.append([number, line])
    return [(number, cells_of(line)) for number, line in rows]


def fault_of(key, texts):
    if not key:
        return "a row has no key"
    if len(texts) != len(LANGUAGES):
        return f"'{key}' has {len(texts)} texts, and needs one each for {', '.join(LANGUAGES)}"
    if "" in texts:
        return f"'{key}' has no text for {LANGUAGES[texts.index('')]}"
    if len({frozenset(PLACEHOLDER.findall(text)) for text in texts}) > 1:
        return f"the texts of '{key}' differ in their placeholders"
    return None


def read_database(tables, errors):
    conversations, places = [], {}
    for table in tables:
        rows = rows_of(table)
        if not rows or rows[0][1] != HEADER:
            errors.append(f"{table}:1: error: the first row must be '{' | '.join(HEADER)}'")
            continue
        entries = []
        for number, (key, *texts) in rows[1:]:
            place = f"{table}:{number}"
            fault = f"'{key}' is already at {places[key]}" if key in places else fault_of(key, texts)
            if fault:
                errors.append(f"{place}: error: {fault}")
            places.setdefault(key, place)
            fields = [{"title": language, "value": text} for language, text in zip(LANGUAGES, texts)]
            entries.append({"title": key, "fields": fields})
        conversations.append({"title": table.stem, "entries": entries})
    return conversations


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--tables", type=Path, default=Path(__file__).parent)
    parser.add_argument("--output", type=Path)
    parser.add_argument("--generated", type=Path, nargs="*", default=[], help="more tables of the interface")
    args = parser.parse_args()

    tables = defaultdict(list, interface=list(args.generated))
    for table in sorted(args.tables.rglob("*.texts")):
        tables["interface" if table.parent == args.tables else table.parent.name].append(table)

    errors = []
    databases = {name: read_database(files, errors) for name, files in tables.items()}
    if errors:
        sys.exit("\n".join(errors))
    if args.output:
        args.output.mkdir(parents=True, exist_ok=True)
        for name, database in databases.items():
            (args.output / f"{name}.json").write_text(json.dumps(database, ensure_ascii=False), encoding="utf-8")


if __name__ == "__main__":
    main()
