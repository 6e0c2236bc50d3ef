"""Remote control of KV5103 headless on the step clock over its COM2 pseudo-terminal: identity and version,
a message of the default queries, each setting with its query, wrong inputs with their ERROR? numbers
(nothing changed), the factory-test commands (fine offset, microphone number on a second start, ZT? in
the three header modes, the engine suspended while RESET and IDENTIFY? are answered, detector 2 after
the decay selection), the commands not carried out, and a timed measurement started remotely."""
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from instrument import parse_args  # noqa: E402
from step_session import Checks, Session  # noqa: E402
from test_remote import error_reply  # noqa: E402

c = Checks()
NONE = error_reply(0, "NO ERRORS")
FNI = b":STATUS FUNCTION_NOT_IMPLEMENTED"

DEFAULTS = (
    b"BANDWIDTH?;FREQUENCY_WEIGHTING_1?;FREQUENCY_WEIGHTING_2?;RANGE?;HEADER?;STATUS?;"
    b":SETUP:AUX_1?;AUX_1_FW?;AUX_2?;CRITERION_LEVEL?;EXCHANGE_RATE?;EXPOSURE_TIME?;NO_OF_MEASUREMENT?;"
    b"N1?;N4?;N7?;PEAKS_OVER?;PRESET_TIME?;RANDOM_FRONTAL?;SEQUENCE?;STATISTICS_TIMEWEIGHTING?;"
    b"THRESHOLD_LEVEL?;WIND_SCREEN?\n",
    b":BANDWIDTH BROAD;:FREQUENCY_WEIGHTING_1 A;:FREQUENCY_WEIGHTING_2 PEAK_C;:RANGE 110;:HEADER LONG;"
    b":STATUS PAUSED;:SETUP:AUX_1 OUT;:SETUP:AUX_1_FW LINEAR_FREQUENCY_WEIGHTING;:SETUP:AUX_2 OUT;"
    b":SETUP:CRITERION_LEVEL 100.0;:SETUP:EXCHANGE_RATE 4;:SETUP:EXPOSURE_TIME 7,30;"
    b":SETUP:NO_OF_MEASUREMENT 1;:SETUP:N1 1;:SETUP:N4 50;:SETUP:N7 99;:SETUP:PEAKS_OVER 140.0;"
    b":SETUP:PRESET_TIME 0,0,30;:SETUP:RANDOM_FRONTAL FRONTAL;:SETUP:SEQUENCE OFF;"
    b":SETUP:STATISTICS_TIMEWEIGHTING FAST;:SETUP:THRESHOLD_LEVEL 0.0;:SETUP:WIND_SCREEN OFF\n")

# (setting, query, its reply): the settings take effect and read back in the units of their queries.
SETTINGS = [
    (b"BANDWIDTH OCTAVE_1", b"BANDWIDTH?", b":BANDWIDTH OCTAVE_1"),
    (b"BANDWIDTH BROAD", b"BANDWIDTH?", b":BANDWIDTH BROAD"),
    (b"FREQUENCY_WEIGHTING_1 C", b"F_W_1?", b":FREQUENCY_WEIGHTING_1 C"),
    (b"F_W_2 RMS_A", b"FREQUENCY_WEIGHTING_2?", b":FREQUENCY_WEIGHTING_2 RMS_A"),
    (b"F_W_2 PEAK_L", b"FREQUENCY_WEIGHTING_2?", b":FREQUENCY_WEIGHTING_2 PEAK_L"),
    (b"FREQUENCY_WEIGHTING_1 A", b"F_W_1?", b":FREQUENCY_WEIGHTING_1 A"),
    (b"RANGE 124", b"RANGE?", b":RANGE 120"),
    (b"SETUP:AUX_1 IN", b"SETUP:AUX_1?", b":SETUP:AUX_1 IN"),
    (b"SE:A_1_FW DETECTOR_1_FREQUENCY_WEIGHTING", b"SE:A_1_FW?", b":SETUP:AUX_1_FW DETECTOR_1_FREQUENCY_WEIGHTING"),
    (b"SETUP:AUX_2 TRIGGER_OUT", b"SETUP:AUX_2?", b":SETUP:AUX_2 TRIGGER_OUT"),
    (b"SETUP:CRITERION_LEVEL 85.57", b"SETUP:CRITERION_LEVEL?", b":SETUP:CRITERION_LEVEL 85.5"),
    (b"SETUP:EXCHANGE_RATE 5", b"SETUP:EXCHANGE_RATE?", b":SETUP:EXCHANGE_RATE 5"),
    (b"SETUP:EXPOSURE_TIME 8,0", b"SETUP:EXPOSURE_TIME?", b":SETUP:EXPOSURE_TIME 8,0"),
    (b"SETUP:EXPOSURE_TIME 0,1", b"SETUP:EXPOSURE_TIME?", b":SETUP:EXPOSURE_TIME 0,1"),
    (b"SETUP:NO_OF_MEASUREMENT 2", b"SETUP:NO_OF_MEASUREMENT?", b":SETUP:NO_OF_MEASUREMENT 2"),
    (b"SETUP:N3 12.9", b"SETUP:N3?", b":SETUP:N3 12"),
    (b"SETUP:PEAKS_OVER 120.55", b"SETUP:PEAKS_OVER?", b":SETUP:PEAKS_OVER 120.5"),
    (b"SETUP:PRESET_TIME 0,0,30", b"SETUP:PRESET_TIME?", b":SETUP:PRESET_TIME 0,0,30"),
    (b"SETUP:PRESET_TIME 99,59,59", b"SETUP:PRESET_TIME?", b":SETUP:PRESET_TIME 99,59,59"),
    (b"SETUP:RANDOM_FRONTAL RANDOM", b"SETUP:RANDOM_FRONTAL?", b":SETUP:RANDOM_FRONTAL RANDOM"),
    (b"SETUP:SEQUENCE ON", b"SETUP:SEQUENCE?", b":SETUP:SEQUENCE ON"),
    (b"SETUP:STATISTICS_TIMEWEIGHTING IMPULSE", b"SE:ST_T?", b":SETUP:STATISTICS_TIMEWEIGHTING IMPULSE"),
    (b"SETUP:THRESHOLD_LEVEL 40.05", b"SETUP:THRESHOLD_LEVEL?", b":SETUP:THRESHOLD_LEVEL 40.0"),
    (b"SETUP:WIND_SCREEN ON", b"SETUP:WIND_SCREEN?", b":SETUP:WIND_SCREEN ON"),
    (b"TESTMODE:KFACTOR -1.25", b"TESTMODE:KFACTOR?", b":TESTMODE:KFACTOR -1.200000"),
    (b"TESTMODE:KFACTOR 0.19", b"TESTMODE:KFACTOR?", b":TESTMODE:KFACTOR 0.100000"),
]

# (message, ERROR? number and text, context, query and its reply afterwards: nothing changed)
WRONG = [
    (b"FREQUENCY_WEIGHTING_1 F1K", 104, "RMS FRQ. WGT. CONFLICT", "", b"F_W_1?", b":FREQUENCY_WEIGHTING_1 A"),
    (b"SETUP:PRESET_TIME 0,0,29", 108, "ILLEGAL VALUE", "", b"SETUP:PRESET_TIME?", b":SETUP:PRESET_TIME 99,59,59"),
    (b"SETUP:PRESET_TIME 0,0,0", 108, "ILLEGAL VALUE", "", b"SETUP:PRESET_TIME?", b":SETUP:PRESET_TIME 99,59,59"),
    (b"SETUP:EXPOSURE_TIME 0,0", 108, "ILLEGAL VALUE", "", b"SETUP:EXPOSURE_TIME?", b":SETUP:EXPOSURE_TIME 0,1"),
    (b"RANGE 150", 7, "NR OUT OF RANGE", "RANGE 150^END", b"RANGE?", b":RANGE 120"),
    (b"SETUP:N1 100", 7, "NR OUT OF RANGE", "SETUP:N1 100^END", b"SETUP:N1?", b":SETUP:N1 1"),
    (b"KEY 17", 101, "ILLEGAL KEY NUMBER USED", "", b"STATUS?", b":STATUS PAUSED"),
    (b"TIME_WGT FAST", 1, "HEADER NOT FOUND", "TIME_WGT", b"STATUS?", b":STATUS PAUSED"),
    (b"TESTMODE:TESTMODE ON", 1, "HEADER NOT FOUND", "TESTMODE:TESTMODE", b"STATUS?", b":STATUS PAUSED"),
]


def first_start(s):
    c.eq("IDENTIFY?", s.query(b"IDENTIFY?\n"), b':IDENTIFY "KT4471"\n')
    c.eq("VERSION?", s.query(b"VERSION?\n"), b':VERSION "KV5103",1,0,2\n')
    c.eq("default queries", s.query(DEFAULTS[0]), DEFAULTS[1])
    for setting, query, reply in SETTINGS:
        s.command(setting + b"\n")
        c.eq("%r then %r" % (setting, query), s.query(query + b";:ERROR?\n"), reply + b";" + NONE)
    for message, number, text, context, query, reply in WRONG:
        s.command(message + b"\n")
        c.eq("error of %r" % message, s.query(b"ERROR?\n"), error_reply(number, text, context))
        c.eq("nothing changed by %r" % message, s.query(query + b"\n"), reply + b"\n")
    # The microphone number of a first start: no initial calibration stored yet.
    c.eq("MICNO? first start", s.query(b"TESTMODE:MICNO?\n"), b':TESTMODE:MICNO "0"\n')
    c.eq("readings", s.query(b"TESTMODE:BAT?;REF?;PREAMP?;OVERLOAD?\n"),
         b":TESTMODE:BAT 6000.000000;:TESTMODE:REF 2500.000000;:TESTMODE:PREAMP -60.000000;:TESTMODE:OVERLOAD 0\n")
    # Three codes answer as a code beyond the set, and a message with a query carries their answers.
    c.eq("not carried out", s.query(b'TESTMODE:INIT_CAL;MICNO "1234";START_DECAY;:IDENTIFY?\n'),
         FNI + b";" + FNI + b";" + FNI + b';:IDENTIFY "KT4471"\n')
    c.eq("MICNO not set", s.query(b"TESTMODE:MICNO?\n"), b':TESTMODE:MICNO "0"\n')
    # ZT? answers its header alone; without headers an empty line.
    for mode, reply in [(b"LONG", b":TESTMODE:ZT\n"), (b"SHORT", b":TESTMODE:ZT\n"), (b"OFF", b"\n")]:
        c.eq("ZT? in header mode " + mode.decode(), s.query(b"HEADER " + mode + b";:TESTMODE:ZT?\n"), reply)
    c.eq("short headers of other replies", s.query(b"HEADER SHORT;:SETUP:AUX_1_FW?;:TESTMODE:DECAY_RUNNING?\n"),
         b":SE:A_1_FW D_1_F_W;:TESTMODE:D_RU 0\n")
    s.command(b"HEADER LONG\n")
    # The engine suspended: RESET and IDENTIFY? are answered, the decay state reads as set.
    c.eq("suspend", s.query(b"TESTMODE:SET_DECAY;DECAY_RUNNING?;DECAY;DECAY_RUNNING?;DECAY?\n"),
         b":TESTMODE:DECAY_RUNNING 2;:TESTMODE:DECAY_RUNNING 1;:TESTMODE:DECAY 0,0\n")
    c.eq("RESET and IDENTIFY? while suspended", s.query(b"RESET;IDENTIFY?;STATUS?\n"),
         b':IDENTIFY "KT4471";:STATUS PAUSED\n')
    s.run(2)
    c.eq("still suspended", s.query(b"TESTMODE:DECAY_RUNNING?;:ERROR?\n"), b":TESTMODE:DECAY_RUNNING 1;" + NONE)
    c.eq("resume", s.query(b"TESTMODE:RESET_DECAY;DECAY_RUNNING?\n"), b":TESTMODE:DECAY_RUNNING 0\n")
    # Detector 2 after the decay selection of an RMS detector answers its RMS keyword.
    s.command(b"F_W_2 RMS_C\n")
    c.eq("FW2 after TYPE_DECAY_Q", s.query(b"TESTMODE:TYPE_DECAY_Q;:FREQUENCY_WEIGHTING_2?\n"),
         b":FREQUENCY_WEIGHTING_2 RMS_C\n")
    s.command(b"TESTMODE:TYPE_DECAY_1\n")
    s.command(b"F_W_2 PEAK_C;:SETUP:SEQUENCE OFF\n")


def measurement(s):
    """A timed measurement of 30 s started remotely, refused settings while it runs, its stored file."""
    s.command(b"SETUP:PRESET_TIME 0,0,30;SEQUENCE ON;NO_OF_MEASUREMENT 1\n")
    c.eq("started remotely", s.query(b"CONTINUE;:STATUS?\n"), b":STATUS MEASURING\n")
    for message in [b"RANGE 100", b"FREQUENCY_WEIGHTING_1 C", b"SETUP:N1 20", b"SETUP:SEQUENCE OFF"]:
        s.command(message + b"\n")
        c.eq("refused while running: %r" % message, s.query(b"ERROR?\n"),
             error_reply(102, "SETUP DURING MEASUREMENT"))
    c.eq("settings kept", s.query(b"RANGE?;:SETUP:SEQUENCE?\n"), b":RANGE 120;:SETUP:SEQUENCE ON\n")
    s.run(32)
    c.eq("ended by itself", s.query(b"STATUS?;PARAMETER:ELAPSED?\n"), b":STATUS PAUSED;:PARAMETER:ELAPSED 0,0,30\n")
    values = s.query(b"PARAMETER:LEPD?;ED?;EAD?;DOSE?;LCEQ_LAEQ?\n").decode().strip().split(";")
    c.eq("five results", len(values), 5)
    c.true("a data file stored: %r" % s.query(b'FILE:DIRECTORY? "*.M03"\n'),
           b"001.M03" in s.query(b'FILE:DIRECTORY? "*.M03"\n'))


def main():
    a = parse_args()
    tmp = tempfile.TemporaryDirectory(prefix="t4471-enhanced-")
    windir = os.path.join(tmp.name, "win")
    os.makedirs(windir)
    with Session(a.bindir, a.srcdir, windir=windir, program="KV5103") as s:
        first_start(s)
        measurement(s)
        s.quit()
    # The start-up has stored the initial calibration: its marker is all bits set.
    with Session(a.bindir, a.srcdir, windir=windir, program="KV5103") as s:
        c.eq("MICNO? second start", s.query(b"TESTMODE:MICNO?\n"), b':TESTMODE:MICNO "-1"\n')
        s.quit()
    tmp.cleanup()
    return c.report()


if __name__ == "__main__":
    sys.exit(main())
