"""The kit of the build installs with the desktop-menu backend, and the installed KV5102.EXE,
started headless, answers on its control channel."""
import glob
import os
import shutil
import stat
import subprocess
import sys

from instrument import Instrument
from kiplin import Sandbox, check, parse_args

PROGRAMS = ["KV5101.EXE", "KV5102.EXE", "KV5103.EXE", "KV5104.EXE"]


def main():
    args = parse_args()
    kit = os.path.join(os.path.abspath(args.bindir), "kit", "DISK1")
    if not os.path.exists(os.path.join(kit, "SETUP.INI")):
        print("skipped: no kit (mscompress is missing)")
        return 0
    with Sandbox(args.bindir, None) as sb:
        rc = sb.run(["next", "next", "next", "ok"], ["--progman", "xdg"], source=kit)
        check(rc == 0, "kit installation: status %d, log %r" % (rc, sb.log_lines("box")))
        app = os.path.join(sb.c, "TYPE4471")
        for p in PROGRAMS:
            path = os.path.join(app, p)
            built = os.path.join(args.bindir, p[:-4])
            check(os.stat(path).st_mode & stat.S_IXUSR, "%s is executable" % p)
            with open(path, "rb") as a, open(built, "rb") as b:
                check(a.read() == b.read(), "%s is the built program" % p)
        lst = sb.uninst("TYPE4471")
        check(lst.count(b"\r\nCP ") == 7 and b"MG Tamlund Applications\r\n" in lst and lst.count(b"\r\nMI ") == 4,
              "UNINST.LST %r" % lst)
        entries = glob.glob(os.path.join(sb.root, "xdg", "applications", "*.desktop"))
        check(len(entries) == 4, "entries %r" % entries)
        for e in entries:
            r = subprocess.run(["desktop-file-validate", e], capture_output=True)
            check(r.returncode == 0, "%s: %r" % (e, r.stdout))
        inst = Instrument(app, program="KV5102.EXE", extra=["--testdata", os.path.join(app, "TESTDATA")], cwd=app)
        try:
            check(inst.millis() >= 0, "time")
        finally:
            inst.proc.kill()
            inst.proc.wait()
    print("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
