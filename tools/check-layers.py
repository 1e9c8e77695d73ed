#!/usr/bin/env python3
"""Fails on an #include or a library link that the tables of docs/layers.md do not allow.

A folder may include itself, the folders its row names, and everything those may include. The wrapped
libraries' headers may appear only in the folders their row names.
"""
import fnmatch
import re
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
TABLE = ROOT / "docs" / "layers.md"
SOURCE_SUFFIXES = {".cpp", ".hpp", ".h", ".cc"}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
LIBRARY_CALL = re.compile(r"heartlaps_library\(\s*(\w+)([^)]*)\)")


def Names(cell):
    return re.findall(r"`([^`]+)`", cell)


def ReadTables(text):
    """The layer rows (folder -> named folders) and the wrapped-header rows (pattern -> folders)."""
    layers, wrapped, section = {}, [], None
    for line in text.splitlines():
        if line.startswith("## "):
            section = line[3:].strip()
            continue
        cells = [cell.strip() for cell in line.strip().strip("|").split("|")] if line.startswith("|") else []
        if len(cells) < 2 or not Names(cells[0]):
            continue
        if section == "The table":
            layers[Names(cells[0])[0]] = Names(cells[1])
        elif section == "Wrapped libraries":
            wrapped.extend((pattern, set(Names(cells[1]))) for pattern in Names(cells[0]))
    return layers, wrapped


def Allowed(layers):
    """Each folder's closure; fails on a name missing from the table or on a cycle."""
    closure, errors = {}, []

    def Visit(folder, trail):
        if folder in closure:
            return closure[folder]
        if folder in trail:
            errors.append("the table has a cycle: " + " -> ".join(trail + [folder]))
            return set()
        reach = {folder}
        for below in layers[folder]:
            if below not in layers:
                errors.append(f"'{folder}' names '{below}', which has no row")
                continue
            reach |= Visit(below, trail + [folder])
        closure[folder] = reach
        return reach

    for folder in layers:
        Visit(folder, [])
    return closure, errors


def TrackedSources():
    command = ["git", "-C", str(ROOT), "ls-files", "-z", "--cached", "--others", "--exclude-standard"]
    listed = subprocess.run(command, capture_output=True, check=True).stdout
    names = [Path(name) for name in listed.decode("utf-8").split("\0") if name]
    return sorted(name for name in names if name.suffix in SOURCE_SUFFIXES and len(name.parts) > 1)


def CheckIncludes(layers, allowed, wrapped):
    errors = []
    for relative in TrackedSources():
        folder = relative.parts[0]
        if folder not in layers:
            errors.append(f"{relative}: the folder '{folder}' has no row in the table")
            continue
        path = ROOT / relative
        if not path.is_file():
            continue  # deleted in the working tree, not yet in the index
        for number, line in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            kind, header = match.groups()
            where = f"{relative}:{number}"
            if kind == '"':
                target = header.split("/", 1)[0]
                if "/" not in header:
                    errors.append(f"{where}: \"{header}\" is not named from the repository root")
                elif target not in layers:
                    errors.append(f"{where}: \"{header}\" is in '{target}', which has no row in the table")
                elif target not in allowed[folder]:
                    errors.append(f"{where}: '{folder}' may not include '{target}' (\"{header}\")")
                continue
            for pattern, folders in wrapped:
                if fnmatch.fnmatch(header, pattern) and folder not in folders:
                    errors.append(f"{where}: <{header}> belongs to {', '.join(sorted(folders))} only")
    return errors


def CheckLinks(allowed):
    """The libraries' links in CMakeLists.txt stay inside the table too."""
    errors = []
    text = (ROOT / "CMakeLists.txt").read_text(encoding="utf-8")
    for name, arguments in LIBRARY_CALL.findall(text):
        if name not in allowed:
            continue
        for dependency in arguments.split():
            if dependency in allowed and dependency not in allowed[name]:
                errors.append(f"CMakeLists.txt: library '{name}' links '{dependency}', which the table does not allow")
    return errors


def main():
    layers, wrapped = ReadTables(TABLE.read_text(encoding="utf-8"))
    if not layers:
        print(f"check-layers: no layer table in {TABLE.relative_to(ROOT)}", file=sys.stderr)
        return 1
    allowed, errors = Allowed(layers)
    if not errors:
        errors = CheckIncludes(layers, allowed, wrapped) + CheckLinks(allowed)
    for error in errors:
        print(error, file=sys.stderr)
    if errors:
        print(f"check-layers: {len(errors)} arrow(s) the table in docs/layers.md does not allow", file=sys.stderr)
        return 1
    print(f"check-layers: {len(layers)} folders, every include and link follows docs/layers.md")
    return 0


if __name__ == "__main__":
    sys.exit(main())
