"""Short forms of the kill test (a few kills of the program logging to file) and of the soak (half an
instrument hour of logging with a remote query every second); killsoak.py runs the full ones."""
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from instrument import parse_args  # noqa: E402


def main():
    args = parse_args()
    script = os.path.join(os.path.dirname(os.path.abspath(__file__)), "killsoak.py")
    for mode, extra in (("kill", ["--kills", "15"]), ("soak", ["--hours", "0.5"])):
        r = subprocess.run(["/usr/bin/python3", script, mode, "--bindir", args.bindir, "--srcdir", args.srcdir] + extra,
                           capture_output=True, text=True, timeout=300)
        print(r.stdout + r.stderr)
        if r.returncode != 0:
            sys.exit(1)


if __name__ == "__main__":
    main()
