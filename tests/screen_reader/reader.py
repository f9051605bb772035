# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen-reader user meets in a Vakro window, read from the AT-SPI tree and its events
while keys go to the window through the X server, as Orca would meet it: the session with the
program, and what a step expects of it. The windows' own tables of steps use these.

Each page is a table of steps: the keys pressed, then what must hold, by name, role and state of
the focused object, and the announcement a screen reader speaks. Waits poll the events with a
deadline, so a loaded machine is slower, not wrong.
"""
import os
import subprocess
import tempfile
import time

import pyatspi
from gi.repository import GLib

TIMEOUT = 15.0  # seconds for anything to arrive on a busy machine
# A program's start (on the bus, its first focus) under a full build beside it took longer than
# that (load 11 on two cores); it has a deadline of its own.
START_TIMEOUT = 60.0


class Failure(Exception):
    pass


def describe(obj):
    try:
        return f"[{obj.getRoleName()}] {obj.name!r}"
    except Exception as error:  # the object may be gone
        return f"<{error}>"


def states(obj):
    return {pyatspi.stateToString(s) for s in obj.getState().getStates()}


class Session:
    """The program under the bridge, the events it sends, and the keys we send it. The program
    starts with arguments, if given, and with settings of its own, as on a first start."""

    def __init__(self, program, arguments=()):
        self.focus = None
        self.heard = []  # announcements, in order
        self.showing = []  # objects reported as newly showing
        self.windows = []  # (pid, "activate" or "deactivate") of window events, in order
        self.program = program
        self.others = []  # further programs started by a step
        self.config = tempfile.TemporaryDirectory(dir=os.environ.get("XDG_RUNTIME_DIR"))
        self.environment = dict(os.environ, XDG_CONFIG_HOME=self.config.name)
        pyatspi.Registry.registerEventListener(
            self._event, "object:state-changed:focused", "object:state-changed:showing",
            "object:state-changed:visible", "object:state-changed:checked", "window:activate",
            "window:deactivate")
        # Files a step saves land in the session's own folder.
        self.process = subprocess.Popen([program, *arguments], stdout=subprocess.DEVNULL,
                                        stderr=subprocess.PIPE, env=self.environment,
                                        cwd=self.config.name)
        self.app = self.wait(self._find_app, "the program on the accessibility bus", START_TIMEOUT)
        self.window = self.wait(lambda: self._child(self.app, "frame"), "the main window frame",
                                START_TIMEOUT)

    def close(self):
        for process in [self.process] + self.others:
            process.terminate()
            try:
                process.wait(TIMEOUT)
            except subprocess.TimeoutExpired:
                process.kill()
        self.config.cleanup()

    def _find_app(self):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == self.process.pid:
                return app
        return None

    @staticmethod
    def _child(obj, role):
        for child in obj:
            if child is not None and child.getRoleName() == role:
                return child
        return None

    def _event(self, event):
        kind = event.type
        if kind.startswith("window:"):
            try:
                self.windows.append((event.source.get_process_id(), kind.split(":")[1]))
            except Exception:  # the window may be gone
                pass
        elif kind.startswith("object:state-changed:focused") and event.detail1:
            self.focus = event.source
        elif kind.startswith("object:state-changed:showing") and event.detail1:
            source = event.source
            self.showing.append(source)
            try:
                if source.getRole() == pyatspi.ROLE_NOTIFICATION:
                    self.heard.append(source.name)
            except Exception:  # gone with a dialog that closed
                pass

    def pump(self):
        context = GLib.MainContext.default()
        while context.iteration(False):
            pass

    def wait(self, condition, what, timeout=TIMEOUT):
        deadline = time.monotonic() + timeout
        while True:
            self.pump()
            if self.process.poll() is not None:
                raise Failure(f"the program ended ({self.process.returncode}) while waiting for "
                              f"{what}: {self.process.stderr.read().decode(errors='replace')}")
            result = condition()
            if result:
                return result
            if time.monotonic() > deadline:
                raise Failure(f"no {what} within {timeout:.0f} s")
            time.sleep(0.02)

    def key(self, keys):
        """Keys by xdotool's names; "type:TEXT" types a text as a user does, key by key;
        "chord:alt+b" sends a chord at machine speed, all keys at once."""
        for part in keys.split():
            if part.startswith("chord:"):
                subprocess.run(["xdotool", "key", "--clearmodifiers", part[6:]], check=True)
                time.sleep(0.06)
            elif part.startswith("type:"):
                subprocess.run(["xdotool", "type", "--delay", "120", part[5:]], check=True)
            elif part.startswith("alt+") and len(part) == 5:
                # A letter after Alt, as a person presses it: Alt held first. xdotool's instant
                # chord, as a program's first Alt, now and then leaves the menu bar in keyboard
                # mode after the letter has done its work.
                for action in (["keydown", "alt"], ["key", part[4:]], ["keyup", "alt"]):
                    subprocess.run(["xdotool", *action], check=True)
                    time.sleep(0.05)
            else:
                subprocess.run(["xdotool", "key", "--clearmodifiers", part], check=True)
                time.sleep(0.06)

    def window_of(self, pid):
        found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(pid)],
                               capture_output=True, text=True, timeout=TIMEOUT).stdout.split()
        return found[-1] if found else None

    def focused(self):
        """The window's focused object by its state, for a focus given before we listened: the
        innermost one, but a tab row's, whose current tab reads as focused with it."""
        obj = self.window
        while obj.getRoleName() != "page tab list":
            inner = next((c for c in obj if c is not None and "focused" in states(c)), None)
            if inner is None:
                break
            obj = inner
        return obj if obj != self.window else None

    def find(self, role, name, root=None):
        """The first object of that role and name under root (the window), depth first."""
        stack = [root or self.window]
        while stack:
            obj = stack.pop()
            if obj is None:
                continue
            if obj.getRoleName() == role and obj.name == name:
                return obj
            stack.extend(reversed(list(obj)))
        return None


def line_heard(obj):
    """The line of a text a screen reader speaks on focus, as Orca 43 reads it: the line at the
    caret, cut into the runs of equal text attributes, which it joins and reads as far as the
    last run ends. Empty runs (start == end) make it drop the last character."""
    text = obj.queryText()
    count = text.characterCount
    if count == 0:
        return ""
    caret = min(max(0, text.caretOffset), count - 1)
    line, start, end = text.getTextAtOffset(caret, pyatspi.TEXT_BOUNDARY_LINE_START)
    first = last = None
    offset = start
    while offset < end:
        _, run_start, run_end = text.getAttributeRun(offset)
        if first is None:
            first = max(run_start, offset)
        last = run_end
        offset = max(run_end, offset + 1)
    return text.getText(max(start, first), min(end, last))


# ---- Expectations: each takes the session and returns None when met, else what was seen ----

def focus_on(role, name, *, checked=None, selected=None, value=None, description=None,
             telling=()):
    def check(s):
        f = s.focus
        if f is None:
            return "nothing focused"
        try:
            seen = (f.getRoleName(), f.name)
            st = states(f)
        except Exception as error:
            return f"focus object gone: {error}"
        if seen != (role, name):
            return f"focus on {describe(f)}"
        if checked is not None and ("checked" in st) != checked:
            return f"{describe(f)} checked={'checked' in st}"
        if selected is not None and ("selected" in st) != selected:
            return f"{describe(f)} selected={'selected' in st}"
        if description is not None and f.description != description:
            return f"{describe(f)} described as {f.description!r}"
        for part in telling:
            if part not in f.description:
                return f"{describe(f)} does not tell {part!r}: {f.description!r}"
        if value is not None:
            text = f.queryText().getText(0, -1)
            if text != value:
                return f"{describe(f)} reads {text!r}"
            spoken = line_heard(f)
            if spoken != value:
                return f"{describe(f)} is heard as {spoken!r}"
        return None
    check.label = f"focus [{role}] {name!r}" + (f" checked={checked}" if checked is not None else "") \
        + (f" value={value!r}" if value is not None else "")
    return check


def heard(text):
    def check(s):
        return None if text in s.heard[s.mark:] else f"heard {s.heard[s.mark:]!r}"
    check.label = f"heard {text!r}"
    return check


def heard_starting(text):
    """Something heard starts with text."""
    def check(s):
        seen = s.heard[s.mark:]
        return None if any(h.startswith(text) for h in seen) else f"heard {seen!r}"
    check.label = f"heard {text!r}…"
    return check


def heard_once(text):
    """text is heard, and nothing else is told with it: the step's announcements settle into that
    one line."""
    def check(s):
        seen = s.heard[s.mark:]
        if text not in seen:
            return f"heard {seen!r}"
        # Whatever else would be told comes within the settling time; wait past it.
        deadline = time.monotonic() + 1.5
        while time.monotonic() < deadline:
            s.pump()
            time.sleep(0.05)
        seen = s.heard[s.mark:]
        return None if seen == [text] else f"heard {seen!r}"
    check.label = f"heard only {text!r}"
    return check


def in_page(page):
    """The focused object stands in the page of that name, which a reader says on entering it."""
    def check(s):
        obj = s.focus
        while obj is not None and obj.getRoleName() != "frame":
            if obj.getRoleName() == "panel" and obj.name == page:
                return None
            obj = obj.parent
        return f"{describe(s.focus)} is in no panel {page!r}"
    check.label = f"in page {page!r}"
    return check


def in_column(column, place, count):
    """The focused colour is number place (from 1) of count in its column, a group named column,
    and labelled by nothing else."""
    def check(s):
        f = s.focus
        group = f.parent
        if group is None or (group.getRoleName(), group.name) != ("panel", column):
            return f"{describe(f)} stands in {describe(group)}"
        if (f.getIndexInParent() + 1, group.childCount) != (place, count):
            return f"{describe(f)} is {f.getIndexInParent() + 1} of {group.childCount}"
        for relation in f.getRelationSet():
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
                return f"{describe(f)} is labelled by {describe(relation.getTarget(0))}"
        # Qt 6.4 passes no group position, so the place is told as the description.
        if f.description != f"{place} / {count}":
            return f"{describe(f)} tells its place as {f.description!r}"
        return None
    check.label = f"{place} of {count} in column {column!r}, told"
    return check


def described(role, name, start):
    """An object of the window with that role and name has a description starting with start."""
    def check(s):
        obj = s.find(role, name)
        if obj is None:
            return "no such object"
        return None if obj.description.startswith(start) else f"described as {obj.description!r}"
    check.label = f"[{role}] {name!r} described as {start!r}…"
    return check


def no_loose_text(page):
    """The page holds no loose text of three words or more: Orca reads every such label (one that
    labels nothing) aloud each time the focus enters the page."""
    def check(s):
        box = s.find("panel", page)
        if box is None:
            return "no such page"
        stack = list(box)
        while stack:
            obj = stack.pop()
            if obj is None:
                continue
            if obj.getRoleName() == "label" and len(obj.name.split()) >= 3 \
                    and not obj.getRelationSet():
                return f"loose {describe(obj)}"
            if obj.getRoleName() not in ("combo box", "table"):
                stack.extend(obj)
        return None
    check.label = f"no loose text in {page!r}"
    return check


def nothing_old_told():
    """No announcement stays in the window once told."""
    def check(s):
        stack = [s.window]
        while stack:
            obj = stack.pop()
            if obj is None:
                continue
            if obj.getRoleName() == "notification" and obj.name:
                return f"{describe(obj)} stays"
            if obj.getRoleName() == "layered pane":
                return f"a stray {describe(obj)}"
            stack.extend(obj)
        return None
    check.label = "no announcement or layered pane left in the window"
    return check


def start_other():
    """Starts a second program window, which takes the focus as a new window does."""
    def check(s):
        if not s.others:
            s.others.append(subprocess.Popen([s.program], stdout=subprocess.DEVNULL,
                                             stderr=subprocess.DEVNULL, env=s.environment))
        return None if s.window_of(s.others[0].pid) else "no second window"
    check.label = "a second window"
    return check


def activate(which):
    """Activates the window of this program ("this") or the other one, as another program (a
    launcher, a notification) does."""
    def check(s):
        pid = s.process.pid if which == "this" else s.others[0].pid
        window = s.window_of(pid)
        if window is None:
            return "no window to activate"
        subprocess.run(["xdotool", "windowactivate", window], check=False)
        return None
    check.label = f"activate {which} window"
    return check


def left_active(which):
    """The last window event of this program says its window is active ("this") or not: never
    an activation reported as the window loses the focus."""
    def check(s):
        deadline = time.monotonic() + 1.0  # a late, wrong report would come within this
        while time.monotonic() < deadline:
            s.pump()
            time.sleep(0.05)
        own = [kind for pid, kind in s.windows[s.window_mark:] if pid == s.process.pid]
        wanted = "activate" if which == "this" else "deactivate"
        if not own or any(kind != wanted for kind in own):
            return f"this window reported {own!r}"
        return None
    check.label = f"{'this' if which == 'this' else 'the other'} window active, never the opposite"
    return check


def labelled(caption):
    """The focused object is labelled by a label of that text, which a reader says with it."""
    def check(s):
        for relation in s.focus.getRelationSet():
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
                names = [relation.getTarget(i).name for i in range(relation.getNTargets())]
                if caption in names:
                    return None
                return f"{describe(s.focus)} is labelled by {names!r}"
        return f"{describe(s.focus)} has no label"
    check.label = f"labelled {caption!r}"
    return check


def window_active():
    """The program's window reports itself active: a reader follows the focus only into the
    active window, and with none it follows nothing."""
    def check(s):
        return None if "active" in states(s.window) else f"{describe(s.window)} is not active"
    check.label = "the window active"
    return check


def in_window(role):
    """The focused object stands in a top-level window of that role (a dialog, an alert)."""
    def check(s):
        obj, top = s.focus, None
        try:
            while obj is not None and obj.getRoleName() != "application":
                top, obj = obj, obj.parent
            if top is None or top.getRoleName() != role:
                return f"{describe(s.focus)} is in {describe(top)}"
        except Exception as error:  # the focus was in a window since closed
            return f"focus object gone: {error}"
        return None
    check.label = f"focus in a {role}"
    return check


def named(role, name, *, checked=None, selected=None):
    """An object of the window with that role and name exists (and is, or is not, checked or
    selected)."""
    def check(s):
        obj = s.find(role, name)
        if obj is None:
            return "no such object"
        for state, wanted in (("checked", checked), ("selected", selected)):
            if wanted is not None and (state in states(obj)) != wanted:
                return f"{state}={state in states(obj)}"
        return None
    check.label = f"[{role}] {name!r}" + (f" checked={checked}" if checked is not None else "") \
        + (f" selected={selected}" if selected is not None else "")
    return check


def unnamed_in(role, group):
    """No object of that role in the group box is named after the group."""
    def check(s):
        box = s.find("panel", group)
        if box is None:
            return "no such group"
        stack = list(box)
        while stack:
            obj = stack.pop()
            if obj is None:
                continue
            if obj.getRoleName() == role and obj.name == group:
                return f"{describe(obj)} named after its group"
            stack.extend(obj)
        return None
    check.label = f"no [{role}] in {group!r} named after it"
    return check


def step(keys, *expectations):
    return (keys, expectations)


def down(n):
    return " ".join(["Down"] * n)



def run_page(s, name, steps):
    failures = []
    for number, (keys, expectations) in enumerate(steps, 1):
        # The first step hears all since the start: what the program says as it opens.
        s.mark = len(s.heard) if number > 1 else 0
        s.window_mark = len(s.windows)
        if keys:
            s.key(keys)
        for expect in expectations:
            try:
                s.wait(lambda: expect(s) is None, expect.label)
            except Failure:
                failures.append(f"{name} step {number} ({keys or 'start'}): expected "
                                f"{expect.label}, but {expect(s)}")
                return failures
        print(f"ok   {name} step {number}: {keys or 'start'} -> "
              + "; ".join(e.label for e in expectations), flush=True)
    return failures


def run(program, window, wanted):
    """Runs the pages of a window's tables named in wanted (all when empty). Each page starts
    from a freshly started program, as a user opening it, with the page's arguments if the
    tables give any."""
    failures = []
    for page in wanted or list(window.PAGES):
        s = Session(program, getattr(window, "ARGUMENTS", {}).get(page, ()))
        try:
            s.focus = s.wait(lambda: s.focus or s.focused(), "the window's first focus",
                             START_TIMEOUT)
            failures += run_page(s, page, window.PAGES[page])
        except Failure as error:
            failures.append(f"{page}: {error}")
        finally:
            s.close()
    for failure in failures:
        print("FAIL", failure, flush=True)
    return 1 if failures else 0
