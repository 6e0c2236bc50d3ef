"""A fresh disk gets the five setup files and MEASPAR with their sizes, and a second start keeps them
(the image is checked with the disk checker, which lists the files)."""
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from instrument import Instrument, parse_args  # noqa: E402


def listing(bindir, image):
    out = subprocess.run([os.path.join(bindir, "tools", "diskcheck"), "-v", image], capture_output=True,
                         text=True, check=False)
    files = {}
    for line in out.stdout.splitlines():
        parts = line.split()
        if len(parts) >= 3 and parts[2] == "bytes,":
            files[parts[0]] = int(parts[1])
    return out.returncode, files


def main():
    args = parse_args()
    testdata = os.path.join(args.srcdir, "source", "testdata")
    with Instrument(args.bindir, clock="fast", extra=["--testdata", testdata]) as inst:
        inst.ok("run 3")
        inst.ok("quit")
        inst.wait_exit()
        image = os.path.join(inst.windir, "datadisk.bin")
        rc, files = listing(args.bindir, image)
        want = {"SETUP_%d.M02" % i: 234 for i in range(5)}
        want["MEASPAR.M02"] = 468
        for name, size in want.items():
            if files.get(name) != size:
                print("expected %s of %d bytes, listing %r" % (name, size, files))
                return 1
        if rc != 0:
            print("the disk checker found errors: %d" % rc)
            return 1
        # A second start on the same disk keeps the files as they are.
        with Instrument(args.bindir, clock="fast", windir=inst.windir, extra=["--testdata", testdata]) as again:
            again.ok("run 2")
            again.ok("quit")
            again.wait_exit()
        rc, files2 = listing(args.bindir, image)
        if files2 != files or rc != 0:
            print("second start changed the files: %r -> %r" % (files, files2))
            return 1
    print("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
