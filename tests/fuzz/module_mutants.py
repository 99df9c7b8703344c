#!/usr/bin/env python3
"""Starts the built program with damaged copies of a real language module beside it.

Each run is a German report run (LANG=de_DE.UTF-8, LANGUAGE=de) with a mutant in place of the
module: bytes changed, lengths set to edge values, empty or extra blocks appended or put in
between, blocks repeated or cut short, the file truncated. A run must end normally (the
module taken or refused, the report written): a death by a signal, a hang or any status but
0 fails, and the mutant is kept for replay.

usage: module_mutants.py PROGRAM MODULE [--seconds S] [--count N] [--seed N] [--keep DIR]
"""
import argparse
import os
import random
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time

MAGIC_LENGTH = 16
CONTEXTS, HASHES, MESSAGES, NUMERUS, DEPENDENCIES, LANGUAGE = 0x2F, 0x42, 0x69, 0x88, 0x96, 0xA7
TAGS = [CONTEXTS, HASHES, MESSAGES, NUMERUS, DEPENDENCIES, LANGUAGE, 0x00, 0x01, 0xFF]
EDGE_LENGTHS = [0, 1, 2, 3, 4, 5, 7, 8, 0x7FFF, 0xFFFF, 0x10000, 0x7FFFFFFF, 0x80000000,
                0xFFFFFFF0, 0xFFFFFFFF]


def blocks_of(qm):
    """(tag, header offset, body offset, body length) of each block of a sound module."""
    found = []
    at = MAGIC_LENGTH
    while len(qm) - at > 5:
        tag = qm[at]
        (length,) = struct.unpack_from(">I", qm, at + 1)
        found.append((tag, at, at + 5, length))
        at += 5 + length
    return found


def length_fields(qm):
    """Offsets of every 32-bit length or offset a lookup follows."""
    fields = []
    for tag, header, body, length in blocks_of(qm):
        fields.append(header + 1)
        if tag == HASHES:
            fields += [body + i + 4 for i in range(0, length - 7, 8)]
        elif tag == MESSAGES:
            m, end = body, min(body + length, len(qm))
            while m < end:
                field = qm[m]
                m += 1
                if field == 1:
                    continue
                if field == 5:
                    m += 4
                    continue
                if field not in (3, 6, 7, 8) or m + 4 > end:
                    break
                fields.append(m)
                m += 4 + struct.unpack_from(">I", qm, m)[0]
    return [f for f in fields if f + 4 <= len(qm)]


def source_lengths(qm):
    """Offsets of the lengths of every source text, context and comment."""
    return [f for f in length_fields(qm) if qm[f - 1] in (6, 7, 8)]


def block(tag, body):
    return bytes([tag]) + struct.pack(">I", len(body)) + body


def edge_length(rnd, original):
    choice = rnd.choice(EDGE_LENGTHS + ["near", "random"])
    if choice == "near":
        return max(0, min(0xFFFFFFFF, original + rnd.randint(-9, 9)))
    if choice == "random":
        return rnd.getrandbits(32) if rnd.random() < 0.3 else rnd.randint(0, 2 * original + 64)
    return choice


def context_table(rnd):
    buckets = rnd.choice([0, 1, 2, 3, 17, 0xFFFF])
    names = bytearray()
    for _ in range(rnd.randint(0, 6)):
        name = bytes(rnd.randrange(32, 127) for _ in range(rnd.randint(0, 12)))
        names += bytes([min(255, len(name) + rnd.choice([0, 0, 0, 1, 200]))]) + name
    if rnd.random() < 0.7:
        names += b"\0"
    table = struct.pack(">H", buckets)
    for _ in range(min(buckets, 64)):
        table += struct.pack(">H", rnd.choice([0, 0, 1, 2, rnd.randint(0, 0xFFFF)]))
    return bytes(table) + bytes(names)


def mutate(rnd, good):
    qm = bytearray(good)
    blocks = blocks_of(good)
    for _ in range(rnd.randint(1, 3)):
        op = rnd.randrange(10)
        if op == 0 and len(qm) > MAGIC_LENGTH:  # bytes changed
            for _ in range(rnd.randint(1, 4)):
                qm[rnd.randrange(MAGIC_LENGTH, len(qm))] = rnd.randrange(256)
        elif op == 1:  # a length or an offset set to an edge value
            fields = length_fields(bytes(qm)) or \
                     [f for f in length_fields(good) if f + 4 <= len(qm)]
            if fields:
                at = rnd.choice(fields)
                original = struct.unpack_from(">I", qm, at)[0]
                struct.pack_into(">I", qm, at, edge_length(rnd, original))
        elif op == 2:  # an empty block appended
            qm += bytes([rnd.choice(TAGS)]) + b"\0\0\0\0"
        elif op == 3:  # an empty block in between, then a block Qt never reads
            tag, header, body, length = rnd.choice(blocks)
            qm[header:header] = bytes([rnd.choice(TAGS)]) + b"\0\0\0\0"
            qm += block(tag, bytes(rnd.randrange(256) for _ in range(rnd.randint(0, 40))))
        elif op == 4:  # a block repeated, whole or cut short, maybe after an empty block
            tag, header, body, length = rnd.choice(blocks)
            copy = good[body:body + length]
            if rnd.random() < 0.5:
                copy = copy[:rnd.randint(0, len(copy))]
            if rnd.random() < 0.5:
                qm += bytes([rnd.choice(TAGS)]) + b"\0\0\0\0"
            qm += block(tag, copy)
        elif op == 5:  # truncated
            qm = qm[:rnd.randint(MAGIC_LENGTH, len(qm))]
        elif op == 6:  # a context table
            qm += block(CONTEXTS, context_table(rnd))
        elif op == 7:  # numerus rules
            rules = bytes(rnd.choice([0x01, 0x02, 0x03, 0x04, 0x14, 0x80, 0xFD, 0xFE, 0xFF,
                                      rnd.randrange(256)]) for _ in range(rnd.randint(0, 9)))
            qm += block(NUMERUS, rules)
        elif op == 8:  # a damaged block read, the sound one after an empty block
            tag, header, body, length = rnd.choice(blocks)
            damaged = bytearray(good[header:body + length])
            fields = [f - header for f in length_fields(good) if header <= f < body + length]
            if fields:
                at = rnd.choice(fields)
                struct.pack_into(">I", damaged, at, edge_length(rnd, 0))
            qm[header:body + length] = damaged + b"\x69\0\0\0\0" + good[header:body + length]
        else:  # bytes appended
            qm += bytes(rnd.randrange(256) for _ in range(rnd.randint(1, 8)))
    return bytes(qm)


def named_mutants(good):
    """Cases worth keeping in every run."""
    tag, header, body, length = [b for b in blocks_of(good) if b[0] == MESSAGES][0]
    # Every source text made to run far past the file, and the sound messages after an
    # empty block, where the loader never reads.
    damaged = bytearray(good[:body + length])
    for at in source_lengths(good):
        if at < body + length:
            struct.pack_into(">I", damaged, at, 0x7FFFFFF0)
    hidden = bytes(damaged) + b"\x2f\0\0\0\0" + good[header:]
    return [
        ("an empty block appended", good + b"\x69\0\0\0\0"),
        ("an empty block and a byte appended", good + b"\x69\0\0\0\0\0"),
        ("long source texts, the sound messages after an empty block", hidden),
        ("cut by one byte", good[:-1]),
        ("magic only", good[:MAGIC_LENGTH]),
    ]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("module")
    parser.add_argument("--seconds", type=float, default=20)
    parser.add_argument("--count", type=int, default=0, help="0: as many as time allows")
    parser.add_argument("--seed", type=int, default=None)
    parser.add_argument("--keep", default=None, help="folder for failing mutants")
    args = parser.parse_args()
    seed = args.seed if args.seed is not None else random.randrange(1 << 32)
    rnd = random.Random(seed)
    with open(args.module, "rb") as f:
        good = f.read()

    work = tempfile.mkdtemp(prefix="module-mutants-")
    try:
        folder = os.path.join(work, "bin")
        os.makedirs(folder)
        program = os.path.join(folder, os.path.basename(args.program))
        shutil.copy2(args.program, program)  # the module is looked for beside the real file
        module = os.path.join(folder, os.path.basename(program) + "_de.qm")
        page = os.path.join(work, "page.html")
        with open(page, "w", encoding="utf-8") as f:
            f.write("<html><head><title>Kaffee und Kuchen</title></head>"
                    "<body><p>Kaffee, Kuchen und noch mehr Kaffee.</p></body></html>\n")
        env = {k: v for k, v in os.environ.items()
               if not k.startswith("LC_") and k not in ("LANG", "LANGUAGE")}
        env.update(LANG="de_DE.UTF-8", LANGUAGE="de", HOME=work, QT_QPA_PLATFORM="offscreen",
                   XDG_CONFIG_HOME=os.path.join(work, "config"),
                   XDG_DATA_HOME=os.path.join(work, "data"),
                   XDG_DATA_DIRS=os.path.join(work, "no-data"))

        def run(qm):
            with open(module, "wb") as f:
                f.write(qm)
            report = os.path.join(work, "report.txt")
            try:
                done = subprocess.run([program, page, "-R", report, "-Q"], env=env, cwd=work,
                                      stdin=subprocess.DEVNULL, capture_output=True, timeout=20)
            except subprocess.TimeoutExpired:
                return "hangs", b""
            if done.returncode < 0:
                return "dies by %s" % signal.Signals(-done.returncode).name, done.stderr
            if done.returncode != 0:
                return "ends with status %d" % done.returncode, done.stderr
            return None, done.stderr

        # The sound module must be taken quietly and a damaged one refused aloud, or the runs
        # below would not reach the module at all.
        fault, said = run(good)
        if fault or said:
            print("module_mutants: the sound module: %s %s" % (fault or "", said.decode(errors="replace")),
                  file=sys.stderr)
            return 1
        fault, said = run(good[:-1])
        if fault or not said:
            print("module_mutants: a damaged module is not refused: %s" % (fault or "no message"),
                  file=sys.stderr)
            return 1

        cases = named_mutants(good)
        start = time.monotonic()
        runs = 0
        while True:
            if cases:
                name, qm = cases.pop(0)
            else:
                if args.count and runs >= args.count:
                    break
                if not args.count and time.monotonic() - start >= args.seconds:
                    break
                name, qm = "mutant %d of seed %d" % (runs, seed), mutate(rnd, good)
            runs += 1
            fault, said = run(qm)
            if fault:
                keep = args.keep or os.getcwd()
                os.makedirs(keep, exist_ok=True)
                kept = os.path.join(keep, "module-mutant-%d-%d.qm" % (seed, runs))
                with open(kept, "wb") as f:
                    f.write(qm)
                print("module_mutants: the program %s with %s (kept as %s)\n%s"
                      % (fault, name, kept, said.decode(errors="replace")[-2000:]),
                      file=sys.stderr)
                return 1
        print("module_mutants: %d modules, seed %d, %.1f s: no failure"
              % (runs, seed, time.monotonic() - start))
        return 0
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
