"""KV5103 driven through PyVISA (pyvisa-py over pyserial) on its COM2 pseudo-terminal, as a user's control
program would: identity, a stored measurement read back with FILE:COPY?, and a timed sequence of two
measurements whose two data files are read back the same way."""
import argparse
import os
import struct
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from test_remote import Instrument  # noqa: E402

failures = []


def check(what, got, want):
    if got != want:
        failures.append("%s:\n  got  %r\n  want %r" % (what, got, want))


def ask(inst, command):
    """Writes a command; the instrument echoes every byte, so the first line read is the echo."""
    inst.write(command)
    check("echo of " + command, inst.read(), command)
    return inst.read()


def copy_file(inst, name):
    """FILE:COPY? without headers: "name",#<digits><length><bytes>,<signed byte sum> and a line feed. The
    bytes are binary, so they are read by count."""
    command = 'FILE:COPY? "%s"' % name
    inst.write(command)
    check("echo of " + command, inst.read(), command)
    head = b""
    while not head.endswith(b"#"):
        head += inst.read_bytes(1)
    check("name of the copy", head, b'"%s",#' % name.encode())
    digits = int(inst.read_bytes(1))
    length = int(inst.read_bytes(digits))
    data = inst.read_bytes(length)
    tail = inst.read_bytes(1)
    check("separator after the block", tail, b",")
    total = int(inst.read())
    check("byte sum of " + name, total, sum(struct.unpack("%db" % length, data)) & 0xFFFF)
    return data


def wait_status(inst, status, seconds):
    deadline = time.time() + seconds
    while time.time() < deadline:
        if ask(inst, "STATUS?") == status:
            return True
        time.sleep(0.2)
    return False


def run(inst):
    check("IDENTIFY?", ask(inst, "IDENTIFY?"), ':IDENTIFY "KT4471"')
    check("VERSION?", ask(inst, "VERSION?"), ':VERSION "KV5103",1,0,2')
    inst.write("HEADER OFF")
    check("echo of HEADER OFF", inst.read(), "HEADER OFF")
    # The measurement as it stands stored under the next number, then read back.
    check("FILE:SAVE?", ask(inst, "FILE:SAVE?"), "F_O")   # keywords in their short form without headers
    listing = ask(inst, 'FILE:DIRECTORY? "*.M03"')
    check("listing names the stored file (%r)" % listing, '"001.M03"' in listing, True)
    data = copy_file(inst, "001.M03")
    check("data file identity", (data[:6], b"KV5103" in data[:25]), (b"KT4471", True))
    # A timed sequence of two measurements of 30 s each.
    inst.write("SETUP:PRESET_TIME 0,0,30;SEQUENCE ON;NO_OF_MEASUREMENT 2")
    inst.read()
    inst.write("CONTINUE")
    inst.read()
    # On the fast clock the whole sequence may be over before the first look: wait for its files.
    deadline = time.time() + 240
    while time.time() < deadline and '"003.M03"' not in ask(inst, 'FILE:DIRECTORY? "*.M03"'):
        time.sleep(0.2)
    check("sequence ended", wait_status(inst, "P", 10), True)
    listing = ask(inst, 'FILE:DIRECTORY? "*.M03"')
    for name in ("002.M03", "003.M03"):
        check("listing names %s (%r)" % (name, listing), '"%s"' % name in listing, True)
        check("identity of " + name, b"KV5103" in copy_file(inst, name)[:25], True)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--bindir", required=True)
    ap.add_argument("--srcdir", required=True)
    a = ap.parse_args()
    import pyvisa
    dev = Instrument(a.bindir, a.srcdir, program="KV5103")
    try:
        rm = pyvisa.ResourceManager("@py")
        inst = rm.open_resource("ASRL%s::INSTR" % dev.link, baud_rate=38400, data_bits=8,
                                read_termination="\n", write_termination="\n", timeout=10000)
        try:
            run(inst)
        finally:
            inst.close()
            rm.close()
    finally:
        rc = dev.close()
    check("exit status", rc, 0)
    for f in failures:
        print("FAIL " + f)
    print("%d failures" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
