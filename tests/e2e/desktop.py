"""A private X desktop for the end-to-end tests, and the programs run on it.

Desktop starts a virtual X server (Xvfb, on a display number it picks itself),
the openbox window manager, a D-Bus session bus and the accessibility bus with
its registry, all in a temporary folder of their own, and stops them again.
Every process started here carries a marker in its environment, so that
stop() finds and ends whatever is left, also processes that a bus started on
demand.

Run starts one program on that desktop with a fresh, empty HOME and XDG
folders, and tells afterwards whether the program left anything in them.

Nothing here waits on a fixed sleep alone: every wait polls for a state, with
a bound, and fails with a message when the bound runs out.
"""

import ctypes
import os
import re
import select
import shutil
import signal
import subprocess
import tempfile
import time

MARKER = "E2E_DESKTOP_SESSION"
XDG_DIRS = ("XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME")
SCREEN = (1280, 1024)


class Timeout(AssertionError):
    pass


def wait_for(what, probe, timeout=5.0, interval=0.02):
    """Polls probe() until it returns a true value, which it returns; fails
    after timeout seconds, naming what it waited for and what it saw last."""
    deadline = time.monotonic() + timeout
    last = None
    while True:
        try:
            last = probe()
        except Exception as e:  # the thing may not exist yet
            last = e
        else:
            if last:
                return last
        if time.monotonic() > deadline:
            raise Timeout(f"timed out after {timeout:g} s waiting for {what}; last seen: {last!r}")
        time.sleep(interval)


AT_SPI_BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


def require_tools():
    """The tools of the harness that are missing (an empty list when none)."""
    tools = ["Xvfb", "openbox", "dbus-daemon", "dbus-send", "xdotool", "xprop", "xwininfo", "import"]
    missing = [t for t in tools if not shutil.which(t)]
    if not os.access(AT_SPI_BUS_LAUNCHER, os.X_OK):
        missing.append(AT_SPI_BUS_LAUNCHER)
    return missing


class Desktop:
    def __init__(self, log_dir):
        self.log_dir = log_dir
        self.root = tempfile.mkdtemp(prefix="e2e-desktop-")
        os.chmod(self.root, 0o700)
        self.procs = []  # (name, Popen), in start order
        self.env = None
        self.display = None

    # -- start and stop -------------------------------------------------

    def start(self):
        try:
            self._start()
        except BaseException:
            self.stop()
            raise
        return self

    def _start(self):
        home = self._dir("home")
        runtime = self._dir("runtime")
        env = {k: v for k, v in os.environ.items()
               if k not in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS",
                            "AT_SPI_BUS_ADDRESS", "NO_AT_BRIDGE", "SESSION_MANAGER",
                            "XAUTHORITY") and not k.startswith("XDG_")}
        env.update({
            MARKER: self.root,
            "HOME": home,
            "XDG_RUNTIME_DIR": runtime,
            "LANG": "C.UTF-8",
            "LC_ALL": "C.UTF-8",
            # Qt: the X platform, and the accessibility bridge always on.
            "QT_QPA_PLATFORM": "xcb",
            "QT_ACCESSIBILITY": "1",
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
        })
        for var in XDG_DIRS:
            env[var] = self._dir("home", var.lower())
        self.env = env

        # X server: -displayfd makes it take a free display number and tell it.
        r, w = os.pipe()
        self._spawn("Xvfb", ["Xvfb", "-displayfd", str(w), "-screen", "0",
                             f"{SCREEN[0]}x{SCREEN[1]}x24", "-nolisten", "tcp", "-noreset"],
                    pass_fds=(w,))
        os.close(w)
        number = self._read_line(r, "Xvfb to report its display number", 10.0)
        os.close(r)
        self.display = ":" + number
        env["DISPLAY"] = self.display

        # Session bus.
        r, w = os.pipe()
        self._spawn("dbus-daemon", ["dbus-daemon", "--session", "--nofork", "--nosyslog",
                                    f"--address=unix:dir={runtime}", f"--print-address={w}"],
                    pass_fds=(w,))
        os.close(w)
        env["DBUS_SESSION_BUS_ADDRESS"] = self._read_line(r, "the session bus address", 10.0)
        os.close(r)

        # Window manager; it is ready once it has claimed the screen.
        self._spawn("openbox", ["openbox", "--sm-disable"])
        wait_for("openbox to manage the screen",
                 lambda: "window id #" in self.xprop_root("_NET_SUPPORTING_WM_CHECK"), 10.0)

        # Accessibility bus (its launcher starts the bus's own dbus-daemon)
        # and the registry on it.
        self._spawn("at-spi-bus-launcher", [AT_SPI_BUS_LAUNCHER, "--launch-immediately", "--a11y=1"])
        address = wait_for("the accessibility bus", self._a11y_address, 10.0)
        self._run(["dbus-send", f"--bus={address}", "--print-reply", "--dest=org.freedesktop.DBus",
                   "/org/freedesktop/DBus", "org.freedesktop.DBus.StartServiceByName",
                   "string:org.a11y.atspi.Registry", "uint32:0"], timeout=10.0)
        # This process reads the desktop through pyatspi: it must find the
        # same buses before pyatspi is first imported. The programs find the
        # accessibility bus through the session bus, as on a real desktop:
        # Qt 6.4 connects to an AT_SPI_BUS_ADDRESS from its environment too
        # early to register its objects.
        os.environ["DISPLAY"] = env["DISPLAY"]
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = env["DBUS_SESSION_BUS_ADDRESS"]
        os.environ["AT_SPI_BUS_ADDRESS"] = address

    def stop(self):
        """Ends every process of the desktop, also those that the buses
        started; returns the descriptions of processes that had to be killed
        after they had been asked to end (normally none)."""
        for name, p in reversed(self.procs):
            if p.poll() is None:
                p.terminate()
        deadline = time.monotonic() + 5.0
        for name, p in reversed(self.procs):
            try:
                p.wait(max(0.1, deadline - time.monotonic()))
            except subprocess.TimeoutExpired:
                p.kill()
                p.wait()
        left = self._marked_processes()
        for pid, cmd in left:
            _signal(pid, signal.SIGTERM)
        wait_for_gone = time.monotonic() + 3.0
        while self._marked_processes() and time.monotonic() < wait_for_gone:
            time.sleep(0.05)
        stubborn = self._marked_processes()
        for pid, cmd in stubborn:
            _signal(pid, signal.SIGKILL)
        shutil.rmtree(self.root, ignore_errors=True)
        self.procs = []
        return [cmd for _, cmd in left]

    def remaining_processes(self):
        return self._marked_processes()

    # -- tools on this desktop ------------------------------------------

    def run(self, args, timeout=5.0, check=True):
        """Runs a tool (xdotool, xprop, import) on this desktop; its stdout."""
        return self._run(args, timeout, check)

    def xdotool(self, *args, timeout=5.0):
        return self._run(["xdotool", *map(str, args)], timeout)

    def key(self, *keys):
        """Real key presses through the XTEST extension, to the focused window."""
        self.xdotool("key", "--clearmodifiers", "--delay", "30", *keys)

    def type(self, text):
        self.xdotool("type", "--clearmodifiers", "--delay", "30", text)

    def click(self, x, y, button=1):
        # No --sync: it waits for ever when the pointer is already there; the
        # server handles the motion before the press all the same.
        self.xdotool("mousemove", int(x), int(y), "click", button)

    def xprop(self, window, *props):
        return self._run(["xprop", "-id", str(window), *props])

    def xprop_root(self, *props):
        return self._run(["xprop", "-root", *props], check=False)

    def screenshot(self, path, window="root"):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        self._run(["import", "-window", str(window), path], timeout=15.0)
        return path

    def pixels(self, x, y, w, h):
        """The screen's pixels in a rectangle, as RGB bytes."""
        p = subprocess.run(["import", "-window", "root", "-crop", f"{w}x{h}+{x}+{y}", "-depth", "8", "rgb:-"],
                           env=self.env, stdin=subprocess.DEVNULL, capture_output=True, timeout=15.0, check=True)
        return p.stdout

    def geometry(self, window):
        """The client area of a window on the screen: x, y, width, height."""
        out = self._run(["xwininfo", "-id", str(window)])
        field = lambda name: int(re.search(rf"{name}:\s+(-?\d+)", out).group(1))
        return (field("Absolute upper-left X"), field("Absolute upper-left Y"),
                field("Width"), field("Height"))

    def frame(self, window):
        """The window with the frame that the window manager draws around it."""
        x, y, w, h = self.geometry(window)
        left, right, top, bottom = self.cardinals(window, "_NET_FRAME_EXTENTS")
        return x - left, y - top, w + left + right, h + top + bottom

    def cardinals(self, window, prop):
        out = self.xprop(window, prop) if window != "root" else self.xprop_root(prop)
        return [int(v, 0) for v in re.findall(r"(?:=|,)\s*(0x[0-9a-f]+|\d+)", out)]

    def work_area(self):
        return tuple(self.cardinals("root", "_NET_WORKAREA")[:4])

    def active_window(self):
        found = re.search(r"window id # (0x[0-9a-f]+)", self.xprop_root("_NET_ACTIVE_WINDOW"))
        return int(found.group(1), 16) if found else None

    def stacking(self):
        """The managed windows from the bottom of the stack to the top."""
        out = self.xprop_root("_NET_CLIENT_LIST_STACKING")
        return [int(v, 16) for v in re.findall(r"0x[0-9a-f]+", out)]

    # -- internals ------------------------------------------------------

    def _dir(self, *parts):
        path = os.path.join(self.root, *parts)
        os.makedirs(path, mode=0o700, exist_ok=True)
        return path

    def _spawn(self, name, args, **kw):
        log = open(os.path.join(self.log_dir, f"desktop-{name}.log"), "ab")
        p = subprocess.Popen(args, env=self.env, stdin=subprocess.DEVNULL, stdout=log,
                             stderr=subprocess.STDOUT, start_new_session=True,
                             preexec_fn=_end_with_parent, **kw)
        log.close()
        self.procs.append((name, p))
        return p

    def _run(self, args, timeout=5.0, check=True):
        p = subprocess.run(args, env=self.env, stdin=subprocess.DEVNULL, capture_output=True,
                           text=True, timeout=timeout)
        if check and p.returncode != 0:
            raise RuntimeError(f"{' '.join(args)} failed ({p.returncode}): {p.stderr.strip()}")
        return p.stdout

    def _read_line(self, fd, what, timeout):
        data = b""
        deadline = time.monotonic() + timeout
        while not data.endswith(b"\n"):
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([fd], [], [], left)[0]:
                raise Timeout(f"timed out waiting for {what}")
            chunk = os.read(fd, 4096)
            if not chunk:
                raise RuntimeError(f"no {what}: the process ended; see {self.log_dir}")
            data += chunk
        return data.decode().strip()

    def _a11y_address(self):
        # Asked only once the launcher owns its name: asking before would make
        # the session bus start a second launcher on demand.
        owned = self._run(["dbus-send", "--session", "--print-reply=literal", "--dest=org.freedesktop.DBus",
                           "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner",
                           "string:org.a11y.Bus"], check=False)
        if "true" not in owned:
            return None
        out = self._run(["dbus-send", "--session", "--print-reply=literal", "--dest=org.a11y.Bus",
                         "/org/a11y/bus", "org.a11y.Bus.GetAddress"], check=False)
        return out.strip()

    def _marked_processes(self):
        found = []
        tag = f"{MARKER}={self.root}".encode()
        for entry in os.listdir("/proc"):
            if not entry.isdigit() or int(entry) == os.getpid():
                continue
            try:
                with open(f"/proc/{entry}/environ", "rb") as f:
                    if tag not in f.read().split(b"\0"):
                        continue
                with open(f"/proc/{entry}/cmdline", "rb") as f:
                    cmd = f.read().replace(b"\0", b" ").decode(errors="replace").strip()
                with open(f"/proc/{entry}/stat") as f:
                    if f.read().rsplit(")", 1)[1].split()[0] == "Z":
                        continue  # a zombie, reaped by its parent
            except OSError:
                continue
            found.append((int(entry), cmd))
        return found


def _end_with_parent():
    """In a child before exec: end it when the harness dies, even by SIGKILL."""
    PR_SET_PDEATHSIG = 1
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGTERM)


def _signal(pid, sig):
    try:
        os.kill(pid, sig)
    except ProcessLookupError:
        pass


def snapshot(root):
    """Every file and folder under root, with size and modification time."""
    seen = {}
    for dirpath, dirnames, filenames in os.walk(root):
        for name in dirnames + filenames:
            path = os.path.join(dirpath, name)
            try:
                st = os.lstat(path)
            except OSError:
                continue
            seen[os.path.relpath(path, root)] = (st.st_mode, st.st_size, st.st_mtime_ns)
    return seen


class Run:
    """One run of a program on the desktop, with a fresh HOME and XDG folders."""

    def __init__(self, desktop, exe, args=(), log_name=None):
        self.desktop = desktop
        self.exe = exe
        self.home = tempfile.mkdtemp(prefix="home-", dir=desktop.root)
        env = dict(desktop.env)
        env["HOME"] = self.home
        for var in XDG_DIRS:
            env[var] = os.path.join(self.home, var.lower())
            os.makedirs(env[var])
        env["XDG_RUNTIME_DIR"] = os.path.join(self.home, "runtime")
        os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700)
        self.env = env
        self.before = snapshot(self.home)
        name = log_name or os.path.basename(exe)
        self.log_path = os.path.join(desktop.log_dir, f"{name}.log")
        log = open(self.log_path, "ab")
        self.proc = subprocess.Popen([exe, *args], env=env, stdin=subprocess.DEVNULL, stdout=log,
                                     stderr=subprocess.STDOUT, cwd=self.home,
                                     preexec_fn=_end_with_parent)
        log.close()
        self.pid = self.proc.pid

    def windows(self, name_regex):
        """This program's visible X windows whose title matches, now."""
        out = self.desktop.run(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(self.pid),
                                "--name", name_regex], check=False)
        return [int(x) for x in out.split()]

    def wait_exit(self, timeout=5.0):
        try:
            return self.proc.wait(timeout)
        except subprocess.TimeoutExpired:
            raise Timeout(f"{os.path.basename(self.exe)} did not end within {timeout:g} s")

    def running(self):
        return self.proc.poll() is None

    def changes(self):
        """What the run added, changed or removed under its HOME."""
        after = snapshot(self.home)
        added = sorted(set(after) - set(self.before))
        removed = sorted(set(self.before) - set(after))
        changed = sorted(k for k in set(after) & set(self.before)
                         if after[k] != self.before[k] and not os.path.isdir(os.path.join(self.home, k)))
        return added + removed + changed

    def close(self):
        """Ends the program if it still runs; safe to call more than once."""
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()
