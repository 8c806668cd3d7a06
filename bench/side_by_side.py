"""One benchmark of the suite and its numpy peer, timed in turn over the same fixture.

Each sweep runs the suite's benchmark once (Google Benchmark, its own fixture written into a folder that is
kept, BENCH_FIXTURE_DIR), then the peer over the bytes that run left there. Both figures of a sweep are the
mean time of one pass over at least MIN_TIME seconds of passes, warm (the files in the page cache, as every
pass of the benchmark after its first finds them). A sweep's ratio is its two figures' quotient; the report
gives each sweep, then the medians of the suite's figures, of the peer's and of the ratios. A sweep takes its
two figures within a second or so of each other, so that the ratio holds while a shared machine's speed drifts.

OpenBLAS reads OPENBLAS_CORETYPE and OPENBLAS_L2_SIZE as it loads; set here for other work, they can slow it.
They are dropped from this process alone before numpy is imported (none of the peers' work goes through BLAS,
so this only keeps a stray setting from weighing on the peer's side).
"""

import argparse
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time


def drop_openblas_settings():
    for name in ("OPENBLAS_CORETYPE", "OPENBLAS_L2_SIZE"):
        os.environ.pop(name, None)


def suite_figure(binary, benchmark, fixture, min_time):
    """The benchmark's time of one pass in milliseconds, its fixture written into `fixture`."""
    env = dict(os.environ, BENCH_FIXTURE_DIR=fixture)
    out = subprocess.run(
        [binary, f"--benchmark_filter=^{benchmark}$", "--benchmark_format=json", f"--benchmark_min_time={min_time}"],
        env=env, check=True, capture_output=True, text=True).stdout
    runs = [b for b in json.loads(out)["benchmarks"] if b.get("run_type", "iteration") == "iteration"]
    if len(runs) != 1:
        sys.exit(f"{binary}: no single run of {benchmark} in its output")
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[runs[0]["time_unit"]]
    return runs[0]["real_time"] * scale


def peer_figure(run, fixture, min_time):
    """The peer's time of one pass in milliseconds: one pass not counted, then passes for min_time seconds."""
    run(fixture)
    passes = 0
    start = time.perf_counter()
    while True:
        run(fixture)
        passes += 1
        elapsed = time.perf_counter() - start
        if elapsed >= min_time:
            return elapsed * 1e3 / passes


def main(description, binary, benchmark, run, check=None):
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("build", nargs="?", default="build", help="the build folder (default: build)")
    parser.add_argument("--sweeps", type=int, default=5, help="sweeps of the two in turn (default: 5)")
    parser.add_argument("--min-time", type=float, default=0.5, help="seconds of passes a figure (default: 0.5)")
    args = parser.parse_args()
    path = os.path.join(args.build, binary)
    if not os.access(path, os.X_OK):
        sys.exit(f"{path}: no such benchmark (build the suite with its benchmarks first)")
    suite, peer, ratios = [], [], []
    with tempfile.TemporaryDirectory(prefix="side-by-side-") as fixture:
        for sweep in range(1, args.sweeps + 1):
            a = suite_figure(path, benchmark, fixture, args.min_time)
            if check and sweep == 1:
                check(fixture)
            b = peer_figure(run, fixture, args.min_time)
            suite.append(a)
            peer.append(b)
            ratios.append(a / b)
            print(f"sweep {sweep}: {benchmark} {a:.2f} ms, numpy {b:.2f} ms, ratio {a / b:.2f}", flush=True)
    print(f"median of {args.sweeps} sweeps: {benchmark} {statistics.median(suite):.2f} ms "
          f"({min(suite):.2f}-{max(suite):.2f}), numpy {statistics.median(peer):.2f} ms "
          f"({min(peer):.2f}-{max(peer):.2f}), ratio {statistics.median(ratios):.2f} "
          f"({min(ratios):.2f}-{max(ratios):.2f})")
