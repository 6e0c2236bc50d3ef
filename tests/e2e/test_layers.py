"""Every include of the project's own headers points down the layers (or stays in its layer), and the
checker finds an upward include and an include of another program's files."""
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from instrument import parse_args  # noqa: E402


def check(tool, root):
    return subprocess.run([sys.executable, tool, "--check", root], capture_output=True, text=True, check=False)


def tree(files):
    root = tempfile.mkdtemp()
    for path, text in files.items():
        os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
        with open(os.path.join(root, path), "w") as f:
            f.write(text)
    return root


def main():
    args = parse_args()
    tool = os.path.join(args.srcdir, "tools", "layers.py")
    real = check(tool, args.srcdir)
    if real.returncode != 0:
        print(real.stdout)
        return 1
    base = {"runtime/kernel.h": "", "ui/menu.h": "", "measure/setup.h": "", "apps/logging/menus.h": "",
            "apps/common/system.h": "#include \"ui/menu.h\"\n"}
    cases = [
        ("a lower layer including a higher one", {"measure/setup.cpp": "#include \"ui/menu.h\"\n"}, 1),
        ("a program including another program", {"apps/basic/build.cpp": "#include \"apps/logging/menus.h\"\n"}, 1),
        ("the shared program layer including a program", {"apps/common/x.cpp": "#include \"apps/logging/menus.h\"\n"}, 1),
        ("includes that point down", {"ui/menu.cpp": "#include \"measure/setup.h\"\n#include \"runtime/kernel.h\"\n",
                                      "apps/basic/build.cpp": "#include \"apps/common/system.h\"\n"}, 0),
    ]
    for what, extra, want in cases:
        out = check(tool, tree({**base, **extra}))
        if out.returncode != want:
            print("%s: exit %d, expected %d\n%s" % (what, out.returncode, want, out.stdout))
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
