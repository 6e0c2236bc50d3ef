"""Save Setup and Recall Setup of KV5102, by keys and over the serial port: a setup saved as setup 3 and
recalled after other changes makes the active setup byte for byte the stored one (the setup record of
SETUP_0 equals that of SETUP_3 on the disk afterwards)."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from instrument import parse_args  # noqa: E402
from step_session import Checks, Session  # noqa: E402

SETUP, UP, DOWN, RIGHT, LEFT_SOFT, RIGHT_SOFT = 6, 7, 8, 10, 14, 15
c = Checks()
CHANGES = b"RANGE 120;SETUP:N1 12;N2 55;PEAKS_OVER 120.5;LOG_TIME 2,3,4;LOGGED_EVERY_NORMAL 1,5\n"
OTHER = b"RANGE 80;SETUP:N1 3;N2 7;PEAKS_OVER 130.0;LOG_TIME 0,0,9;LOGGED_EVERY_NORMAL 0,5\n"
QUERY = b"RANGE?;SETUP:N1?;N2?;PEAKS_OVER?;LOG_TIME?;LOGGED_EVERY_NORMAL?\n"


def applvar(data):
    """The setup record of a setup file: the identity line and the ApplVar record's framing stripped."""
    return data[20 + 25:-1]


def run(args, what, save, recall):
    with Session(args.bindir, args.srcdir) as s:
        s.command(CHANGES)
        saved_view = s.query(QUERY)
        save(s)
        s.command(OTHER)
        c.true("%s: the other settings took" % what, s.query(QUERY) != saved_view)
        recall(s)
        c.eq("%s: the recalled settings" % what, s.query(QUERY), saved_view)
        files = s.quit()
    c.eq("%s: SETUP_0 holds the recalled record" % what, applvar(files["SETUP_0.M02"]), applvar(files["SETUP_3.M02"]))
    c.true("%s: setup 3 differs from setup 1" % what, applvar(files["SETUP_3.M02"]) != applvar(files["SETUP_1.M02"]))


def by_keys(args):
    # Setup menu: Up wraps to Recall Setup (the last item), Save Setup is above it. A screen's Ok goes
    # back to the menu. Save Setup starts at setup 1, Recall Setup at the default setup before setup 1.
    run(args, "keys", lambda s: s.keys(SETUP, UP, UP, LEFT_SOFT, RIGHT, RIGHT, LEFT_SOFT, seconds=2),
        lambda s: s.keys(DOWN, LEFT_SOFT, RIGHT, RIGHT, RIGHT, LEFT_SOFT, RIGHT_SOFT, seconds=2))


def by_remote(args):
    run(args, "remote", lambda s: s.command(b"SETUP:SAVE 3\n"), lambda s: s.command(b"SETUP:RECALL 3\n"))


def main():
    args = parse_args()
    by_remote(args)
    by_keys(args)
    return c.report()


if __name__ == "__main__":
    sys.exit(main())
