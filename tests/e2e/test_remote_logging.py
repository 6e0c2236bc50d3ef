"""The logging setup over KV5102's COM2 pseudo-terminal: each setting with its query and ERROR? number,
the limits of the log time and the logging periods, the logging-parameter checks, and PERIOD_TIME refused
while a measurement runs and accepted while it is paused."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from test_remote import Instrument, Port, error_reply  # noqa: E402

failures = []
NONE = error_reply(0, "NO ERRORS")
ILLEGAL = error_reply(108, "ILLEGAL VALUE")
DETECTOR = error_reply(109, "ILLEGAL DETECTOR LOG PAR")
TIMEWGT = error_reply(110, "ILLEGAL TIMEWGT LOG PAR")
DURING = error_reply(102, "SETUP DURING MEASUREMENT")

# (setting or None, query, its reply, the ERROR? reply after both)
TABLE = [
    (None, b"SETUP:DESTINATION?;LOG_MEAS_TIME?;PERIOD_TIME?\n",
     b":SETUP:DESTINATION FILE;:SETUP:LOG_MEAS_TIME CONTINUOUS;:SETUP:PERIOD_TIME NORMAL\n", NONE),
    (None, b"SETUP:LOG_TIME?;LOGGED_EVERY_NORMAL?;LOGGED_EVERY_SHORT?\n",
     b":SETUP:LOG_TIME 1,0,0;:SETUP:LOGGED_EVERY_NORMAL 0,30;:SETUP:LOGGED_EVERY_SHORT 100\n", NONE),
    (b"SETUP:DESTINATION INTERFACE;LOG_MEAS_TIME PRESET\n", b"SETUP:DESTINATION?;LOG_MEAS_TIME?\n",
     b":SETUP:DESTINATION INTERFACE;:SETUP:LOG_MEAS_TIME PRESET\n", NONE),
    (b"SETUP:DESTINATION FILE;LOG_MEAS_TIME CONTINUOUS\n", b"SETUP:DESTINATION?;LOG_MEAS_TIME?\n",
     b":SETUP:DESTINATION FILE;:SETUP:LOG_MEAS_TIME CONTINUOUS\n", NONE),
    (b"SETUP:LOG_TIME 1,30,0\n", b"SETUP:LOG_TIME?\n", b":SETUP:LOG_TIME 1,30,0\n", NONE),
    (b"SETUP:LOG_TIME 7440,0,0\n", b"SETUP:LOG_TIME?\n", b":SETUP:LOG_TIME 7440,0,0\n", NONE),
    (b"SETUP:LOG_TIME 7440,0,1\n", b"SETUP:LOG_TIME?\n", b":SETUP:LOG_TIME 7440,0,0\n", ILLEGAL),
    (b"SETUP:LOG_TIME 0,0,0\n", b"SETUP:LOG_TIME?\n", b":SETUP:LOG_TIME 7440,0,0\n", ILLEGAL),
    (b"SETUP:LOG_TIME 0,0,1\n", b"SETUP:LOG_TIME?\n", b":SETUP:LOG_TIME 0,0,1\n", NONE),
    (b"SETUP:LOGGED_EVERY_NORMAL 1,0\n", b"SETUP:LOGGED_EVERY_NORMAL?\n", b":SETUP:LOGGED_EVERY_NORMAL 1,0\n", NONE),
    (b"SETUP:LOGGED_EVERY_NORMAL 0,0\n", b"SETUP:LOGGED_EVERY_NORMAL?\n", b":SETUP:LOGGED_EVERY_NORMAL 1,0\n", ILLEGAL),
    (b"SETUP:LOGGED_EVERY_NORMAL 0,1\n", b"SETUP:LOGGED_EVERY_NORMAL?\n", b":SETUP:LOGGED_EVERY_NORMAL 0,1\n", NONE),
    (b"SETUP:LOGGED_EVERY_NORMAL 60,0\n", b"SETUP:LOGGED_EVERY_NORMAL?\n", b":SETUP:LOGGED_EVERY_NORMAL 60,0\n", NONE),
    (b"SETUP:LOGGED_EVERY_NORMAL 60,1\n", b"SETUP:LOGGED_EVERY_NORMAL?\n", b":SETUP:LOGGED_EVERY_NORMAL 60,0\n", ILLEGAL),
    (b"SETUP:LOGGED_EVERY_SHORT 99\n", b"SETUP:LOGGED_EVERY_SHORT?\n", b":SETUP:LOGGED_EVERY_SHORT 100\n", ILLEGAL),
    (b"SETUP:LOGGED_EVERY_SHORT 100\n", b"SETUP:LOGGED_EVERY_SHORT?\n", b":SETUP:LOGGED_EVERY_SHORT 100\n", NONE),
    (None, b"SETUP:LOGGING_PARAMETER_NORMAL? 1;LOGGING_PARAMETER_NORMAL? 4;LOGGING_PARAMETER_SHORT? 1\n",
     b":SETUP:LOGGING_PARAMETER_NORMAL LEQ,DETECTOR_1,NONE;:SETUP:LOGGING_PARAMETER_NORMAL PKMAX,DETECTOR_2,NONE;"
     b":SETUP:LOGGING_PARAMETER_SHORT LEQ\n", NONE),
    (b"SETUP:LOGGING_PARAMETER_NORMAL 5,LAV,DETECTOR_1,SLOW\n", b"SETUP:LOGGING_PARAMETER_NORMAL? 5\n",
     b":SETUP:LOGGING_PARAMETER_NORMAL LAV,DETECTOR_1,SLOW\n", NONE),
    (b"SETUP:LOGGING_PARAMETER_NORMAL 5,LAV,DETECTOR_2,SLOW\n", b"SETUP:LOGGING_PARAMETER_NORMAL? 5\n",
     b":SETUP:LOGGING_PARAMETER_NORMAL LAV,DETECTOR_1,SLOW\n", DETECTOR),
    (b"SETUP:LOGGING_PARAMETER_NORMAL 5,LAV,DETECTOR_1,IMPULSE\n", b"SETUP:LOGGING_PARAMETER_NORMAL? 5\n",
     b":SETUP:LOGGING_PARAMETER_NORMAL LAV,DETECTOR_1,SLOW\n", TIMEWGT),
    (b"SETUP:LOGGING_PARAMETER_NORMAL 6,L_LOG_NO,DETECTOR_NONE,NONE\n", b"SETUP:LOGGING_PARAMETER_NORMAL? 6\n",
     b":SETUP:LOGGING_PARAMETER_NORMAL NOPAR,DETECTOR_NONE,NONE\n", ILLEGAL),
    (b"SETUP:LOGGING_PARAMETER_NORMAL 12,LIEQ,DETECTOR_2,IMPULSE\n", b"SETUP:LOGGING_PARAMETER_NORMAL? 12\n",
     b":SETUP:LOGGING_PARAMETER_NORMAL LIEQ,DETECTOR_2,IMPULSE\n", NONE),
    (b"SETUP:LOGGING_PARAMETER_SHORT 2,AUX1\n", b"SETUP:LOGGING_PARAMETER_SHORT? 2\n",
     b":SETUP:LOGGING_PARAMETER_SHORT AUX1\n", NONE),
    (b"SETUP:PERIOD_TIME SHORT\n", b"SETUP:PERIOD_TIME?\n", b":SETUP:PERIOD_TIME SHORT\n", NONE),
    (b"SETUP:PERIOD_TIME NORMAL\n", b"SETUP:PERIOD_TIME?\n", b":SETUP:PERIOD_TIME NORMAL\n", NONE),
]


def check(what, got, want):
    if got != want:
        failures.append("%s:\n  got  %r\n  want %r" % (what, got, want))


def run(port):
    for setting, query, reply, error in TABLE:
        if setting is not None:
            port.command(setting)
        check("reply after %r" % setting, port.query(query), reply)
        check("error after %r" % setting, port.query(b"ERROR?\n"), error)
    # Available logging time: hours, minutes, seconds.
    avail = port.query(b"AVAIL_TIME?\n")
    check("AVAIL_TIME? form", avail.startswith(b":AVAIL_TIME ") and avail.count(b",") == 2, True)
    # PERIOD_TIME while measuring: refused, nothing changed, still measuring; allowed when paused.
    port.command(b"CONTINUE\n")
    check("measuring", port.query(b"STATUS?\n"), b":STATUS MEASURING\n")
    port.command(b"SETUP:PERIOD_TIME SHORT\n")
    check("period time kept while measuring", port.query(b"SETUP:PERIOD_TIME?;:STATUS?\n"),
          b":SETUP:PERIOD_TIME NORMAL;:STATUS MEASURING\n")
    check("error 102", port.query(b"ERROR?\n"), DURING)
    port.command(b"SETUP:LOGGING_PARAMETER_NORMAL 2,LEQ,DETECTOR_2,NONE\n")
    check("log parameter refused while measuring", port.query(b"ERROR?\n"), DURING)
    port.command(b"PAUSE\n")
    check("paused", port.query(b"STATUS?\n"), b":STATUS PAUSED\n")
    port.command(b"SETUP:PERIOD_TIME SHORT\n")
    check("period time allowed when paused", port.query(b"SETUP:PERIOD_TIME?;:ERROR?\n"),
          b":SETUP:PERIOD_TIME SHORT;" + NONE)
    check("program alive", port.query(b"IDENTIFY?\n"), b':IDENTIFY "KT4471"\n')


def main():
    import argparse
    ap = argparse.ArgumentParser()
    ap.add_argument("--bindir", required=True)
    ap.add_argument("--srcdir", required=True)
    a = ap.parse_args()
    inst = Instrument(a.bindir, a.srcdir)
    try:
        port = Port(inst.link)
        try:
            run(port)
        finally:
            port.close()
    finally:
        rc = inst.close()
    check("exit status", rc, 0)
    for f in failures:
        print("FAIL " + f)
    print("%d failures" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
