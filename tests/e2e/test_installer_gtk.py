"""Under a virtual X server, xdotool drives a GTK installation: the wizard by its keys, then the copy
dialog is found by its name while it is open and a few pixels of its bar are checked."""
import os
import shutil
import subprocess
import sys
import time

from kiplin import Sandbox, check, parse_args

SETUP = (b"[Setup]\r\nAppname=Analyzer\r\nDestPath=C:\\APP\r\nPackedsize=20000\r\n[DOINSTALL]\r\n"
         b"COPY SOURCEPATH,DESTPATH,DATA.BIN,DATA.BIN\r\n")
BLUE, BLACK = (0, 0, 192), (0, 0, 0)


def start_x():
    r, w = os.pipe()
    proc = subprocess.Popen(["Xvfb", "-displayfd", str(w), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                            pass_fds=(w,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(w)
    with os.fdopen(r) as f:
        number = f.readline().strip()
    return proc, ":" + number


def xdo(env, *args):
    return subprocess.run(["xdotool"] + list(args), env=env, capture_output=True, timeout=30).stdout.decode().split()


def visible(env, name, classname=None):
    """The visible windows of that name; of that instance name, too, when one is given."""
    ids = xdo(env, "search", "--onlyvisible", "--name", name)
    if classname is None:
        return ids
    return [i for i in ids if ('"%s"' % classname).encode() in
            subprocess.run(["xprop", "-id", i, "WM_CLASS"], env=env, capture_output=True, timeout=30).stdout]


def wait_for(what, fn, seconds=20):
    end = time.time() + seconds
    while time.time() < end:
        got = fn()
        if got:
            return got
        time.sleep(0.05)
    raise AssertionError("timed out waiting for " + what)


def pixel(env, window, x, y):
    out = subprocess.run(["import", "-window", window, "-crop", "1x1+%d+%d" % (x, y), "-depth", "8", "txt:-"],
                         env=env, capture_output=True, timeout=30).stdout.decode()
    # "0,0: (0,0,192)  #0000C0  srgb(0,0,192)"
    line = [l for l in out.splitlines() if l.startswith("0,0:")][0]
    rgb = line.split("(")[1].split(")")[0].split(",")
    return tuple(int(float(v)) for v in rgb[:3])


def press(env, window, key):
    xdo(env, "windowfocus", "--sync", window)
    xdo(env, "key", "--clearmodifiers", key)


def main():
    args = parse_args()
    if not shutil.which("Xvfb") or not shutil.which("xdotool"):
        print("skipped: no Xvfb or xdotool")
        return 0
    xproc, display = start_x()
    try:
        with Sandbox(args.bindir, SETUP) as sb:
            sb.file("kit/DISK1/DATA.BIN", b"d" * 20000)
            env = dict(os.environ, DISPLAY=display, XDG_DATA_HOME=os.path.join(sb.root, "xdg"),
                       XDG_CONFIG_HOME=os.path.join(sb.root, "config"), GTK_A11Y="none", NO_AT_BRIDGE="1")
            # The toolkit keeps its caches to the end: a sanitizer build is not to count them as leaks.
            env["ASAN_OPTIONS"] = (env.get("ASAN_OPTIONS", "") + ":detect_leaks=0").lstrip(":")
            cmd = [c for c in sb.command() if c not in ("--ui", "script")]
            cmd = [c for i, c in enumerate(cmd) if not (c == "--answers" or (i > 0 and cmd[i - 1] == "--answers"))]
            proc = subprocess.Popen(cmd + ["--ui", "gtk"], env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
            try:
                wizard = wait_for("the wizard", lambda: visible(env, "Tamlund Setup", "kiplin-wizard"))[0]
                for _ in range(3):                    # welcome, directory, group: Next is the default
                    time.sleep(0.3)
                    press(env, wizard, "Return")
                copy = wait_for("the copy dialog", lambda: visible(env, "Tamlund Setup", "kiplin-copy"))[0]
                # At 100% the dialog stays for 3 seconds: the bar fills its frame.
                seen = wait_for("a full bar", lambda: pixel(env, copy, 490, 240) == BLUE, 10)
                check(seen, "the bar")
                check(pixel(env, copy, 176, 232) == BLUE, "the bar's left end")
                check(pixel(env, copy, 174, 240) == BLACK and pixel(env, copy, 300, 251) == BLACK, "the frame")
                wait_for("the copy dialog to close", lambda: not visible(env, "Tamlund Setup", "kiplin-copy"))
                time.sleep(0.5)
                ids = visible(env, "Tamlund Setup")
                check(len(ids) == 1, "the finish dialog %r" % ids)
                press(env, ids[0], "Return")
                rc = proc.wait(timeout=30)
                check(rc == 0, "GTK installation: status %d %r" % (rc, proc.stderr.read()))
                check(sb.uninst() is not None, "UNINST.LST")
                check(sb.log_lines("copy close"), "the copy dialog closed")
            finally:
                if proc.poll() is None:
                    proc.kill()
                    proc.wait()
    finally:
        xproc.terminate()
        xproc.wait()
    print("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
