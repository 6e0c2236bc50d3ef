"""The terminal front-end on a pseudo-terminal: a whole installation typed answer by answer, with the
script's texts shown and their control bytes escaped; without a terminal and without --ui, status 2."""
import os
import select
import subprocess
import sys
import time

from kiplin import Sandbox, check, parse_args

SETUP = (b"[Setup]\r\nAppname=Analyzer\r\nDestPath=C:\\APP\r\n[DOINSTALL]\r\nMD DESTPATH+DATA\r\n"
         b"YESNOMSG X1,Install the \x1b[31mexamples\x1b[0m?\r\nIFX1MD DESTPATH+EXAMPLES\r\n")


class Terminal:
    def __init__(self, cmd, env):
        self.master, slave = os.openpty()
        self.proc = subprocess.Popen(cmd, stdin=slave, stdout=slave, stderr=subprocess.PIPE, env=env,
                                     close_fds=True)
        os.close(slave)
        self.seen = b""
        self.pos = 0          # where the next look starts: just after the last text found

    def until(self, text, timeout=20):
        """Reads the screen until text has appeared after what was read before; returns what came."""
        start = self.pos
        end = time.monotonic() + timeout
        while text not in self.seen[start:]:
            left = end - time.monotonic()
            check(left > 0, "the terminal never showed %r; it showed %r" % (text, self.seen[start:]))
            r, _, _ = select.select([self.master], [], [], left)
            if r:
                try:
                    chunk = os.read(self.master, 4096)
                except OSError:
                    chunk = b""
                check(chunk, "the terminal closed before %r; it showed %r" % (text, self.seen[start:]))
                self.seen += chunk
        self.pos = self.seen.index(text, start) + len(text)
        return self.seen[start:self.pos]

    def answer(self, line):
        self.until(b"> ")
        os.write(self.master, line.encode() + b"\n")

    def close(self):
        rc = self.proc.wait(timeout=30)
        os.close(self.master)
        return rc


def whole_installation(bindir):
    with Sandbox(bindir, SETUP) as sb:
        cmd = [c for c in sb.command() if c not in ("--ui", "script")]
        cmd = [c for i, c in enumerate(cmd) if not (c == "--answers" or (i > 0 and cmd[i - 1] == "--answers"))]
        env = dict(os.environ, XDG_DATA_HOME=os.path.join(sb.root, "xdg"), XDG_CONFIG_HOME=os.path.join(sb.root, "config"))
        # Without a display the terminal is the default front-end.
        env.pop("DISPLAY", None)
        env.pop("WAYLAND_DISPLAY", None)
        t = Terminal(cmd, env)
        check(b"Welcome to the Tamlund Setup Program" in t.until(b"[cancel]"), "the welcome page")
        t.answer("next")
        check(b"Path: C:\\APP" in t.until(b"[cancel]"), "the directory page")
        t.answer("path C:\\MY APP")
        t.until(b"[cancel]")
        t.answer("next")
        check(b"not a valid pathname" in t.until(b"[ok]"), "the invalid path")
        t.answer("bogus")                                  # a person is asked again
        check(b"does not fit" in t.until(b"[ok]"), "an unfit answer is shown")
        t.answer("ok")
        t.answer("path C:\\KIT")
        t.answer("next")
        page = t.until(b"[cancel]")
        check(b"Group: Tamlund Applications" in page and b"  - Main" in page, "the group page %r" % page)
        t.answer("next")
        question = t.until(b"[no]")
        check(b"Install the \\x1B[31mexamples\\x1B[0m?" in question and b"\x1b[31m" not in question,
              "control bytes escaped: %r" % question)
        t.answer("yes")
        check(b"The installation is complete." in t.until(b"[ok]"), "the finish message")
        t.answer("ok")
        rc = t.close()
        check(rc == 0, "terminal installation: status %d" % rc)
        with open(os.path.join(sb.c, "KIT", "UNINST.LST"), "rb") as f:
            got = f.read()
        want = (b"NA Analyzer\r\nLA English\r\nMD C:\\KIT\\\r\nMD C:\\KIT\\DATA\r\nMD C:\\KIT\\EXAMPLES\r\n"
                b"CP C:\\KIT\\UNINST.LST\r\n")
        check(got == want, "terminal UNINST.LST %r" % got)


def statuses(bindir):
    with Sandbox(bindir, SETUP) as sb:
        cmd = [c for c in sb.command() if c not in ("--ui", "script")]
        env = dict(os.environ)
        env.pop("DISPLAY", None)
        env.pop("WAYLAND_DISPLAY", None)
        r = subprocess.run(cmd, stdin=subprocess.DEVNULL, capture_output=True, timeout=30, env=env)
        check(r.returncode == 2, "no display, no terminal and no --ui: status %d" % r.returncode)
        check(sb.run(["next", "next"]) == 4, "scripted answers that run out")
        r = subprocess.run(sb.command(["--ui", "curses"]), capture_output=True, timeout=30)
        check(r.returncode == 2 and b"usage" in r.stderr, "an unknown front-end: status %d" % r.returncode)


def main():
    args = parse_args()
    whole_installation(args.bindir)
    statuses(args.bindir)
    print("ok")


if __name__ == "__main__":
    sys.exit(main())
