"""Kiplin installs scripted kits into fresh sandboxes with --ui script --progman log: UNINST.LST, the
tree below C: and the log's box and dde lines are compared byte for byte."""
import os
import sys

from kiplin import CRLF, Sandbox, check, parse_args, version_resource

SETUP = b"[Setup]\r\nAppname=Analyzer\r\nDestPath=C:\\APP\r\n"
WIN = [("WINDOWS", None, False), ("WINDOWS/SYSTEM", None, False)]
GROUPS_REQ = [b"dde request GROUPS -> 13 bytes"] * 2       # the check and the wizard's list
WIZARD = ["next", "next", "next"]
FINISH = ["ok"]
QUESTION = b"box 0024 "


def uninst(*lines):
    return b"".join(l + CRLF for l in [b"NA Analyzer", b"LA English", b"MD C:\\APP\\"] + list(lines) +
                    [b"CP C:\\APP\\UNINST.LST"])


def installs(bindir, name, script, answers, boxes, tree, lines, options=b"", setup=SETUP):
    with Sandbox(bindir, setup + options + b"[DOINSTALL]\r\n" + script) as sb:
        rc = sb.run(WIZARD + answers + FINISH)
        check(rc == 0, "%s: status %d, log %r" % (name, rc, sb.log_lines("")))
        check(sb.log_lines("box", "dde") == GROUPS_REQ + boxes, "%s: boxes %r" % (name, sb.log_lines("box", "dde")))
        got = [t for t in sb.tree() if t[0] != "APP/UNINST.LST"]
        check(got == sorted(WIN + tree), "%s: tree %r" % (name, got))
        check(sb.uninst() == uninst(*lines), "%s: UNINST.LST %r" % (name, sb.uninst()))
        return sb


def directories(bindir):
    app = [("APP", None, False)]
    script = (b"MD DESTPATH+DATA\r\nYESNOMSG X1,Install the examples, too?\r\nIFX1MD DESTPATH+EXAMPLES\r\n"
              b"YESNOMSG X2,And the, commas?\r\nIFX2MD destpath+extra\r\n")
    installs(bindir, "yes and no", script, ["yes", "no"],
             [QUESTION + b"Install the examples, too? -> yes", QUESTION + b"And the, commas? -> no"],
             app + [("APP/DATA", None, False), ("APP/EXAMPLES", None, False)],
             [b"MD C:\\APP\\DATA", b"MD C:\\APP\\EXAMPLES"])
    installs(bindir, "no and yes", script, ["no", "yes"],
             [QUESTION + b"Install the examples, too? -> no", QUESTION + b"And the, commas? -> yes"],
             app + [("APP/DATA", None, False), ("APP/EXTRA", None, False)],
             [b"MD C:\\APP\\DATA", b"MD C:\\APP\\EXTRA"])
    # A last line without LF runs; a byte 1A ends the text.
    installs(bindir, "last line", b"MD C:\\ONE\\TWO", [], [],
             app + [("ONE", None, False), ("ONE/TWO", None, False)], [b"MD C:\\ONE\\TWO"])
    installs(bindir, "1A", b"MD C:\\ONE\r\n\x1aMD C:\\TWO\r\n", [], [], app + [("ONE", None, False)], [b"MD C:\\ONE"])


def options(bindir):
    opts = b"[EnglishOptions]\r\nheader=Parts\r\n1=Program\r\n2=Examples\r\n3=Manual\r\n"
    script = b"".join(b"IFX%dMD C:\\F%d\r\n" % (i, i) for i in range(1, 9))
    app = [("APP", None, False)]
    for form, answers, made in [
        (b"ASKFOROPTIONS SINGLE", ["select 2", "ok"], [2]),
        (b"ASKFOROPTIONS SINGLE", ["select 2", "esc"], [1]),          # Esc keeps the first button
        (b"ASKFOROPTIONS", ["check 1", "check 3", "ok"], [1, 3]),
        (b"ASKFOROPTIONS", ["check 1", "esc"], []),
    ]:
        installs(bindir, form.decode() + " " + " ".join(answers), form + b"\r\n" + script, answers, [],
                 app + [("F%d" % i, None, False) for i in made], [b"MD C:\\F%d" % i for i in made],
                 options=opts)


def disks_and_files(bindir):
    with Sandbox(bindir, SETUP + b"[DOINSTALL]\r\nNEXTDISK 2,DATA.EX_\r\nDELETE SOURCEPATH,DATA.EX_\r\n"
                 b"MD C:\\APP\\SUB\r\n") as sb:
        sb.file("kit/DISK2/DATA.EX_", b"data")
        check(sb.run(WIZARD + FINISH) == 0, "sibling disk: status")
        check(sb.log_lines("box") == [], "sibling disk: asked %r" % sb.log_lines("box"))
        check(sb.uninst() == uninst(b"MD C:\\APP\\SUB"), "sibling disk: %r" % sb.uninst())
        check(not os.path.exists(os.path.join(sb.kit, "DISK2", "DATA.EX_")), "sibling disk: DELETE on DISK2")
    # Installing from A:\ itself the disk is asked for; Cancel ends the installation.
    with Sandbox(bindir, None) as sb:
        floppy = os.path.join(sb.root, "floppy")
        sb.file("floppy/SETUP.INI", SETUP + b"[DOINSTALL]\r\nNEXTDISK 2,DATA.EX_\r\nMD C:\\LATER\r\n")
        rc = sb.run(WIZARD + ["ok", "cancel", "ok"], ["--drive", "A=" + floppy], source="A:\\")
        boxes = sb.log_lines("box")
        check(rc == 1, "NEXTDISK on A: status %d" % rc)
        check(boxes == [b"box 0001 Please insert disk 2 -> ok", b"box 0001 Please insert disk 2 -> cancel",
                        NOT_INSTALLED], "NEXTDISK boxes %r" % boxes)
        check(sb.uninst() is None and not os.path.exists(os.path.join(sb.c, "LATER")), "NEXTDISK cancel: left work")
    sb_script = (b"DELETE DESTPATH,OLD.TXT\r\nMAKEREADONLY DESTPATH,KEEP.TXT\r\nMAKEREADONLY destpath,ro.txt\r\n"
                 b"DELETE DESTPATH,RO.TXT\r\nDELETE DESTPATH,MISSING.TXT\r\nMAKEREADONLY DESTPATH,MISSING.TXT\r\n")
    with Sandbox(bindir, SETUP + b"[DOINSTALL]\r\n" + sb_script) as sb:
        sb.file("c/APP/OLD.TXT", b"old")
        sb.file("c/APP/KEEP.TXT", b"keep")
        sb.file("c/APP/RO.TXT", b"ro")
        check(sb.run(WIZARD + FINISH) == 0, "delete/read-only: status")
        got = [t for t in sb.tree() if t[0] != "APP/UNINST.LST"]
        want = sorted(WIN + [("APP", None, False), ("APP/KEEP.TXT", b"keep", True), ("APP/RO.TXT", b"ro", True)])
        check(got == want, "delete/read-only: tree %r" % got)
        check(sb.uninst() == uninst(), "delete/read-only: UNINST.LST %r" % sb.uninst())


NOT_INSTALLED = (b"box 0030 The Application is not properly installed.  Please re-run setup at a later time to "
                 b"install the Application properly. -> ok")


def refused(bindir, name, setup, answers, boxes, extra=(), groups=b"Main\r\nTools\r\n", files=(),
            final=NOT_INSTALLED):
    with Sandbox(bindir, setup, groups=groups) as sb:
        for rel, data in files:
            sb.file(rel, data)
        before = sb.tree()
        rc = sb.run(answers, extra)
        check(rc == 1, "%s: status %d" % (name, rc))
        got = sb.log_lines("box", "dde")
        check(got == boxes + [final], "%s: boxes %r" % (name, got))
        check(sb.uninst() is None, "%s: UNINST.LST written" % name)
        after = sb.tree()
        check(after == sorted(set(before) | set(WIN)), "%s: tree %r" % (name, after))


def refusals(bindir):
    req = b"dde request GROUPS -> 13 bytes"
    stop = b"box 0010 "
    refused(bindir, "no SETUP.INI", None, ["ok", "ok"],
            [req, b"box 0000 Could not open A:\\DISK1\\SETUP.INI -> ok"])
    refused(bindir, "empty group list", SETUP + b"Language=German\r\n", ["ok", "ok"],
            [b"dde request GROUPS -> 0 bytes",
             stop + "Sie müssen Ihren Computer neu starten, um die Installation ordnungsgemäß durchführen zu "
             "können".encode("cp1252") + b" -> ok"], groups=b"",
            final=b"box 0030 " + "Die Anwendung ist nicht vollständig installiert.  Bitte führen Sie Setup später "
            "noch einmal aus, um die Anwendung vollständig zu installieren.".encode("cp1252") + b" -> ok")
    refused(bindir, "no group list at all", SETUP, ["ok", "ok"],
            [b"dde request GROUPS -> none",
             stop + b"You need to reboot your computer in order to do the installation properly -> ok"], groups=None)
    space = SETUP + b"SpaceNeeded=1000\r\nWinSysNeeded=24\r\n"
    refused(bindir, "free space one short", space, ["ok", "ok"],
            [req, stop + b"Not enough free space on the harddisk that you have specified to install on. -> ok"],
            extra=["--disk-free", "C=1023"])
    with Sandbox(bindir, space + b"[DOINSTALL]\r\n") as sb:
        check(sb.run(WIZARD + FINISH, ["--disk-free", "C=1024"]) == 0, "free space at the boundary")
    taskman = [("c/WINDOWS/TASKMAN.EXE", version_resource("4.00.950"))]
    refused(bindir, "Windows 95", SETUP, ["ok", "ok"],
            [req, stop + b"Analyzer can not be installed on Windows 95 -> ok"],
            extra=["--windows-version", "3.95"], files=taskman)
    with Sandbox(bindir, SETUP + b"Win95=OK\r\n[DOINSTALL]\r\n") as sb:
        sb.file("c/WINDOWS/TASKMAN.EXE", version_resource("4.00.950"))
        check(sb.run(WIZARD + FINISH, ["--windows-version", "3.95"]) == 0, "Windows 95 allowed")
        check(sb.log_lines("exec") == [b"exec A:\\DISK1\\register.exe C:\\APP\\uninst.lst"],
              "register.exe: %r" % sb.log_lines("exec"))
    refused(bindir, "NT administrator Cancel", SETUP + b"Win95=OK\r\nWinNT=OK\r\nWinNT4=OK\r\n", ["cancel", "ok"],
            [req, b"box 0001 You need to be logged on as Administrator in order to install Analyzer. If you are so "
                  b"press OK otherwise press cancel to abort installation. -> cancel"],
            extra=["--winnt", "--windows-version", "4.00"], files=taskman)
    refused(bindir, "Win32s NOT OK", SETUP + b"Win32s=Not OK\r\n", ["ok", "ok"],
            [req, stop + b"Analyzer can not be installed on Win32s -> ok"],
            files=[("c/WINDOWS/SYSTEM/WIN32S/WIN32S.EXE", version_resource("1.30.172.0"))])


def wizard(bindir):
    long_group = "A group name of thirty-seven letters!"
    check(len(long_group) == 37, "the long group")
    groups = b"Main\r\n" + long_group.encode() + b"\r\n"
    invalid = b"box 0000 The specified path is not a valid pathname on this computer! -> ok"
    with Sandbox(bindir, SETUP + b"[DOINSTALL]\r\nMD DESTPATH+BIN\r\n", groups=groups) as sb:
        answers = ["next"]
        for bad in ["C:\\MY APP", "C:\\APP.1", "C:\\PROGRAMFILES", "C:\\\\APP", "Q:\\APP", "\\APP"]:
            answers += ["path " + bad, "next", "ok"]
        answers += ["path c:\\kit", "next", "back", "next", "pick " + long_group, "next", "ok",
                    "group " + long_group, "next"] + FINISH
        rc = sb.run(answers)
        check(rc == 0, "wizard: status %d %r" % (rc, sb.log_lines("")))
        req = b"dde request GROUPS -> %d bytes" % len(groups)
        want = [req, req] + [invalid] * 6 + [b"box 0030 Please enter no more than 32 characters. -> ok"]
        check(sb.log_lines("box", "dde") == want, "wizard: boxes %r" % sb.log_lines("box", "dde"))
        check(sb.log_lines("dialog wizard") == [b"dialog wizard -> ok c:\\kit|" + long_group[:32].encode()],
              "wizard: %r" % sb.log_lines("dialog wizard"))
        want_list = (b"NA Analyzer\r\nLA English\r\nMD c:\\kit\\\r\nMD c:\\kit\\BIN\r\nCP c:\\kit\\UNINST.LST\r\n")
        check(sb.uninst("KIT") == want_list, "wizard: UNINST.LST %r" % sb.uninst("KIT"))
    for answers in (["cancel"], ["next", "cancel"], ["next", "next", "esc"]):
        with Sandbox(bindir, SETUP + b"[DOINSTALL]\r\nMD C:\\X\r\n") as sb:
            rc = sb.run(answers)
            check(rc == 1, "wizard %r: status %d" % (answers, rc))
            check(sb.log_lines("box") == [], "wizard cancelled: boxes %r" % sb.log_lines("box"))
            check(sb.tree() == WIN, "wizard cancelled: tree %r" % sb.tree())


def statuses(bindir):
    with Sandbox(bindir, SETUP + b"[DOINSTALL]\r\n") as sb:
        check(sb.run(WIZARD, ["--bogus"]) == 2, "a bad option")
        check(sb.run(WIZARD, ["--drive", "C=/"]) == 2, "the root as a drive")
        check(sb.run(WIZARD, ["--windows-version", "3.1"]) == 2, "a bad version")
        check(sb.run(["next"]) == 4, "answers that run out")
        check(sb.run(["next", "yes"]) == 4, "an answer that does not fit")
        check(sb.uninst() is None, "no UNINST.LST after status 4")


def main():
    args = parse_args()
    directories(args.bindir)
    options(args.bindir)
    disks_and_files(args.bindir)
    refusals(args.bindir)
    wizard(args.bindir)
    statuses(args.bindir)
    print("ok")


if __name__ == "__main__":
    sys.exit(main())
