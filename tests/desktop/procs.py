"""The plain process helpers the desktop tests, their harness and the desktop benchmark share:
checks, polling, running a command and stopping a process group."""

import os
import signal
import subprocess
import time

SINK = "lumvera_test"


class Failure(AssertionError):
    pass


def check(cond, message):
    if not cond:
        raise Failure(message)


def poll(what, fn, timeout=10.0, interval=0.01):
    """Calls fn until it returns something true and gives that back; fails after timeout."""
    deadline = time.monotonic() + timeout
    while True:
        value = fn()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"timed out after {timeout:.1f} s waiting for {what}")
        time.sleep(interval)


def run(args, env=None, check_rc=True, timeout=30, **kw):
    r = subprocess.run(args, env=env, capture_output=True, text=True, timeout=timeout, **kw)
    if check_rc and r.returncode != 0:
        raise Failure(f"{' '.join(args)} failed ({r.returncode}): {r.stderr.strip()}")
    return r


def stop(p, timeout=5):
    if p.poll() is None:
        try:
            os.killpg(p.pid, signal.SIGTERM)
        except (ProcessLookupError, PermissionError):
            p.terminate()
        try:
            p.wait(timeout)
        except subprocess.TimeoutExpired:
            try:
                os.killpg(p.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            p.wait()


class Stoppable:
    """A helper process (self.proc) that is stopped when its with-block ends."""

    def stop(self):
        stop(self.proc)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.stop()


def run_scenarios(scenarios, choice, call):
    """Runs one scenario by name, or "all" of them, each through call(scenario); prints PASS or
    FAIL for each and gives the exit status."""
    names = list(scenarios) if choice == "all" else [choice]
    failed = 0
    for name in names:
        t = time.monotonic()
        try:
            call(scenarios[name])
            print(f"PASS {name} ({time.monotonic() - t:.1f} s)")
        except Failure as e:
            failed += 1
            print(f"FAIL {name}: {e}")
    return 1 if failed else 0
