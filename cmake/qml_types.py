"""Writes one C++ source with the meta-objects and the QML registrations of one folder, and the descriptions of its
classes for the type information that qml_lint.py puts together. See QmlModule.cmake."""

import argparse
import json
import re
import subprocess
import tempfile
from pathlib import Path

MODULE = '"Orbisk", 1'
NEEDS_MOC = re.compile(r"^\s*Q_(OBJECT|GADGET|NAMESPACE)\b", re.MULTILINE)
REFERENCE = re.compile(r"^\s*AUTHORED_REFS?(?:_AS\(\w+,\s*|\()(\w+),", re.MULTILINE)
AUTHORED = re.compile(r"\b(AUTHORED(?:_REFS?|_TEXTS?|_TEMPLATE)?)\(([\w:<>]+(?:, \w+)?)")
TYPED_MACROS = ("AUTHORED", "AUTHORED_REF", "AUTHORED_REFS")
META_CALL = re.compile(r"^(void ([\w:]+)::qt_static_metacall\(.*?\)\n)(\{\n.*?^\})", re.MULTILINE | re.DOTALL)
DEFINITION = re.compile(r"^class (\w+)(?: final)?\s+:", re.MULTILINE)


def include_path(file, root):
    return Path(*file.relative_to(root).parts[1:]).as_posix()


def with_qml_names(text):
    """QML takes a name with a capital for a type, so the member `OkButton` becomes the property `okButton`."""
    def rename(match):
        macro, arguments = match[1], match[2].split(", ")
        name = arguments[1 if macro in TYPED_MACROS else 0]
        return f"{macro}_AS({name[0].lower()}{name[1:]}, {match[2]}"

    return AUTHORED.sub(rename, text)


def with_guarded_calls(code):
    """No exception may unwind through the QML engine, so whatever an invokable or a setter throws is logged."""
    return META_CALL.sub(r'\1try \3 catch (...) { orbisk::LogCurrentException("A call from QML to \2"); }', code)


def run_moc(header, args):
    """Returns the header's meta-object code and moc's description of it."""
    includes = [f"-I{folder}" for folder in (args.root / "src", args.root / "tests", *args.qt_includes)]
    with tempfile.TemporaryDirectory() as folder:
        output = Path(folder) / "moc.cpp"
        source = Path(folder) / header.name
        source.write_text(with_qml_names(header.read_text()))
        subprocess.run([args.moc, "-DQT_NO_KEYWORDS", *includes, "-f", include_path(header, args.root),
                        "--output-json", "-o", output, source], check=True)
        description = json.loads(Path(f"{output}.json").read_text())
        description["inputFile"] = include_path(header, args.root)
        return output.read_text(), description


def headers_defining(names, root):
    """Meta-objects need complete types, where a component's header gets by with a forward declaration."""
    if not names:
        return []
    return [header for header in sorted((root / "src").rglob("*.h"))
            if names.intersection(DEFINITION.findall(header.read_text()))]


def class_registration(description):
    name = description["qualifiedClassName"]
    if description.get("namespace"):
        meta = f"&{name}::staticMetaObject"
        return f"qmlRegisterNamespaceAndRevisions({meta}, {MODULE}, nullptr, {meta}, nullptr);"
    return f"qmlRegisterTypesAndRevisions<{name}>({MODULE});"


def file_registration(file, root):
    is_singleton = re.search(r"^pragma Singleton", file.read_text(), re.MULTILINE)
    function = "qmlRegisterSingletonType" if is_singleton else "qmlRegisterType"
    return f'{function}(QUrl("qrc:/{include_path(file, root)}"), {MODULE}, 0, "{file.stem}");'


def generate(args):
    """Returns the source and the descriptions of the headers that moc read."""
    code, registrations, referenced, descriptions = [], [], set(), []
    for file in args.files:
        if file.suffix == ".qml":
            registrations.append(file_registration(file, args.root))
        elif NEEDS_MOC.search(text := file.read_text()):
            referenced.update(REFERENCE.findall(text))
            meta_objects, description = run_moc(file, args)
            code.append(with_guarded_calls(meta_objects))
            descriptions.append(description)
            registrations += [class_registration(each) for each in description.get("classes", [])
                              if any(info["name"] == "QML.Element" for info in each.get("classInfos", []))]

    includes = [f'#include "{include_path(header, args.root)}"' for header in headers_defining(referenced, args.root)]
    source = "\n".join(['#include "platform/log.h"', "#include <QtQml/qqml.h>", *includes, *code,
                        f"void {args.function}()", "{", *registrations, "}\n"])
    return source, descriptions


def write_if_changed(path, text):
    """An untouched file spares what depends on it when only a QML body or a comment has changed."""
    if not path.exists() or path.read_text() != text:
        path.write_text(text)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    for option in ("--moc", "--root", "--output", "--metatypes"):
        parser.add_argument(option, type=Path, required=True)
    parser.add_argument("--function", required=True)
    parser.add_argument("--qt-includes", nargs="*")
    parser.add_argument("--files", type=Path, nargs="+")
    args = parser.parse_args()

    source, descriptions = generate(args)
    write_if_changed(args.output, source)
    write_if_changed(args.metatypes, json.dumps(descriptions, indent=1, sort_keys=True) + "\n")


if __name__ == "__main__":
    main()
