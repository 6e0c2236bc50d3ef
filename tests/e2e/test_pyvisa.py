"""KV5102 driven as an instrument through PyVISA (pyvisa-py over pyserial) on its COM2 pseudo-terminal,
as a user's control program would: write a command, read the echo line, then read the reply."""
import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from test_remote import Instrument  # noqa: E402

failures = []


def check(what, got, want):
    if got != want:
        failures.append("%s:\n  got  %r\n  want %r" % (what, got, want))


def ask(inst, command):
    """Writes a command with its line feed; the instrument echoes every byte, so the first line read is
    the echo and the second the reply."""
    inst.write(command)
    echo = inst.read()
    check("echo of " + command, echo, command)
    return inst.read()


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--bindir", required=True)
    ap.add_argument("--srcdir", required=True)
    a = ap.parse_args()
    import pyvisa
    dev = Instrument(a.bindir, a.srcdir)
    try:
        rm = pyvisa.ResourceManager("@py")
        inst = rm.open_resource("ASRL%s::INSTR" % dev.link, baud_rate=38400, data_bits=8,
                                read_termination="\n", write_termination="\n", timeout=10000)
        try:
            check("IDENTIFY?", ask(inst, "IDENTIFY?"), ':IDENTIFY "KT4471"')
            check("VERSION?", ask(inst, "VERSION?"), ':VERSION "KV5102",1,0,2')
            inst.write("HEADER OFF")
            check("echo of HEADER OFF", inst.read(), "HEADER OFF")
            check("RANGE? without header", ask(inst, "RANGE?"), "110")
            inst.write("RANGE 90")
            inst.read()
            check("RANGE after setting", int(ask(inst, "RANGE?")), 90)
            values = ask(inst, "SETUP:N1?;N2?;N3?;PEAKS_OVER?").split(";")
            check("percentiles and threshold", values, ["1", "5", "10", "140.0"])
            inst.write("CONTINUE")
            inst.read()
            check("STATUS? while measuring", ask(inst, "STATUS?"), "M")
            level = float(ask(inst, "PARAMETER:LEQ? A"))
            check("LEQ A is answered by detector 1 (%r)" % level, level != -3000.0, True)
            check("LEQ C not on any detector", ask(inst, "PARAMETER:LEQ? C"), "-3000.0")
            inst.write("RANGE 120")
            inst.read()
            err = ask(inst, "ERROR?")
            check("refused while measuring", err[:31], '102,"SETUP DURING MEASUREMENT "')
            inst.write("PAUSE")
            inst.read()
            check("STATUS? paused", ask(inst, "STATUS?"), "P")
            inst.write("HEADER LONG")
            inst.read()
            check("header back", ask(inst, "HEADER?"), ":HEADER LONG")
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
