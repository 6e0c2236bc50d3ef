"""Remote control of KV5104 headless on the step clock over its COM2 pseudo-terminal: its version, the
headers only the Enhanced SLM program has, detector 2 limited to the peak rows, the time weighting of the
combined selection, the test mode that opens every level query, the settings refused with 108, the
factory-test commands as in the Enhanced SLM program, and a timed measurement started remotely."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from instrument import parse_args  # noqa: E402
from step_session import Checks, Session  # noqa: E402
from test_remote import error_reply  # noqa: E402

c = Checks()
NONE = error_reply(0, "NO ERRORS")
FNI = b":STATUS FUNCTION_NOT_IMPLEMENTED"

# Headers of the Enhanced SLM program that this program does not know: header not found.
ENHANCED_ONLY = [b"SETUP:N1 50", b"SETUP:N7?", b"SETUP:NO_OF_MEASUREMENT 2", b"SETUP:NO_OF_MEASUREMENT?",
                 b"SETUP:STATISTICS_TIMEWEIGHTING SLOW", b"PARAMETER:LN1?", b"PARAMETER:LT5?", b"PARAMETER:LTM5?",
                 b"PARAMETER:LCEQ_LAEQ?", b"PARAMETER:LIEQ_LAEQ?", b"PARAMETER:LTM5_LAEQ?"]


def context_of(message):
    """The error context of a header not found: the text up to the header's end, then the rest."""
    head, _, rest = message.partition(b" ")
    return (head + (b"^ " + rest if rest else b"")).decode()


def run(s):
    c.eq("IDENTIFY?", s.query(b"IDENTIFY?\n"), b':IDENTIFY "KT4471"\n')
    c.eq("VERSION?", s.query(b"VERSION?\n"), b':VERSION "KV5104",1,0,2\n')
    for message in ENHANCED_ONLY:
        s.command(message + b"\n")
        got = s.query(b"ERROR?\n")
        c.true("header not found for %r: %r" % (message, got), got.startswith(b':ERROR 1,"HEADER NOT FOUND'))
    # Detector 2 takes only the peak rows by remote; an RMS keyword is no keyword of the list.
    s.command(b"FREQUENCY_WEIGHTING_2 RMS_C\n")
    c.eq("RMS_C refused", s.query(b"ERROR?\n"),
         error_reply(4, "CHAR DATA NOT FOUND", "FREQUENCY_WEIGHTING_2 RMS_C^END"))
    c.eq("PEAK_L taken", s.query(b"FREQUENCY_WEIGHTING_2 PEAK_L;FREQUENCY_WEIGHTING_2?;:ERROR?\n"),
         b":FREQUENCY_WEIGHTING_2 PEAK_L;" + NONE)
    s.command(b"F_W_2 PEAK_C\n")
    # The time weighting of the combined selection, under its own code.
    c.eq("TIME_WGT? default", s.query(b"TIME_WGT?\n"), b":TIME_WGT FAST\n")
    for keyword in [b"SLOW", b"IMPULSE", b"FAST"]:
        c.eq("TIME_WGT " + keyword.decode(), s.query(b"TIME_WGT " + keyword + b";TIME_WGT?;:ERROR?\n"),
             b":TIME_WGT " + keyword + b";" + NONE)
    c.eq("short header", s.query(b"HEADER SHORT;:TIME_WGT?;:SETUP:AUX_1_FW?;:HEADER LONG\n"),
         b":T_W F;:SE:A_1_FW L_F_W\n")
    # The test mode opens every combination: a level no detector answers becomes a value.
    closed = s.query(b"PARAMETER:LEQ? C;LMAX? LIN,SLOW\n")
    c.eq("closed levels", closed, b":PARAMETER:LEQ -3000.0;:PARAMETER:LMAX -3000.0\n")
    opened = s.query(b"TESTMODE:TESTMODE ON;:PARAMETER:LEQ? C;LMAX? LIN,SLOW\n").decode().strip().split(";")
    c.eq("two replies in the test mode", len(opened), 2)
    for reply in opened:
        c.true("a value in the test mode: %r" % reply, reply.split()[0].startswith(":PARAMETER:") and
               float(reply.split()[1]) != -3000.0)
    c.eq("closed again", s.query(b"TESTMODE:TESTMODE OFF;:PARAMETER:LEQ? C;LMAX? LIN,SLOW\n"), closed)
    # Settings refused with 108 change nothing.
    for message, query, reply in [(b"SETUP:PRESET_TIME 0,0,29", b"SETUP:PRESET_TIME?", b":SETUP:PRESET_TIME 0,0,30"),
                                  (b"SETUP:EXPOSURE_TIME 0,0", b"SETUP:EXPOSURE_TIME?", b":SETUP:EXPOSURE_TIME 7,30")]:
        s.command(message + b"\n")
        c.eq("error of %r" % message, s.query(b"ERROR?\n"), error_reply(108, "ILLEGAL VALUE"))
        c.eq("nothing changed by %r" % message, s.query(query + b"\n"), reply + b"\n")
    # The factory-test commands under this program's codes.
    c.eq("fine offset", s.query(b"TESTMODE:KFACTOR -1.25;KFACTOR?\n"), b":TESTMODE:KFACTOR -1.200000\n")
    c.eq("not carried out", s.query(b'TESTMODE:INIT_CAL;MICNO "1";START_DECAY;:TESTMODE:ZT?\n'),
         FNI + b";" + FNI + b";" + FNI + b";:TESTMODE:ZT\n")
    c.eq("suspended and answering", s.query(b"TESTMODE:SET_DECAY;:RESET;IDENTIFY?;:TESTMODE:DECAY_RUNNING?\n"),
         b':IDENTIFY "KT4471";:TESTMODE:DECAY_RUNNING 2\n')
    c.eq("resumed", s.query(b"TESTMODE:RESET_DECAY;DECAY_RUNNING?\n"), b":TESTMODE:DECAY_RUNNING 0\n")
    c.eq("FW2 after TYPE_DECAY_Q", s.query(b"TESTMODE:TYPE_DECAY_Q;:FREQUENCY_WEIGHTING_2?\n"),
         b":FREQUENCY_WEIGHTING_2 RMS_C\n")
    s.command(b"TESTMODE:TYPE_DECAY_1;:F_W_2 PEAK_C\n")
    # A timed measurement: refused settings while it runs.
    s.command(b"SETUP:PRESET_TIME 0,0,30;SEQUENCE ON\n")
    c.eq("started remotely", s.query(b"CONTINUE;:STATUS?\n"), b":STATUS MEASURING\n")
    for message in [b"TIME_WGT SLOW", b"RANGE 100", b"SETUP:AUX_1 IN"]:
        s.command(message + b"\n")
        c.eq("refused while running: %r" % message, s.query(b"ERROR?\n"), error_reply(102, "SETUP DURING MEASUREMENT"))
    s.run(32)
    c.eq("ended by itself", s.query(b"STATUS?;PARAMETER:ELAPSED?\n"), b":STATUS PAUSED;:PARAMETER:ELAPSED 0,0,30\n")


def main():
    a = parse_args()
    with Session(a.bindir, a.srcdir, program="KV5104") as s:
        run(s)
        s.quit()
    return c.report()


if __name__ == "__main__":
    sys.exit(main())
