#!/usr/bin/env python3
"""A whole site: `zumvo --compare FOLDER` over 10,000 real pages under 20 folders against
`LC_ALL=C wc -w` over the same files, in CPU time (user + sys) and peak memory, and the
folder scan of 100,000 entries.

usage: site.py ZUMVO [PAGES] [ROUNDS]   (PAGES default 10000, ROUNDS default 5)

The pages are copies of the HTML pages of SOURCES, taken in name order and repeated until
there are PAGES of them, spread over 20 folders. The machine is shared: each round runs
wc and zumvo back to back, and the ratio of the pair is the figure; the spread of the
ratios over the rounds says how noisy the machine was.
"""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

SOURCES = ["/usr/share/doc/python3.11/html", "/usr/share/doc/postgresql-doc-15/html"]
FOLDERS = 20


def run(argv, env=None):
    """Wall seconds, CPU seconds (user + sys) and peak resident kB of one command."""
    start = time.perf_counter()
    pid = os.fork()
    if pid == 0:
        null = os.open(os.devnull, os.O_WRONLY)
        os.dup2(null, 1)
        os.dup2(null, 2)
        try:
            os.execvpe(argv[0], argv, env or os.environ)
        finally:
            os._exit(127)
    _, status, usage = os.wait4(pid, 0)
    wall = time.perf_counter() - start
    code = os.waitstatus_to_exitcode(status)
    if code not in (0, 3):
        sys.exit(f"{argv[0]} failed: status {code}")
    return wall, usage.ru_utime + usage.ru_stime, usage.ru_maxrss


def make_site(root, count):
    pages = []
    for source in SOURCES:
        for folder, _, names in os.walk(source):
            pages += [os.path.join(folder, n) for n in names if n.endswith(".html")]
    pages.sort()
    if not pages:
        sys.exit("no pages in " + ", ".join(SOURCES))
    made = []
    for i in range(count):
        folder = os.path.join(root, "site", "part%02d" % (i % FOLDERS))
        os.makedirs(folder, exist_ok=True)
        target = os.path.join(folder, "%05d.html" % i)
        shutil.copyfile(pages[i % len(pages)], target)
        made.append(target)
    return made, len(pages)


def main():
    zumvo = os.path.abspath(sys.argv[1])
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 10000
    rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 5
    work = tempfile.mkdtemp()
    try:
        files, distinct = make_site(work, count)
        size = sum(os.path.getsize(f) for f in files)
        print(f"== {len(files)} pages ({distinct} distinct) under {FOLDERS} folders, "
              f"{size / 1e6:.0f} MB; {os.cpu_count()} processors; "
              f"load {os.getloadavg()[0]:.1f}")
        listing = os.path.join(work, "files0")
        with open(listing, "wb") as f:
            f.write(b"\0".join(os.fsencode(os.path.relpath(p, work)) for p in files) + b"\0")
        os.chdir(work)
        env = {k: v for k, v in os.environ.items()
               if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        env["XDG_CONFIG_HOME"] = os.path.join(work, "config")
        wc_env = dict(env, LC_ALL="C")
        wc = ["wc", "-w", "--files0-from=" + listing]
        compare = [zumvo, "--compare", "--keywords", "function", "--jobs", "2",
                   "--check", "title", "--check", "density=0.5-3", "site", "-R", "out.json",
                   "-Q"]
        run(wc, wc_env)  # warm the page cache
        run(compare, env)
        ratios, wcs, zs, rss = [], [], [], []
        for _ in range(rounds):
            _, wc_cpu, _ = run(wc, wc_env)
            wall, z_cpu, z_rss = run(compare, env)
            ratios.append(z_cpu / wc_cpu)
            wcs.append(wc_cpu)
            zs.append((wall, z_cpu))
            rss.append(z_rss)
        print(f"wc -w CPU s: min {min(wcs):.3f} median {statistics.median(wcs):.3f} "
              f"max {max(wcs):.3f}")
        print(f"zumvo CPU s: min {min(c for _, c in zs):.3f} "
              f"median {statistics.median(c for _, c in zs):.3f} "
              f"max {max(c for _, c in zs):.3f}; wall s median "
              f"{statistics.median(w for w, _ in zs):.3f}")
        print(f"ratio zumvo/wc per pair: {' '.join('%.3f' % r for r in ratios)}")
        print(f"ratio: min {min(ratios):.3f} median {statistics.median(ratios):.3f} "
              f"max {max(ratios):.3f} (target at most 0.6)")
        print(f"zumvo peak memory: max {max(rss) / 1024:.1f} MB (target at most 100 MB)")

        # The scan alone: 100,000 entries in 100 folders, one page among them.
        scan = os.path.join(work, "entries")
        for d in range(100):
            folder = os.path.join(scan, "d%03d" % d)
            os.makedirs(folder)
            for n in range(1000):
                open(os.path.join(folder, "e%04d.txt" % n), "wb").close()
        with open(os.path.join(scan, "index.html"), "wb") as f:
            f.write(b"<title>function</title>")
        one = [zumvo, "--compare", "--keywords", "function", scan, "-Q"]
        run(one, env)
        walls = [run(one, env)[0] for _ in range(3)]
        print(f"folder of 100,000 entries: wall s min {min(walls):.3f} "
              f"median {statistics.median(walls):.3f} (whole run, one page analysed)")
    finally:
        shutil.rmtree(work)


if __name__ == "__main__":
    main()
