"""The Frequency Analysis program on a fresh disk writes its five 94-byte setups (140-byte files) and
MEASPAR; a setup damaged on the disk is replaced by the defaults at the next start, and the program runs
on (a scan starts, time passes, it shuts down in order)."""
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from instrument import Instrument, parse_args  # noqa: E402

IDENTITY = b"KT4471,KV5101,1,0,1\n"
APPLVAR = b"ApplVar       1 94      \n"


def listing(bindir, image):
    out = subprocess.run([os.path.join(bindir, "tools", "diskcheck"), "-v", image], capture_output=True,
                         text=True, check=False)
    files = {}
    for line in out.stdout.splitlines():
        parts = line.split()
        if len(parts) >= 3 and parts[2] == "bytes,":
            files[parts[0]] = int(parts[1])
    return out.returncode, files


def damage_setups(image):
    """Puts an invalid range (127) into every setup file's record; returns how many were found."""
    with open(image, "r+b") as f:
        data = bytearray(f.read())
        start, found = 0, 0
        while True:
            at = data.find(IDENTITY + APPLVAR, start)
            if at < 0:
                break
            data[at + len(IDENTITY) + len(APPLVAR)] = 127
            found += 1
            start = at + 1
        f.seek(0)
        f.write(data)
    return found


def main():
    args = parse_args()
    testdata = os.path.join(args.srcdir, "source", "testdata")
    with Instrument(args.bindir, program="KV5101", clock="fast", extra=["--testdata", testdata]) as inst:
        inst.ok("run 3")
        inst.ok("quit")
        inst.wait_exit()
        image = os.path.join(inst.windir, "datadisk.bin")
        rc, files = listing(args.bindir, image)
        want = {"SETUP_%d.M01" % i: 140 for i in range(5)}
        want["MEASPAR.M01"] = 468
        for name, size in want.items():
            if files.get(name) != size:
                print("expected %s of %d bytes, listing %r" % (name, size, files))
                return 1
        if rc != 0:
            print("the disk checker found errors: %d" % rc)
            return 1
        if damage_setups(image) != 5:
            print("expected to find the five setup records on the image")
            return 1
        with Instrument(args.bindir, program="KV5101", clock="fast", windir=inst.windir,
                        extra=["--testdata", testdata]) as again:
            again.ok("run 2")
            again.ok("key 12")   # Pause/Continue: the rule base starts a scan
            again.ok("run 5")
            again.ok("quit")
            again.wait_exit()
        rc, files2 = listing(args.bindir, image)
        if rc != 0 or any(files2.get(n) != s for n, s in want.items()):
            print("after the damaged start: rc %d, listing %r" % (rc, files2))
            return 1
        # Rewritten in place or elsewhere: no setup file holds the damaged record any more. (A freed sector
        # may still hold an old copy, so only the files' own sectors count: all five read 3 again.)
        with open(image, "rb") as f:
            data = f.read()
        if data.count(IDENTITY + APPLVAR + bytes([3])) < 5:
            print("the defaults were not written back")
            return 1
    print("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
