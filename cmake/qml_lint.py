"""Checks every QML file of the module `Orbisk` with qmllint, against the types of the whole module.

The build registers the types itself (qml_types.py), so nothing on disk tells qmllint what `import Orbisk` brings. This
writes that: a `.qmltypes` made by qmltyperegistrar from moc's descriptions of our classes, and a `qmldir` that names
the module's QML files where they are in the source tree. A warning of qmllint fails the check; which kinds it warns of
is set in `.qmllint.ini` at the root of the tree.
"""

import argparse
import json
import os
import re
import subprocess
import sys
from pathlib import Path

MODULE = "Orbisk"
SINGLETON = re.compile(r"^pragma Singleton", re.MULTILINE)


def write_if_changed(path, text):
    if not path.exists() or path.read_text() != text:
        path.write_text(text)


TYPE_NAME = re.compile(r"\b[A-Za-z_][\w:]*")
TEMPLATE = re.compile(r"^template <[^;{]*?>\s*class (\w+)(?: final)?\s*:\s*public ([\w:]+)", re.MULTILINE)


def template_bases(root):
    """A class template has no meta-object of its own: the type that QML sees is its first base."""
    bases = {}
    for header in (root / "src").rglob("*.h"):
        for name, base in TEMPLATE.findall(header.read_text()):
            bases[name] = base
    return bases


def qualified(descriptions, templates):
    """moc writes a base class or a property's type as the source spells it, "Panel" for `orbisk::Panel`, and
    qmltyperegistrar finds a type only by its full name."""
    known = {each["qualifiedClassName"] for description in descriptions for each in description.get("classes", [])}

    def through_templates(name):
        while "<" in name and name.split("<")[0].split("::")[-1] in templates:
            name = templates[name.split("<")[0].split("::")[-1]]
        return name

    def full_name(name, scopes):
        for depth in range(len(scopes), 0, -1):
            if (candidate := "::".join([*scopes[:depth], name])) in known:
                return candidate
        return name

    def qualify(text, scopes):
        return TYPE_NAME.sub(lambda match: full_name(match[0], scopes), text.removeprefix("::"))

    for description in descriptions:
        for each in description.get("classes", []):
            scopes = each["qualifiedClassName"].split("::")[:-1]
            for base in each.get("superClasses", []):
                base["name"] = qualify(through_templates(base["name"]), scopes)
            for member in each.get("properties", []):
                member["type"] = qualify(member["type"], scopes)
            for kind in ("methods", "signals", "slots"):
                for member in each.get(kind, []):
                    member["returnType"] = qualify(member.get("returnType", "void"), scopes)
                    for argument in member.get("arguments", []):
                        argument["type"] = qualify(argument["type"], scopes)
    return descriptions


def write_type_information(args, module_folder):
    descriptions = []
    for file in args.metatypes:
        descriptions += json.loads(file.read_text())
    descriptions = qualified(descriptions, template_bases(args.root))
    merged = args.folder / "metatypes.json"
    write_if_changed(merged, json.dumps(descriptions, indent=1, sort_keys=True) + "\n")
    subprocess.run([args.registrar, "--import-name", MODULE, "--major-version", "1", "--minor-version", "0",
                    "--generate-qmltypes", module_folder / f"{MODULE}.qmltypes",
                    "--foreign-types", ",".join(str(file) for file in args.foreign),
                    "-o", args.folder / "registrations.cpp", merged], check=True)


def write_module(args, module_folder):
    """Links each file into the module's folder, beside the qmldir, so that a file sees the other files of the module
    as one module and not also as those of its own folder. Returns the links and the files they stand for."""
    lines = [f"module {MODULE}", f"typeinfo {MODULE}.qmltypes", "depends QtQuick"]
    links = {}
    for file in sorted(args.files, key=lambda file: file.stem):
        kind = "singleton " if SINGLETON.search(file.read_text()) else ""
        lines.append(f"{kind}{file.stem} 1.0 {file.name}")
        link = module_folder / file.name
        if not link.is_symlink() or link.readlink() != file:
            link.unlink(missing_ok=True)
            link.symlink_to(file)
        links[link] = file
    write_if_changed(module_folder / "qmldir", "\n".join(lines) + "\n")
    # qmllint looks for its settings beside the files and above them.
    write_if_changed(module_folder / ".qmllint.ini", (args.root / ".qmllint.ini").read_text())
    return links


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    for option in ("--root", "--folder", "--registrar", "--qmllint"):
        parser.add_argument(option, type=Path, required=True)
    for option in ("--foreign", "--metatypes", "--files"):
        parser.add_argument(option, type=Path, nargs="+", required=True)
    args = parser.parse_args()

    module_folder = args.folder / MODULE
    module_folder.mkdir(parents=True, exist_ok=True)
    write_type_information(args, module_folder)
    links = write_module(args, module_folder)

    result = subprocess.run([args.qmllint, "-I", args.folder, *map(str, links)], capture_output=True, text=True)
    report = result.stdout + result.stderr
    for link, file in links.items():
        report = report.replace(str(link), Path(os.path.relpath(file, args.root)).as_posix())
    print(report, end="")
    if result.returncode != 0:
        sys.exit(f"qmllint found something to mend in the QML files above ({len(links)} checked)")


if __name__ == "__main__":
    main()
