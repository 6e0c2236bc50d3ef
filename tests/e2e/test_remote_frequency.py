"""The Frequency Analysis program's remote set over its COM2 pseudo-terminal: the default setup in the
three header modes, each setting with its query and ERROR? number (band limits, dwell time, bandwidth
and the band lists of 29 and 9 values, the time left), wrong inputs with their error numbers, the
settings that a running scan refuses, and CONTINUE and PAUSE when the key does not change the state."""
import argparse
import datetime
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from test_remote import Instrument, Port, check, error_reply, failures  # noqa: E402

NONE = error_reply(0, "NO ERRORS")
DURING = error_reply(102, "SETUP DURING MEASUREMENT")
ILLEGAL_KEY = error_reply(101, "ILLEGAL KEY NUMBER USED")


def bands(n, value=b"-3000.0"):
    return b",".join([value] * n)


DEFAULTS = (b"RANGE?;STATUS?;HEADER?;VERSION?;IDENTIFY?;SETUP:BANDWIDTH?;BROADBAND_WEIGHTING?;TIME_WEIGHTING?;"
            b"DWELL_TIME?;LIMITS?;NO_OF_SCANS?;TOLERANCE?;TIME?;AUTO_SAVE?;WIND_SCREEN?;RANDOM_FRONTAL?;AUX_1?;"
            b"AUX_2?;AUTO_START_1?;:PARAMETER:SCAN_NUMBER?;TIME_LEFT?;ELAPSED?\n")
# The default setup's replies in each header mode.
HEADER_MODES = [
    (b"HEADER LONG\n",
     b':RANGE 110;:STATUS PAUSED;:HEADER LONG;:VERSION "KV5101",1,0,1;:IDENTIFY "KT4471";:SETUP:BANDWIDTH OCTAVE_3;'
     b":SETUP:BROADBAND_WEIGHTING C;:SETUP:TIME_WEIGHTING FAST;:SETUP:DWELL_TIME OPTIMIZED;:SETUP:LIMITS F12K5,F20;"
     b":SETUP:NO_OF_SCANS 1;:SETUP:TOLERANCE T_0_50;:SETUP:TIME 0,1;:SETUP:AUTO_SAVE OFF;:SETUP:WIND_SCREEN OFF;"
     b':SETUP:RANDOM_FRONTAL FRONTAL;:SETUP:AUX_1 OUT;:SETUP:AUX_2 OUT;:SETUP:AUTO_START_1 1998,1,1,0,0,0,"",1;'
     b":PARAMETER:SCAN_NUMBER 0;:PARAMETER:TIME_LEFT 0,1,53;:PARAMETER:ELAPSED 0,0,0\n"),
    (b"HEADER SHORT\n",
     b':RA 110;:ST P;:H S;:V "KV5101",1,0,1;:I "KT4471";:SE:B O_3;:SE:B_W C;:SE:T_W F;:SE:D_T O;:SE:L F12K5,F20;'
     b':SE:N_O_S 1;:SE:TO T_0_50;:SE:TI 0,1;:SE:A_S OF;:SE:W_S OF;:SE:R_F F;:SE:A_1 O;:SE:A_2 O;'
     b':SE:A_S_1 1998,1,1,0,0,0,"",1;:PA:S_N 0;:PA:T_L 0,1,53;:PA:EL 0,0,0\n'),
    (b"HEADER OFF\n",
     b'110;P;OF;"KV5101",1,0,1;"KT4471";O_3;C;F;O;F12K5,F20;1;T_0_50;0,1;OF;OF;F;O;O;1998,1,1,0,0,0,"",1;0;0,1,53;'
     b"0,0,0\n"),
]

# (setting or None, query, its reply, the ERROR? reply after both)
TABLE = [
    (None, b"AVERAGE:LEQ?\n", b":AVERAGE:LEQ " + bands(29) + b"\n", NONE),
    (None, b"AVERAGE:LMAX?;LMIN?\n", b":AVERAGE:LMAX " + bands(29) + b";:AVERAGE:LMIN " + bands(29) + b"\n", NONE),
    (None, b"WORKING:LEQ?;LMAX?;LMIN?\n",
     b":WORKING:LEQ " + bands(29) + b";:WORKING:LMAX " + bands(29) + b";:WORKING:LMIN " + bands(29) + b"\n", NONE),
    # Limits in either order; in 1/1 octave only octave centres.
    (b"SETUP:LIMITS F100,F1K\n", b"SETUP:LIMITS?\n", b":SETUP:LIMITS F1K,F100\n", NONE),
    (b"SETUP:LIMITS F1K,F100\n", b"SETUP:LIMITS?\n", b":SETUP:LIMITS F1K,F100\n", NONE),
    (b"SETUP:LIMITS F20,F20\n", b"SETUP:LIMITS?\n", b":SETUP:LIMITS F20,F20\n", NONE),
    (b"SETUP:BANDWIDTH OCTAVE_1\n", b"SETUP:BANDWIDTH?;LIMITS?\n", b":SETUP:BANDWIDTH OCTAVE_1;:SETUP:LIMITS F8K,F31_5\n",
     NONE),
    (None, b"AVERAGE:LEQ?;:WORKING:LMIN?\n", b":AVERAGE:LEQ " + bands(9) + b";:WORKING:LMIN " + bands(9) + b"\n", NONE),
    # F100 is band 11, no octave centre: nothing changes and no error is recorded. F125 (band 12) is one.
    (b"SETUP:LIMITS F100,F1K\n", b"SETUP:LIMITS?\n", b":SETUP:LIMITS F8K,F31_5\n", NONE),
    (b"SETUP:LIMITS F125,F1K\n", b"SETUP:LIMITS?\n", b":SETUP:LIMITS F1K,F125\n", NONE),
    (b"SETUP:LIMITS F4K,F63\n", b"SETUP:LIMITS?\n", b":SETUP:LIMITS F4K,F63\n", NONE),
    # Each bandwidth keeps its own limits.
    (b"SETUP:BANDWIDTH OCTAVE_3\n", b"SETUP:BANDWIDTH?;LIMITS?\n", b":SETUP:BANDWIDTH OCTAVE_3;:SETUP:LIMITS F20,F20\n",
     NONE),
    (b"SETUP:BANDWIDTH OCTAVE_1\n", b"SETUP:LIMITS?\n", b":SETUP:LIMITS F4K,F63\n", NONE),
    (b"SETUP:BANDWIDTH OCTAVE_3;LIMITS F12K5,F20\n", b"SETUP:LIMITS?\n", b":SETUP:LIMITS F12K5,F20\n", NONE),
    # Dwell time: 60 minutes take no seconds, 0:00 is 0:01, numbers are truncated.
    (b"SETUP:TIME 60,30\n", b"SETUP:TIME?\n", b":SETUP:TIME 60,0\n", NONE),
    (b"SETUP:TIME 0,0\n", b"SETUP:TIME?\n", b":SETUP:TIME 0,1\n", NONE),
    (b"SETUP:TIME 2,5\n", b"SETUP:TIME?\n", b":SETUP:TIME 2,5\n", NONE),
    (b"SETUP:TIME 1.9,58.9\n", b"SETUP:TIME?\n", b":SETUP:TIME 1,58\n", NONE),
    # The time left of a whole measurement follows the dwell, the bands and the number of scans.
    (b"SETUP:DWELL_TIME FIXED;TIME 0,1\n", b"SETUP:DWELL_TIME?;:PARAMETER:TIME_LEFT?\n",
     b":SETUP:DWELL_TIME FIXED;:PARAMETER:TIME_LEFT 0,1,1\n", NONE),
    (b"SETUP:TIME 2,0\n", b"PARAMETER:TIME_LEFT?\n", b":PARAMETER:TIME_LEFT 0,58,32\n", NONE),
    (b"SETUP:NO_OF_SCANS 3\n", b"SETUP:NO_OF_SCANS?;:PARAMETER:TIME_LEFT?\n",
     b":SETUP:NO_OF_SCANS 3;:PARAMETER:TIME_LEFT 2,55,37\n", NONE),
    (b"SETUP:BANDWIDTH OCTAVE_1\n", b"SETUP:LIMITS?;:PARAMETER:TIME_LEFT?\n",
     b":SETUP:LIMITS F4K,F63;:PARAMETER:TIME_LEFT 0,42,22\n", NONE),
    (b"SETUP:TIME 60,0;NO_OF_SCANS 99;BANDWIDTH OCTAVE_3\n", b"PARAMETER:TIME_LEFT?\n",
     b":PARAMETER:TIME_LEFT 2871,53,48\n", NONE),
    (b"SETUP:DWELL_TIME OPTIMIZED;NO_OF_SCANS 1\n", b"SETUP:DWELL_TIME?;:PARAMETER:TIME_LEFT?\n",
     b":SETUP:DWELL_TIME OPTIMIZED;:PARAMETER:TIME_LEFT 0,1,53\n", NONE),
    # Range: the top of the range; 80 .. 89 are the 80 dB range.
    (b"RANGE 85\n", b"RANGE?\n", b":RANGE 80\n", NONE),
    (b"RANGE 140\n", b"RANGE?\n", b":RANGE 140\n", NONE),
    (b"RANGE 1.1E2\n", b"RANGE?\n", b":RANGE 110\n", NONE),
    # Keyword settings and their queries.
    (b"SETUP:AUTO_SAVE ON;WIND_SCREEN ON;RANDOM_FRONTAL RANDOM;AUX_2 TRIGGER_OUT\n",
     b"SETUP:AUTO_SAVE?;WIND_SCREEN?;RANDOM_FRONTAL?;AUX_1?;AUX_2?\n",
     b":SETUP:AUTO_SAVE ON;:SETUP:WIND_SCREEN ON;:SETUP:RANDOM_FRONTAL RANDOM;:SETUP:AUX_1 OUT;:SETUP:AUX_2 TRIGGER_OUT\n",
     NONE),
    (b"SETUP:AUX_2 TRIGGER_IN;BROADBAND_WEIGHTING LIN;TIME_WEIGHTING SLOW;TOLERANCE T_1\n",
     b"SETUP:AUX_2?;BROADBAND_WEIGHTING?;TIME_WEIGHTING?;TOLERANCE?\n",
     b":SETUP:AUX_2 TRIGGER_IN;:SETUP:BROADBAND_WEIGHTING LIN;:SETUP:TIME_WEIGHTING SLOW;:SETUP:TOLERANCE T_1\n", NONE),
    (b"SETUP:AUTO_SAVE OFF;WIND_SCREEN OFF;RANDOM_FRONTAL FRONTAL;AUX_2 OUT;BROADBAND_WEIGHTING A;TOLERANCE T_0_25\n",
     b"SETUP:AUTO_SAVE?;WIND_SCREEN?;RANDOM_FRONTAL?;AUX_2?;BROADBAND_WEIGHTING?;TOLERANCE?\n",
     b":SETUP:AUTO_SAVE OFF;:SETUP:WIND_SCREEN OFF;:SETUP:RANDOM_FRONTAL FRONTAL;:SETUP:AUX_2 OUT;"
     b":SETUP:BROADBAND_WEIGHTING A;:SETUP:TOLERANCE T_0_25\n", NONE),
    # Stored setups: save the changed one, recall the default, recall the saved one.
    (b"SETUP:SAVE 2;RECALL 0\n", b"SETUP:BROADBAND_WEIGHTING?;TIME_WEIGHTING?\n",
     b":SETUP:BROADBAND_WEIGHTING C;:SETUP:TIME_WEIGHTING FAST\n", NONE),
    (b"SETUP:RECALL 2\n", b"SETUP:BROADBAND_WEIGHTING?;TIME_WEIGHTING?;:RANGE?\n",
     b":SETUP:BROADBAND_WEIGHTING A;:SETUP:TIME_WEIGHTING SLOW;:RANGE 110\n", NONE),
    # Auto start under this program's codes and keywords (the times within the next month: auto_start()).
    (b"SETUP:AUTO_START_3:TIME 1990,2,30,0,0,0\n", b"SETUP:AUTO_START_3?\n",
     b':SETUP:AUTO_START_3 1998,1,1,0,0,0,"",1\n', error_reply(105, "DATE OUT OF RANGE")),
    # RESET of a stopped scan starts nothing and records nothing.
    (b"RESET\n", b"STATUS?\n", b":STATUS PAUSED\n", NONE),
    # Files: the live results kept under the next number, then deleted.
    (None, b"FILE:SAVE?\n", b":FILE:SAVE FILE_OK\n", NONE),
    (None, b"FILE:SAVE?\n", b":FILE:SAVE FILE_OK\n", NONE),
    (None, b'FILE:DIRECTORY? "0*.M01"\n', None, NONE),   # two files, checked below
    (None, b'FILE:DELETE? "0*.M01"\n', b":FILE:DELETE FILE_OK\n", NONE),
    (None, b'FILE:DIRECTORY? "0*.M01"\n', b":FILE:DIRECTORY 0\n", NONE),
]

LONG_STRING = b'"' + b"A" * 62 + b'"'
WRONG = [
    (b"REST\n", 1, "HEADER NOT FOUND", "REST^END"),
    (b"SETUP:AUX_1 OUT\n", 1, "HEADER NOT FOUND", "SETUP:AUX_1"),
    (b"SETUP:LIMITS F100\n", 3, "PARAMETER ERROR", "SETUP:LIMITS F100^END"),
    (b"SETUP:LIMITS F100,F1K,F2K\n", 2, "ILLEGAL DATA TYPE", "SETUP:LIMITS F100,F1K,F2K^END"),
    (b"SETUP:LIMITS F100,F1K3\n", 4, "CHAR DATA NOT FOUND", "SETUP:LIMITS F100,F1K3^END"),
    (b"SETUP:BANDWIDTH BROAD\n", 4, "CHAR DATA NOT FOUND", "SETUP:BANDWIDTH BROAD^END"),
    (b"SETUP:AUX_2 IN\n", 4, "CHAR DATA NOT FOUND", "SETUP:AUX_2 IN^END"),
    (b"SETUP:TIME 61,0\n", 7, "NR OUT OF RANGE", "SETUP:TIME 61,0^END"),
    (b"SETUP:NO_OF_SCANS 0\n", 7, "NR OUT OF RANGE", "SETUP:NO_OF_SCANS 0^END"),
    (b"SETUP:RECALL 5\n", 7, "NR OUT OF RANGE", "SETUP:RECALL 5^END"),
    (b"RANGE 141\n", 7, "NR OUT OF RANGE", "RANGE 141^END"),
    (b'FILE:DELETE? "' + b"A" * 61 + b'"\n', 9, "STRING TOO LONG", "FILE:DELETE? <String>^END"),
    # 62 characters: beyond this program's 61-byte tokens.
    (b"FILE:DELETE? " + LONG_STRING + b"\n", 12, "OUT OF MEMORY", "^Out Of Memory"),
    (b"KEY 17\n", 101, "ILLEGAL KEY NUMBER USED", ""),
    (b"SETUP:AUTO_START_1:TIME 2031,2,29,0,0,0\n", 105, "DATE OUT OF RANGE", ""),
]

# Settings refused while the scan runs, each with the query that shows it unchanged.
REFUSED = [
    (b"RANGE 100\n", b"RANGE?\n", b":RANGE 110\n"),
    (b"SETUP:AUTO_SAVE ON\n", b"SETUP:AUTO_SAVE?\n", b":SETUP:AUTO_SAVE OFF\n"),
    (b"SETUP:AUX_2 TRIGGER_IN\n", b"SETUP:AUX_2?\n", b":SETUP:AUX_2 OUT\n"),
    (b"SETUP:BANDWIDTH OCTAVE_1\n", b"SETUP:BANDWIDTH?\n", b":SETUP:BANDWIDTH OCTAVE_3\n"),
    (b"SETUP:BROADBAND_WEIGHTING LIN\n", b"SETUP:BROADBAND_WEIGHTING?\n", b":SETUP:BROADBAND_WEIGHTING C\n"),
    (b"SETUP:DWELL_TIME OPTIMIZED\n", b"SETUP:DWELL_TIME?\n", b":SETUP:DWELL_TIME FIXED\n"),
    (b"SETUP:LIMITS F100,F1K\n", b"SETUP:LIMITS?\n", b":SETUP:LIMITS F12K5,F20\n"),
    (b"SETUP:NO_OF_SCANS 5\n", b"SETUP:NO_OF_SCANS?\n", b":SETUP:NO_OF_SCANS 10\n"),
    (b"SETUP:RANDOM_FRONTAL RANDOM\n", b"SETUP:RANDOM_FRONTAL?\n", b":SETUP:RANDOM_FRONTAL FRONTAL\n"),
    (b"SETUP:RECALL 0\n", b"SETUP:DWELL_TIME?\n", b":SETUP:DWELL_TIME FIXED\n"),
    (b"SETUP:TIME_WEIGHTING SLOW\n", b"SETUP:TIME_WEIGHTING?\n", b":SETUP:TIME_WEIGHTING FAST\n"),
    (b"SETUP:TIME 0,5\n", b"SETUP:TIME?\n", b":SETUP:TIME 5,0\n"),
    (b"SETUP:TOLERANCE T_1\n", b"SETUP:TOLERANCE?\n", b":SETUP:TOLERANCE T_0_50\n"),
    (b"SETUP:WIND_SCREEN ON\n", b"SETUP:WIND_SCREEN?\n", b":SETUP:WIND_SCREEN OFF\n"),
]


def status(port):
    return port.query(b"STATUS?\n")


def wait_paused(port, seconds=60):
    deadline = time.time() + seconds
    while status(port) != b":STATUS PAUSED\n":
        if time.time() > deadline:
            return False
        time.sleep(0.2)
    return True


def auto_start(port):
    """An own entry with a start one day ahead of the instrument's clock, then given up again."""
    got = port.query(b"HEADER OFF;SYSTEM:TIME?;:HEADER LONG\n").strip().decode()
    start = datetime.datetime(*[int(v) for v in got.split(",")]) + datetime.timedelta(days=1)
    when = ("%d,%d,%d,%d,%d,%d" % (start.year, start.month, start.day, start.hour, start.minute, start.second)).encode()
    for setting in [b"SETUP:AUTO_START_2:APPLICATION CURRENT_KV\n", b"SETUP:AUTO_START_2:SETUP_NO 3\n",
                    b"SETUP:AUTO_START_2:TIME " + when + b"\n"]:
        port.command(setting)
        check("error after %r" % setting, port.query(b"ERROR?\n"), NONE)
    check("own entry", port.query(b"SETUP:AUTO_START_2?\n"), b":SETUP:AUTO_START_2 " + when + b',"KV5101",3\n')
    port.command(b"SETUP:AUTO_START_2:APPLICATION NONE\n")
    check("entry given up", port.query(b"SETUP:AUTO_START_2?;:ERROR?\n"), b":SETUP:AUTO_START_2 " + when + b',"",3;' + NONE)


def run(port):
    for mode, reply in HEADER_MODES:
        port.command(mode)
        check("defaults after %r" % mode, port.query(DEFAULTS), reply)
    port.command(b"HEADER LONG\n")
    check("no error after the defaults", port.query(b"ERROR?\n"), NONE)

    for setting, query, reply, error in TABLE:
        if setting is not None:
            port.command(setting)
        got = port.query(query)
        if reply is None:
            check("two data files after FILE:SAVE?", (got.startswith(b':FILE:DIRECTORY 2,"001.M01",'),
                                                       b'"002.M01"' in got), (True, True))
        else:
            check("reply after %r" % setting, got, reply)
        check("error after %r / %r" % (setting, query), port.query(b"ERROR?\n"), error)

    auto_start(port)
    for message, number, text, context in WRONG:
        port.command(message)
        check("error of %r" % message[:40], port.query(b"ERROR?\n"), error_reply(number, text, context))

    # A measurement the fast clock runs through in a few seconds: 10 scans, a fixed dwell of 5 minutes.
    port.command(b"SETUP:RECALL 0\n")
    port.command(b"SETUP:DWELL_TIME FIXED\n")
    port.command(b"SETUP:TIME 5,0\n")
    port.command(b"SETUP:NO_OF_SCANS 10\n")
    check("scans set", port.query(b"SETUP:DWELL_TIME?;TIME?;NO_OF_SCANS?;:ERROR?\n"),
          b":SETUP:DWELL_TIME FIXED;:SETUP:TIME 5,0;:SETUP:NO_OF_SCANS 10;" + NONE)

    port.command(b"CONTINUE\n")
    check("CONTINUE starts the scan", status(port), b":STATUS MEASURING\n")
    check("no error after CONTINUE", port.query(b"ERROR?\n"), NONE)
    for setting, query, reply in REFUSED:
        port.command(setting)
        check("refused %r" % setting, port.query(query), reply)
        check("error 102 of %r" % setting, port.query(b"ERROR?\n"), DURING)
    port.command(b"RESET\n")
    check("RESET while measuring", port.query(b"STATUS?;:ERROR?\n"), b":STATUS MEASURING;" + NONE)
    check("the scan ends by itself", wait_paused(port), True)
    # A complete unsaved scan: the key opens a warning that only a person answers.
    port.command(b"CONTINUE\n")
    check("CONTINUE of a complete scan", port.query(b"STATUS?;:ERROR?\n"), b":STATUS PAUSED;" + ILLEGAL_KEY)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--bindir", required=True)
    ap.add_argument("--srcdir", required=True)
    a = ap.parse_args()
    inst = Instrument(a.bindir, a.srcdir, program="KV5101")
    try:
        port = Port(inst.link)
        try:
            run(port)
            check("program alive", port.query(b"IDENTIFY?\n"), b':IDENTIFY "KT4471"\n')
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
