"""The Logging program's data file on the step clock with constant test data: three 30 s periods and part
of a fourth give the header and four 9-byte records with the LogSetup of the four default parameters; a
Short-mode file read by a reader of its own (block sums after every tenth record, the mLog length); a
10 s pre-set measurement ends by itself and takes the next free number, FILE:SAVE? keeps a paused one
under the number after the highest, and with no number free 000 stays and the warnings still guard an
unsaved continuous measurement."""
import os
import shutil
import struct
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from instrument import parse_args  # noqa: E402
from step_session import Checks, Session  # noqa: E402
import ramdisk_image  # noqa: E402

PAUSE_CONT = 12
HEADER_SIZE = 423
TAGS = ["SerialNo", "cInitial", "cSetup", "mSetup", "LogSetup", "mOverAll", "mLog"]
# LEQ detector 1, LMAX detector 1 Fast, LMIN detector 1 Fast, PKMAX: two bytes each.
DEFAULT_LOG_SETUP = bytes([4, 17, 2, 2, 2, 9, 2, 35, 2]) + bytes(16)
FILE_OK = b":FILE:SAVE FILE_OK\n"
c = Checks()


def parse_data_file(data):
    """(records {tag: data}, the mLog data without its closing line feed) of a data file."""
    if data[:20] != b"KT4471,KV5102,1,0,2\n":
        raise ValueError("identity %r" % data[:20])
    at, records, order = 20, {}, []
    while at < len(data):
        head = data[at:at + 25]
        tag = head[:12].decode("latin-1").rstrip(" ")
        if head[12:13] != b" " or head[15:16] != b" " or head[24:25] != b"\n":
            raise ValueError("record framing at %d: %r" % (at, head))
        length = int(head[16:24].decode("ascii"))
        order.append(tag)
        at += 25
        if tag == "mLog":
            body = data[at:]
            if not body.endswith(b"\n") or len(body) - 1 != length:
                raise ValueError("mLog of %d bytes with length field %d" % (len(body), length))
            records[tag] = body[:-1]
            break
        records[tag] = data[at:at + length]
        if data[at + length:at + length + 1] != b"\n":
            raise ValueError("no line feed after %s" % tag)
        at += length + 1
    if order != TAGS:
        raise ValueError("records %r" % order)
    return records


def log_records(records):
    """The log records of the mLog data, each block of ten checked against the sum that follows it."""
    setup = records["LogSetup"]
    size = 1 + sum(setup[2 + 2 * i] for i in range(setup[0]))
    data, at, out = records["mLog"], 0, []
    while at < len(data):
        block = data[at:at + 10 * size]
        if len(block) < 10 * size:
            if len(block) % size:
                raise ValueError("a partial record at the end: %d bytes" % len(block))
            out += [block[i:i + size] for i in range(0, len(block), size)]
            break
        at += 10 * size
        if len(data) < at + 2:
            raise ValueError("no block sum after record %d" % (len(out) + 10))
        (stored,) = struct.unpack_from("<H", data, at)
        if stored != sum(block) % 65536:
            raise ValueError("block sum %d, bytes add up to %d" % (stored, sum(block) % 65536))
        at += 2
        out += [block[i:i + size] for i in range(0, len(block), size)]
    return out


def data_files(session, pattern=b"*.M02"):
    """The numbered data files that FILE:DIRECTORY? lists."""
    reply = session.query(b'FILE:DIRECTORY? "' + pattern + b'"\n').decode("latin-1")
    names = [f.strip('"') for f in reply.rstrip("\n").split(",")[1::3]]
    return sorted(n for n in names if n[:3].isdigit())


def fresh_disk(args, tmp):
    """A Windows directory whose disk holds what a first start writes."""
    with Session(args.bindir, args.srcdir) as s:
        s.quit()
        shutil.copytree(s.windir, os.path.join(tmp, "template"), symlinks=True)
    return os.path.join(tmp, "template")


def with_files(tmp, template, name, numbers):
    win = os.path.join(tmp, name)
    shutil.copytree(template, win, symlinks=True, ignore=shutil.ignore_patterns("COM*"))
    ramdisk_image.add_empty_files(os.path.join(win, "datadisk.bin"), ["%03d.M02" % n for n in numbers])
    return win


def normal_and_short(args):
    with Session(args.bindir, args.srcdir) as s:
        s.keys(PAUSE_CONT, seconds=100)   # three 30 s periods and 10 s of a fourth
        s.keys(PAUSE_CONT)
        c.eq("FILE:SAVE? of the paused measurement", s.query(b"FILE:SAVE?\n"), FILE_OK)
        c.eq("kept as 001", data_files(s), ["001.M02"])
        s.command(b"SETUP:PERIOD_TIME SHORT\n")
        s.keys(PAUSE_CONT, seconds=5.05)
        s.keys(PAUSE_CONT)
        files = s.quit()
    normal = files["001.M02"]
    c.eq("normal file size", len(normal), HEADER_SIZE + 4 * 9)
    try:
        records = parse_data_file(normal)
        c.eq("LogSetup of the default parameters", records["LogSetup"], DEFAULT_LOG_SETUP)
        c.eq("four 9-byte records", [len(r) for r in log_records(records)], [9] * 4)
    except ValueError as e:
        c.true("normal file: %s" % e, False)
    short = files["000.M02"]
    try:
        records = parse_data_file(short)
        c.eq("Short-mode LogSetup: detector-2 LEQ", records["LogSetup"][:3], bytes([1, 21, 2]))
        recs = log_records(records)
        c.true("Short mode: about 50 records in 5 s, got %d" % len(recs), 45 <= len(recs) <= 52)
        c.true("Short mode: at least four whole blocks", len(recs) >= 40)
        c.eq("Short-mode header size", len(short) - len(records["mLog"]), HEADER_SIZE)
    except ValueError as e:
        c.true("short file: %s" % e, False)


def preset_renames(args, template, tmp):
    with Session(args.bindir, args.srcdir, windir=with_files(tmp, template, "two", [1, 2])) as s:
        s.command(b"SETUP:LOG_MEAS_TIME PRESET;LOG_TIME 0,0,10\n")
        s.keys(PAUSE_CONT, seconds=14)
        c.eq("the pre-set measurement ended by itself", s.query(b"STATUS?\n"), b":STATUS PAUSED\n")
        c.eq("with 001 and 002 it becomes 003", data_files(s), ["001.M02", "002.M02", "003.M02"])
        s.keys(PAUSE_CONT, seconds=2)
        c.true("a kept measurement gives no warning", "reset warning" not in s.debug_text())
        s.keys(PAUSE_CONT)
        s.quit()


def save_after_highest(args, template, tmp):
    with Session(args.bindir, args.srcdir, windir=with_files(tmp, template, "gap", [1, 2, 5])) as s:
        s.keys(PAUSE_CONT, seconds=5)
        s.keys(PAUSE_CONT)
        c.eq("FILE:SAVE? with 001, 002 and 005", s.query(b"FILE:SAVE?\n"), FILE_OK)
        c.eq("000 becomes 006", data_files(s), ["001.M02", "002.M02", "005.M02", "006.M02"])
        s.quit()


def no_number_free(args, template, tmp):
    with Session(args.bindir, args.srcdir, windir=with_files(tmp, template, "full", range(1, 512))) as s:
        s.command(b"SETUP:LOG_MEAS_TIME PRESET;LOG_TIME 0,0,10\n")
        s.keys(PAUSE_CONT, seconds=14)
        c.eq("ended by itself with no number free", s.query(b"STATUS?\n"), b":STATUS PAUSED\n")
        c.eq("000 stays", data_files(s, b"000.M02"), ["000.M02"])
        c.eq("and 511 stays 511", data_files(s, b"511.M02"), ["511.M02"])
        # A continuous minute that cannot be kept: the warnings still guard it.
        s.command(b"SETUP:LOG_MEAS_TIME CONTINUOUS\n")
        s.keys(PAUSE_CONT, seconds=65)
        s.keys(PAUSE_CONT)
        c.eq("FILE:SAVE? with no number free", s.query(b"FILE:SAVE?\n"), b":FILE:SAVE FILE_FAIL\n")
        c.eq("000 still there", data_files(s, b"000.M02"), ["000.M02"])
        c.true("no warning before", "reset warning" not in s.debug_text())
        s.keys(PAUSE_CONT, seconds=2)
        c.true("Pause/Continue still warns for the unsaved 000", "reset warning" in s.debug_text())
        s.quit()


def main():
    args = parse_args()
    normal_and_short(args)
    with tempfile.TemporaryDirectory(prefix="t4471-numbers-") as tmp:
        template = fresh_disk(args, tmp)
        preset_renames(args, template, tmp)
        save_after_highest(args, template, tmp)
        no_number_free(args, template, tmp)
    return c.report()


if __name__ == "__main__":
    sys.exit(main())
