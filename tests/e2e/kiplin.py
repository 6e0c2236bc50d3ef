"""A sandbox for one run of the installer: drive C:, a kit with DISK1 and DISK2, the Program Manager
group list, scripted answers and the log."""
import argparse
import os
import shutil
import stat
import subprocess
import tempfile

CRLF = b"\r\n"


def parse_args():
    p = argparse.ArgumentParser()
    p.add_argument("--bindir", required=True)
    p.add_argument("--srcdir", required=True)
    return p.parse_args()


def check(cond, what):
    if not cond:
        raise AssertionError(what)


def version_resource(version):
    """A Win16 version block whose FILEVERSION string is the given text, inside other bytes."""
    def pad(b):
        return b + b"\0" * (-len(b) % 4)
    entry = pad(b"FileVersion\0" + version.encode() + b"\0")
    body = pad(b"VS_VERSION_INFO\0") + b"\0" * 52 + pad(b"StringFileInfo\0") + pad(b"040904E4\0") + entry
    n = 4 + len(body)
    return b"MZ" + b"\0" * 30 + bytes([n & 0xFF, n >> 8, 0, 0]) + body + b"\0" * 16


class Sandbox:
    def __init__(self, bindir, setup_ini=None, groups=b"Main\r\nTools\r\n"):
        self.bindir = bindir
        self.root = tempfile.mkdtemp(prefix="kiplin-e2e-")
        self.c = os.path.join(self.root, "c")
        self.kit = os.path.join(self.root, "kit")
        os.makedirs(self.c)
        os.makedirs(os.path.join(self.kit, "DISK1"))
        os.makedirs(os.path.join(self.kit, "DISK2"))
        if setup_ini is not None:
            self.file("kit/DISK1/SETUP.INI", setup_ini)
        self.groups = os.path.join(self.root, "groups")
        if groups is not None:
            with open(self.groups, "wb") as f:
                f.write(groups)
        self.log = os.path.join(self.root, "log")

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        for d, dirs, files in os.walk(self.root):
            for n in dirs + files:
                p = os.path.join(d, n)
                if not os.path.islink(p):
                    os.chmod(p, os.stat(p).st_mode | stat.S_IWUSR | stat.S_IXUSR | stat.S_IRUSR)
        shutil.rmtree(self.root, ignore_errors=True)

    def file(self, rel, data):
        p = os.path.join(self.root, rel)
        os.makedirs(os.path.dirname(p), exist_ok=True)
        with open(p, "wb") as f:
            f.write(data)

    def command(self, extra=(), source=None):
        cmd = [os.path.join(self.bindir, "installer", "Kiplin"), "--drive", "C=" + self.c, "--ui", "script",
               "--answers", os.path.join(self.root, "answers"), "--progman", "log",
               "--progman-groups", self.groups, "--log", self.log]
        return cmd + list(extra) + [source or os.path.join(self.kit, "DISK1")]

    def run(self, answers, extra=(), source=None):
        with open(os.path.join(self.root, "answers"), "w", encoding="utf-8") as f:
            f.write("".join(a + "\n" for a in answers))
        env = dict(os.environ, XDG_DATA_HOME=os.path.join(self.root, "xdg"),
                   XDG_CONFIG_HOME=os.path.join(self.root, "config"))
        r = subprocess.run(self.command(extra, source), capture_output=True, timeout=60, env=env)
        return r.returncode

    def log_lines(self, *prefixes):
        if not os.path.exists(self.log):
            return []
        with open(self.log, "rb") as f:
            lines = f.read().split(b"\n")
        return [l for l in lines if any(l.startswith(p.encode()) for p in prefixes)]

    def tree(self):
        """Everything below C: as (path, bytes or None for a directory, read-only)."""
        out = []
        for d, dirs, files in os.walk(self.c):
            dirs.sort()
            for n in sorted(dirs + files):
                p = os.path.join(d, n)
                rel = os.path.relpath(p, self.c)
                if os.path.isdir(p):
                    out.append((rel, None, False))
                else:
                    with open(p, "rb") as f:
                        out.append((rel, f.read(), not os.stat(p).st_mode & 0o222))
        return sorted(out)

    def uninst(self, dest="APP"):
        p = os.path.join(self.c, dest, "UNINST.LST")
        if not os.path.exists(p):
            return None
        with open(p, "rb") as f:
            return f.read()
