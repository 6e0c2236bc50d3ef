"""Kiplin installs scripted kits with compressed programs, versions and Program Manager items on the
Windows 3.1, 95 and NT 4.0 profiles: UNINST.LST, the tree below C: and the log's copy, dde and exec
lines are compared byte for byte. Then a corrupt source mid-script, and a reinstall with the
desktop-menu backend whose entries desktop-file-validate accepts."""
import glob
import os
import subprocess
import sys
import tempfile

from kiplin import CRLF, Sandbox, check, parse_args, version_resource

WIZARD = ["next", "next", "next"]
FINISH = ["ok"]
GROUPS = b"Main\r\nTools\r\n"
SCRIPT = (b"MD DESTPATH+DATA\r\n"
          b"COPY SOURCEPATH,DESTPATH,APP.EX_,APP.EXE\r\n"
          b"COPY SOURCEPATH,DESTPATH+DATA,README.TXT,README.TXT\r\n"
          b"APPEND SOURCEPATH,DESTPATH+DATA,PART.TXT,README.TXT\r\n"
          b"MAKEREADONLY DESTPATH,APP.EXE\r\n"
          b"CREATEPROGMANGROUP\r\n"
          b"CREATEPROGMANITEM DESTPATH+APP.EXE,Analyzer\r\n")
PROGRAM = version_resource("1.20") + b"program body " * 300
README = b"Read me.\r\n" * 40
PART = b"Appended part.\r\n" * 10


def mscompress(data):
    with tempfile.TemporaryDirectory() as d:
        p = os.path.join(d, "f")
        with open(p, "wb") as f:
            f.write(data)
        subprocess.run(["mscompress", p], check=True)
        with open(p + "_", "rb") as f:
            return f.read()


def pct(done, total):
    return 0 if total <= 0 else int(done * 100.0 / total + 0.5)


def copy_lines(steps, packed):
    """The copy dialog's lines for COPY ("copy", from, to, size) and APPEND ("append", ...) steps."""
    out, done, is_open = [], 0, False
    for kind, src, dst, size in steps:
        if not is_open:
            out.append(b"copy open")
            is_open = True
        before = pct(done, packed)
        done += size
        out.append(b"copy %s|%s|%d%%25" % (src, dst, before))
        if pct(done, packed) >= 100:
            out += [b"copy %s|%s|100%%25" % (src, dst), b"copy All done...| |100%25", b"copy close"]
            is_open = False
        elif kind == "append":
            out.append(b"copy %s|%s|%d%%25" % (src, dst, pct(done, packed)))
    if is_open:
        out += [b"copy All done...| |100%25", b"copy close"]
    return out


def kit(sb, compressed):
    sb.file("kit/DISK1/APP.EX_", compressed)
    sb.file("kit/DISK1/APP.VER", b"VERSION_INFO,1.20,0409\r\n")
    sb.file("kit/DISK1/README.TXT", README)
    sb.file("kit/DISK1/PART.TXT", PART)


def profiles(bindir, compressed):
    packed = len(compressed) + len(README) + len(PART)
    taskman = version_resource("4.00.950")
    steps = [("copy", b"A:\\DISK1\\APP.EX_", b"C:\\APP\\APP.EXE", len(compressed)),
             ("copy", b"A:\\DISK1\\README.TXT", b"C:\\APP\\DATA\\README.TXT", len(README)),
             ("append", b"A:\\DISK1\\PART.TXT", b"C:\\APP\\DATA\\README.TXT", len(PART))]
    register = b"exec A:\\DISK1\\register.exe C:\\APP\\uninst.lst"
    req = b"dde request GROUPS -> 13 bytes"
    dde = [req, req, req,
           b"dde execute [CreateGroup(Tamlund Applications)] -> ok",
           b"dde execute [ReplaceItem(Analyzer)] -> ok",
           b"dde execute [AddItem(C:\\APP\\APP.EXE,Analyzer,,,,,)] -> ok",
           b"dde execute [ShowGroup(Tamlund Applications, 1)] -> ok"]
    for name, extra, answers, execs, packed_here in [
        ("Windows 3.1", [], [], [], packed),
        ("Windows 95", ["--windows-version", "3.95"], [], [register], packed + 102000),
        ("Windows NT 4.0", ["--winnt", "--windows-version", "4.00"], ["ok"], [register, register], packed + 102000),
    ]:
        setup = (b"[Setup]\r\nAppname=Analyzer\r\nDestPath=C:\\APP\r\nPackedsize=%d\r\n"
                 b"Win95=OK\r\nWinNT=OK\r\nWinNT4=OK\r\n[DOINSTALL]\r\n" % packed) + SCRIPT
        with Sandbox(bindir, setup, groups=GROUPS) as sb:
            kit(sb, compressed)
            windows = [("WINDOWS", None, False), ("WINDOWS/SYSTEM", None, False)]
            if extra:
                sb.file("c/WINDOWS/TASKMAN.EXE", taskman)
                windows.append(("WINDOWS/TASKMAN.EXE", taskman, False))
            rc = sb.run(answers + WIZARD + FINISH, extra)
            check(rc == 0, "%s: status %d, log %r" % (name, rc, sb.log_lines("")))
            want_uninst = b"".join(l + CRLF for l in [
                b"NA Analyzer", b"LA English", b"MD C:\\APP\\", b"MD C:\\APP\\DATA", b"CP C:\\APP\\APP.EXE",
                b"CP C:\\APP\\DATA\\README.TXT", b"MG Tamlund Applications", b"MI Analyzer",
                b"CP C:\\APP\\UNINST.LST"])
            check(sb.uninst() == want_uninst, "%s: UNINST.LST %r" % (name, sb.uninst()))
            want_tree = sorted(windows + [
                ("APP", None, False), ("APP/APP.EXE", PROGRAM, True), ("APP/DATA", None, False),
                ("APP/DATA/README.TXT", README + PART, False), ("APP/UNINST.LST", want_uninst, False)])
            got = sb.tree()
            check(got == want_tree, "%s: tree %r" % (name, [(t[0], t[2]) for t in got]))
            check(sb.log_lines("copy") == copy_lines(steps, packed_here),
                  "%s: copy lines %r" % (name, sb.log_lines("copy")))
            check(sb.log_lines("dde") == dde, "%s: dde lines %r" % (name, sb.log_lines("dde")))
            check(sb.log_lines("exec") == execs, "%s: exec lines %r" % (name, sb.log_lines("exec")))


def corrupt_source(bindir, compressed):
    setup = (b"[Setup]\r\nAppname=Analyzer\r\nDestPath=C:\\APP\r\n[DOINSTALL]\r\n"
             b"COPY SOURCEPATH,DESTPATH,README.TXT,README.TXT\r\n"
             b"COPY SOURCEPATH,DESTPATH,APP.EX_,APP.EXE\r\n"
             b"COPY SOURCEPATH,DESTPATH,PART.TXT,PART.TXT\r\n")
    with Sandbox(bindir, setup, groups=GROUPS) as sb:
        kit(sb, compressed[:len(compressed) // 2 + 1])
        rc = sb.run(WIZARD + ["ok", "ok"])
        check(rc == 1, "corrupt source: status %d" % rc)
        boxes = sb.log_lines("box")
        check(boxes[0] == b"box 0010 A:\\DISK1\\APP.EX_: (compressed file) is corrupted -> ok",
              "corrupt source: boxes %r" % boxes)
        got = sb.tree()
        check(got == sorted([("WINDOWS", None, False), ("WINDOWS/SYSTEM", None, False), ("APP", None, False),
                             ("APP/README.TXT", README, False)]),
              "corrupt source: tree %r" % [t[0] for t in got])


def reinstall_with_desktop_menus(bindir, compressed):
    setup = b"[Setup]\r\nAppname=Analyzer\r\nDestPath=C:\\APP\r\n[DOINSTALL]\r\n" + SCRIPT + \
        b"CREATEPROGMANITEM DESTPATH+APP.EXE /X,Analyzer (expert)\r\n"
    with Sandbox(bindir, setup) as sb:
        kit(sb, compressed)
        xdg = ["--progman", "xdg"]
        check(sb.run(WIZARD + FINISH, xdg) == 0, "desktop menus: first status")
        first = sb.uninst()
        check(b"MG Tamlund Applications\r\n" in first, "first install: %r" % first)
        check(sb.run(WIZARD + FINISH, xdg) == 0, "desktop menus: second status")
        second = sb.uninst()
        check(b"SG Tamlund Applications\r\nMI Analyzer\r\nMI Analyzer (expert)\r\n" in second,
              "reinstall: %r" % second)
        data, config = os.path.join(sb.root, "xdg"), os.path.join(sb.root, "config")
        entries = sorted(glob.glob(os.path.join(data, "applications", "*.desktop")))
        check([os.path.basename(e) for e in entries] ==
              ["kiplin-Tamlund_20Applications-Analyzer.desktop",
               "kiplin-Tamlund_20Applications-Analyzer_20_28expert_29.desktop"],
              "one entry per item: %r" % entries)
        dirs = glob.glob(os.path.join(data, "desktop-directories", "*.directory"))
        menus = glob.glob(os.path.join(config, "menus", "applications-merged", "*.menu"))
        check(len(dirs) == 1 and len(menus) == 1, "one group: %r %r" % (dirs, menus))
        for e in entries + dirs:
            r = subprocess.run(["desktop-file-validate", e], capture_output=True)
            check(r.returncode == 0 and b"error" not in r.stdout.lower(), "%s: %r" % (e, r.stdout))
        with open(entries[1], "rb") as f:
            text = f.read()
        exe = os.path.join(sb.c, "APP", "APP.EXE").encode()
        check(b"\nExec=" + exe + b" /X\n" in text and b"\nTryExec=" + exe + b"\n" in text, "entry %r" % text)


def main():
    args = parse_args()
    compressed = mscompress(PROGRAM)
    profiles(args.bindir, compressed)
    corrupt_source(args.bindir, compressed)
    reinstall_with_desktop_menus(args.bindir, compressed)
    print("ok")


if __name__ == "__main__":
    sys.exit(main())
