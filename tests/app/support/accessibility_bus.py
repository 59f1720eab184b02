"""accessibility_bus.py LAUNCHER COMMAND...: runs COMMAND as a program runs
beside a screen reader on a Linux desktop: on a D-Bus session bus of its own,
with the accessibility bus that at-spi2-core's LAUNCHER (at-spi-bus-launcher)
serves on it, and Qt's side of AT-SPI switched on. Exits with COMMAND's
status. Run it on a display of its own (support/real_display.sh): the
launcher tells the display's clients where the accessibility bus is.

The launcher leaves its bus, and the AT-SPI registry that bus starts, to end
after it. This program takes them as its own children (it is a child
subreaper), so that every process started here has ended, and been waited
for, when it exits, whatever way COMMAND ends.
"""

import ctypes
import os
import select
import signal
import subprocess
import sys
import tempfile
import time

PR_SET_CHILD_SUBREAPER = 36
# How long each server has to start, and to end once asked to.
DEADLINE_SECONDS = 20


class Refusal(Exception):
    pass


def become_subreaper():
    libc = ctypes.CDLL(None, use_errno=True)
    if libc.prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) != 0:
        raise OSError(ctypes.get_errno(), "prctl(PR_SET_CHILD_SUBREAPER)")


def end_on_signals():
    # A signal ends COMMAND and the buses as its end would, then this program
    # with the signal's status.
    def end(number, _frame):
        raise SystemExit(128 + number)

    for number in (signal.SIGHUP, signal.SIGINT, signal.SIGTERM):
        signal.signal(number, end)


def log_of(folder, name):
    return open(os.path.join(folder, name + ".log"), "wb")


def start_session_bus(folder, servers, env):
    read, write = os.pipe()
    bus = subprocess.Popen(
        ["dbus-daemon", "--session", f"--address=unix:dir={folder}", "--nofork",
         f"--print-address={write}"],
        pass_fds=[write], stdin=subprocess.DEVNULL, stderr=log_of(folder, "session-bus"),
        env=env)
    servers.append(bus)
    os.close(write)
    # It prints its address once it takes clients.
    with os.fdopen(read) as address:
        ready, _, _ = select.select([address], [], [], DEADLINE_SECONDS)
        line = address.readline().strip() if ready else ""
    if not line:
        raise Refusal("the session bus did not start")
    return line


def owns_name(env, name):
    answer = subprocess.run(
        ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
         "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", f"string:{name}"],
        env=env, stdin=subprocess.DEVNULL, capture_output=True, text=True, check=False)
    return "boolean true" in answer.stdout


def start_launcher(launcher, folder, servers, env):
    servers.append(subprocess.Popen(
        [launcher, "--launch-immediately"], stdin=subprocess.DEVNULL,
        stdout=log_of(folder, "launcher"), stderr=subprocess.STDOUT, env=env))
    # The accessibility bus is ready once the launcher owns its name on the
    # session bus. Asking who owns the name, unlike calling it, has the
    # session bus start no launcher of its own.
    deadline = time.monotonic() + DEADLINE_SECONDS
    while not owns_name(env, "org.a11y.Bus"):
        if servers[-1].poll() is not None or time.monotonic() > deadline:
            raise Refusal(f"{launcher} did not take its name on the session bus")
        time.sleep(0.02)


def end_servers(servers):
    for server in reversed(servers):
        server.terminate()
        try:
            server.wait(DEADLINE_SECONDS)
        except subprocess.TimeoutExpired:
            server.kill()
            server.wait()


def children():
    found = []
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open(f"/proc/{entry}/stat", "rb") as stat:
                    # The parent's id follows the name in parentheses and the state.
                    fields = stat.read().rsplit(b")", 1)[1].split()
            except OSError:
                continue
            if int(fields[1]) == os.getpid():
                found.append(int(entry))
    return found


def end_what_they_left():
    # What the launcher left, now this program's children, ends as its bus
    # goes; what does not end in time is killed.
    deadline = time.monotonic() + DEADLINE_SECONDS
    while True:
        try:
            pid, _ = os.waitpid(-1, os.WNOHANG)
        except ChildProcessError:
            return
        if pid != 0:
            continue
        if time.monotonic() > deadline:
            for child in children():
                os.kill(child, signal.SIGKILL)
        time.sleep(0.02)


def main():
    if len(sys.argv) < 3:
        print("usage: accessibility_bus.py LAUNCHER COMMAND...", file=sys.stderr)
        return 2
    launcher, command = sys.argv[1], sys.argv[2:]
    become_subreaper()
    end_on_signals()
    servers = []
    with tempfile.TemporaryDirectory(prefix="hourvane-accessibility.") as folder:
        # The launcher keeps its bus's socket in XDG_RUNTIME_DIR and reads the
        # desktop's settings, which stay in memory, not in the user's dconf.
        env = dict(os.environ, XDG_RUNTIME_DIR=folder, GSETTINGS_BACKEND="memory")
        try:
            env["DBUS_SESSION_BUS_ADDRESS"] = start_session_bus(folder, servers, env)
            start_launcher(launcher, folder, servers, env)
            env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
            status = subprocess.run(command, env=env, check=False).returncode
            # A command ended by a signal ends as a shell reports it.
            return status if status >= 0 else 128 - status
        except Refusal as refusal:
            print(f"accessibility_bus: {refusal}", file=sys.stderr)
            for name in sorted(os.listdir(folder)):
                if name.endswith(".log"):
                    with open(os.path.join(folder, name), encoding="utf-8",
                              errors="replace") as log:
                        sys.stderr.write(f"{name}:\n{log.read()}")
            return 1
        finally:
            end_servers(servers)
            end_what_they_left()


if __name__ == "__main__":
    sys.exit(main())
