"""Remote control of the three newer programs over their COM2 pseudo-terminals: the commands they share
with the Logging program answer as there, a query not carried out yet answers "not implemented" under
the STATUS header, a setting not carried out yet answers nothing, and tokens hold 61 bytes."""
import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from test_remote import Instrument, Port, check, error_reply, failures  # noqa: E402

# Per program: its version reply. Each program's own tests cover the rest of its set.
PROGRAMS = [
    ("KV5101", b'"KV5101",1,0,1'),
    ("KV5103", b'"KV5103",1,0,2'),
    ("KV5104", b'"KV5104",1,0,2'),
]


def run(port, program, version):
    check(program + " IDENTIFY?", port.query(b"IDENTIFY?\n"), b':IDENTIFY "KT4471"\n')
    check(program + " VERSION?", port.query(b"VERSION?\n"), b":VERSION " + version + b"\n")
    check(program + " header modes", port.query(b"HEADER SHORT;HEADER?;STATUS?;HEADER OFF;VERSION?;HEADER LONG\n"),
          b":H S;:ST P;" + version + b"\n")
    check(program + " STATUS?", port.query(b"STATUS?\n"), b":STATUS PAUSED\n")
    check(program + " no error", port.query(b"ERROR?\n"), error_reply(0, "NO ERRORS"))
    check(program + " FILE:SPACE?", port.query(b"FILE:SPACE?\n")[:13], b':FILE:SPACE "')
    wrong = [
        (b"KEY 17\n", 101, "ILLEGAL KEY NUMBER USED", ""),
        (b"KEY?\n", 1, "HEADER NOT FOUND", "KEY?^END"),
        (b"HEADER LONGER\n", 4, "CHAR DATA NOT FOUND", "HEADER LONGER^END"),
        # 70 characters: within the Logging program's 78-byte tokens, beyond these programs' 61.
        (b'FILE:DIRECTORY? "' + b"A" * 70 + b'"\n', 12, "OUT OF MEMORY", "^Out Of Memory"),
    ]
    for message, number, text, context in wrong:
        port.command(message)
        check("%s error of %r" % (program, message[:30]), port.query(b"ERROR?\n"), error_reply(number, text, context))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--bindir", required=True)
    ap.add_argument("--srcdir", required=True)
    a = ap.parse_args()
    for program, version in PROGRAMS:
        inst = Instrument(a.bindir, a.srcdir, program=program)
        try:
            port = Port(inst.link)
            try:
                run(port, program, version)
            finally:
                port.close()
        finally:
            rc = inst.close()
        check(program + " exit status", rc, 0)
    for f in failures:
        print("FAIL " + f)
    print("%d failures" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
