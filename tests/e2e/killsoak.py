#!/usr/bin/python3
"""The kill test and the soak of KV5102 logging to file.

  killsoak.py kill --bindir BUILD --srcdir SRC [--kills N] [--seed S]
      N times: start the program on one Windows directory, start a measurement (logging to file), let
      instrument time run and kill the program with SIGKILL at a random moment. After each kill the
      disk checker finds nothing but lost sectors, and after the next start (mount) none at all; every
      file that was closed before the kill is still there with the same bytes and dates (so nothing
      was formatted). Now and then a whole measurement is saved under a new number first, and now and
      then the kill comes while it is being saved.

  killsoak.py soak --bindir BUILD --srcdir SRC [--hours H]
      Logs to file for H instrument hours (step clock) with a remote query every instrument second and
      records the resident memory every instrument hour; it must be flat after the first hour.
"""
import argparse
import os
import random
import signal
import struct
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from instrument import Instrument  # noqa: E402

SECTOR = 256
ROOT = 65 * SECTOR
ENTRIES = 2048


def image_files(path):
    """Every file of a datadisk.bin: name -> (bytes, time, date). Chains are followed up to the size."""
    with open(path, "rb") as f:
        img = f.read()
    files = {}
    for i in range(ENTRIES):
        e = img[ROOT + 32 * i: ROOT + 32 * i + 32]
        if e[0] in (0, 0xE5):
            continue
        name = e[0:8].decode("latin-1").rstrip() + "." + e[8:11].decode("latin-1").rstrip()
        tm, dt, first, size = struct.unpack("<HHHI", e[22:32])
        data = bytearray()
        n = first
        while len(data) < size and 321 <= n < 8192:
            data += img[n * SECTOR:(n + 1) * SECTOR]
            n = struct.unpack("<H", img[SECTOR + 2 * n: SECTOR + 2 * n + 2])[0]
        files[name] = (bytes(data[:size]), tm, dt)
    return files


def diskcheck(bindir, image):
    r = subprocess.run([os.path.join(bindir, "tools", "diskcheck"), image], capture_output=True, text=True,
                       timeout=60)
    return r.returncode, r.stdout.strip().splitlines()[-1] if r.stdout.strip() else r.stderr


def fail(text):
    print("FAIL: " + text)
    sys.exit(1)


def com2_port(ins):
    """A raw client on the program's COM2 pseudo-terminal."""
    import serial
    link = os.path.join(ins.windir, "COM2")
    deadline = time.time() + 20
    while not os.path.islink(link):
        if time.time() > deadline:
            fail("no COM2 link")
        time.sleep(0.01)
    return serial.Serial(os.path.realpath(link), 38400, timeout=10)


def kill_test(args):
    rng = random.Random(args.seed)
    testdata = os.path.join(os.path.abspath(args.srcdir), "source", "testdata")
    with tempfile.TemporaryDirectory(prefix="t4471-kill-") as tmp:
        windir = os.path.join(tmp, "win")
        image = os.path.join(windir, "datadisk.bin")
        closed = {}
        lost_total = 0
        started = time.time()
        for k in range(args.kills):
            start_time = "2026-%02d-%02dT10:00:00" % (1 + k // 28 % 12, 1 + k % 28)
            with Instrument(args.bindir, "KV5102", clock="fast", windir=windir, start_time=start_time,
                            extra=["--testdata", testdata]) as ins:
                # The start-up task mounts (or formats) the disk and loads the settings before the
                # measurement display is ready; on a loaded host that may take a few instrument seconds.
                for _ in range(30):
                    ins.ok("run 1")
                    rc, summary = diskcheck(args.bindir, image)
                    if rc == 0 and any(n.startswith("SETUP_") for n in image_files(image)):
                        break
                if rc != 0:
                    fail("kill %d: after the mount the checker says %d: %s" % (k, rc, summary))
                now = image_files(image)
                for name, content in closed.items():
                    if now.get(name) != content:
                        fail("kill %d: closed file %s lost or changed" % (k, name))
                # Everything on the disk is closed at the ready display; the log file 000.M02 is
                # truncated by the start that follows.
                closed = {n: c for n, c in now.items() if not n.startswith("000.")}
                ins.ok("key 12")   # Pause/Continue on the ready display starts logging to file
                if rng.random() < 0.3:
                    # A whole measurement, paused and saved under a new number; now and then the kill
                    # comes while it is being saved.
                    ins.ok("run %d" % rng.randint(1, 400))
                    ins.ok("key 12")
                    ins.ok("run 1")
                    port = com2_port(ins)
                    port.write(b"FILE:SAVE?\n")
                    if rng.random() < 0.5:
                        port.read_until(b"\n")
                        if not port.read_until(b"\n").endswith(b"FILE_OK\n"):
                            fail("kill %d: the measurement was not saved" % k)
                        ins.ok("key 12")
                ins.sock.sendall(b"run 100000\n")
                time.sleep(rng.uniform(0.0, args.max_delay))
                ins.proc.send_signal(signal.SIGKILL)
                ins.proc.wait()
            rc, summary = diskcheck(args.bindir, image)
            if rc not in (0, 1):
                fail("kill %d: the checker says %d: %s" % (k, rc, summary))
            if rc == 1:
                lost_total += 1
        print("kill: %d kills in %.0f s, %d of them left lost sectors, all freed by the next mount, "
              "%d closed files kept" % (args.kills, time.time() - started, lost_total, len(closed)))


def rss_kib(pid):
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return -1


def soak(args):
    testdata = os.path.join(os.path.abspath(args.srcdir), "source", "testdata")
    queries = [b"STATUS?\n", b"RANGE?\n", b"ERROR?\n", b"SYSTEM:TIME?\n", b"FILE:SPACE?\n", b"IDENTIFY?\n"]
    with Instrument(args.bindir, "KV5102", clock="step", extra=["--testdata", testdata]) as ins:
        port = com2_port(ins)
        ins.ok("run 1")
        ins.ok("key 12")
        started = time.time()
        seconds = int(args.hours * 3600)
        rss = []
        for s in range(seconds):
            ins.ok("run 1")
            q = queries[s % len(queries)]
            port.write(q)
            echo = port.read_until(b"\n")
            answer = port.read_until(b"\n")
            if echo != q or not answer.endswith(b"\n"):
                fail("second %d: %r answered %r %r" % (s, q, echo, answer))
            if s % 3600 == 3599:
                rss.append(rss_kib(ins.proc.pid))
        status = ins.ok("time")
        ins.ok("quit")
        rc = ins.wait_exit()
        if rc != 0:
            fail("the program ended with %d" % rc)
        rc, summary = diskcheck(args.bindir, os.path.join(ins.windir, "datadisk.bin"))
        if rc != 0:
            fail("disk after the soak: %s" % summary)
        print("soak: %d instrument seconds with %d queries in %.0f s (%s); resident KiB per hour: %s" %
              (seconds, seconds, time.time() - started, status, rss))
        if len(rss) >= 2 and max(rss[1:]) - rss[0] > args.rss_slack:
            fail("resident memory grows after the first hour: %s" % rss)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("mode", choices=["kill", "soak"])
    p.add_argument("--bindir", required=True)
    p.add_argument("--srcdir", required=True)
    p.add_argument("--kills", type=int, default=1000)
    p.add_argument("--seed", type=int, default=4471)
    p.add_argument("--max-delay", type=float, default=0.3, help="latest kill, seconds of real time")
    p.add_argument("--hours", type=float, default=24)
    p.add_argument("--rss-slack", type=int, default=512, help="KiB the memory may grow after the first hour")
    args = p.parse_args()
    kill_test(args) if args.mode == "kill" else soak(args)


if __name__ == "__main__":
    main()
