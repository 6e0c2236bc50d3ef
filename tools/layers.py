#!/usr/bin/env python3
"""Lists the project's own includes by layer and checks that each points down (or within its layer).

Layers, lowest first: runtime/host, runtime, measure, ui, remote, the shared parts of the program layer
(apps/common, apps/newer, apps/slm), apps/<program>. A program includes nothing of another program. Usage: layers.py [--check] [SOURCE_DIR]
"""
import pathlib
import re
import sys

LAYERS = ["runtime/host", "runtime", "measure", "ui", "remote", "apps/shared", "apps"]
SHARED = ("common", "newer", "slm")   # parts of the program layer that several programs compose
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def layer_of(path):
    """The layer index and, in the program layer, the program folder."""
    parts = path.split("/")
    if path.startswith("runtime/host/"):
        return 0, None
    if parts[0] == "runtime":
        return 1, None
    if parts[0] in ("measure", "ui", "remote"):
        return LAYERS.index(parts[0]), None
    if parts[0] == "apps":
        return (5, None) if parts[1] in SHARED else (6, parts[1])
    return None, None


def main(argv):
    check = "--check" in argv
    rest = [a for a in argv if a != "--check"]
    root = pathlib.Path(rest[0] if rest else pathlib.Path(__file__).resolve().parent.parent)
    counts, bad = {}, []
    for f in sorted(root.glob("**/*")):
        rel = f.relative_to(root).as_posix()
        if f.suffix not in (".cpp", ".h") or rel.startswith("build"):
            continue
        src, src_prog = layer_of(rel)
        if src is None:
            continue
        for n, line in enumerate(f.read_text(encoding="latin-1").splitlines(), 1):
            m = INCLUDE.match(line)
            if not m or not (root / m.group(1)).exists():
                continue
            dst, dst_prog = layer_of(m.group(1))
            if dst is None:
                continue
            key = (LAYERS[src], LAYERS[dst])
            counts[key] = counts.get(key, 0) + 1
            if dst > src or (src == dst == 6 and src_prog != dst_prog):
                bad.append(f"{rel}:{n}: {LAYERS[src]} includes {m.group(1)}")
    for (a, b), c in sorted(counts.items(), key=lambda kv: (LAYERS.index(kv[0][0]), LAYERS.index(kv[0][1]))):
        print(f"{a:13} -> {b:13} {c:4}")
    for b in bad:
        print("upward:", b)
    print(f"{len(bad)} upward includes")
    return 1 if check and bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
