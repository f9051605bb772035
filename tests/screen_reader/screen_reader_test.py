# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen-reader user meets in Vakro, read from the AT-SPI tree and its events while
keys go to the window through the X server, as Orca would meet it.

Each page is a table of steps: the keys pressed, then what must hold, by name, role and state of
the focused object, and the announcement a screen reader speaks. Waits poll the events with a
deadline, so a loaded machine is slower, not wrong.

    screen_reader_test.py PROGRAM [PAGE...]
"""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

TIMEOUT = 15.0  # seconds for anything to arrive on a busy machine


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
    """The program under the bridge, the events it sends, and the keys we send it."""

    def __init__(self, program):
        self.focus = None
        self.heard = []  # announcements, in order
        self.showing = []  # objects reported as newly showing
        pyatspi.Registry.registerEventListener(
            self._event, "object:state-changed:focused", "object:state-changed:showing",
            "object:state-changed:visible", "object:state-changed:checked")
        self.process = subprocess.Popen([program], stdout=subprocess.DEVNULL,
                                        stderr=subprocess.PIPE)
        self.app = self.wait(self._find_app, "the program on the accessibility bus")
        self.window = self.wait(lambda: self._child(self.app, "frame"), "the main window frame")

    def close(self):
        self.process.terminate()
        try:
            self.process.wait(TIMEOUT)
        except subprocess.TimeoutExpired:
            self.process.kill()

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
        if kind.startswith("object:state-changed:focused") and event.detail1:
            self.focus = event.source
        elif kind.startswith("object:state-changed:showing") and event.detail1:
            source = event.source
            self.showing.append(source)
            if source.getRole() == pyatspi.ROLE_NOTIFICATION:
                self.heard.append(source.name)

    def pump(self):
        context = GLib.MainContext.default()
        while context.iteration(False):
            pass

    def wait(self, condition, what):
        deadline = time.monotonic() + TIMEOUT
        while True:
            self.pump()
            if self.process.poll() is not None:
                raise Failure(f"the program ended ({self.process.returncode}) while waiting for "
                              f"{what}: {self.process.stderr.read().decode(errors='replace')}")
            result = condition()
            if result:
                return result
            if time.monotonic() > deadline:
                raise Failure(f"no {what} within {TIMEOUT:.0f} s")
            time.sleep(0.02)

    def key(self, keys):
        subprocess.run(["xdotool", "key", "--clearmodifiers", "--delay", "60"] + keys.split(),
                       check=True)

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


# ---- The pages: a full reading on each, keys and what a user must meet ----

RADIO = "radio button"

FOUR_BAND = [
    step("", focus_on("page tab list", "4 Bantlı Direnç")),
    step("Tab", focus_on(RADIO, "1. bant: Siyah", checked=False)),
    step(down(4), focus_on(RADIO, "1. bant: Sarı", checked=False)),
    step("space", focus_on(RADIO, "1. bant: Sarı", checked=True)),
    step("Tab " + down(7) + " space", focus_on(RADIO, "2. bant: Mor", checked=True)),
    step("Tab " + down(4) + " space", focus_on(RADIO, "3. bant: Kırmızı", checked=True),
         heard("4,7 kΩ")),
    step("Tab " + down(6) + " space", focus_on(RADIO, "4. bant: Altın", checked=True),
         heard("4,7 kΩ, ± %5")),
    # F6 reads the results, which are no Tab stops, one by one; Escape returns.
    step("F6", focus_on("text", "GigaOhm :", value="0,0000047")),
    step("Tab", focus_on("text", "MegaOhm :", value="0,0047")),
    step("Down Down", focus_on("text", "Ohm :", value="4700")),
    step("Up Up Up", focus_on("text", "GigaOhm :")),
    step("Up", focus_on("text", "Tolerans ±", value="J = ± % 5  Tolerans")),
    step("Escape", focus_on(RADIO, "4. bant: Altın", checked=True)),
    step("F6", focus_on("text", "GigaOhm :")),
    step("F6", focus_on(RADIO, "4. bant: Altın", checked=True)),
    # The first column's stop stays on the chosen panel, which still reads as chosen.
    step("shift+Tab shift+Tab shift+Tab", focus_on(RADIO, "1. bant: Sarı", checked=True)),
    # Temizle empties the reading: no panel is chosen any more.
    step("Tab Tab Tab Tab Tab Tab", focus_on("push button", "Temizle")),
    step("space", named(RADIO, "1. bant: Sarı", checked=False),
         named(RADIO, "4. bant: Altın", checked=False)),
    step("Tab", focus_on("push button", "Program Hakkında")),
    # The About window takes the focus and tells its whole text; Escape closes it.
    step("space", focus_on("dialog", "Program Hakkında", telling=(
        "Vakro v2.1\nProgramlayan", "\nProgram Tarihi : 2009/10\n",
        "\nProgramın İçeriği : 4 ve 5 Bantlı Dirençlerin\n", " Kod Renk Okuyucusu\n",
        "\n1)- Verilen Renklere Göre Direncin Değerini Ohm'un Ast ve Üst\nKatlarını",
        "\n10)- Trimer Kondansatörün Tipi ve üzerindeki Renk Seçildiğinde\nKapasitesini"))),
    step("Escape", focus_on("push button", "Program Hakkında")),
    # A closed drop-down list tells its new choice on Down, and its choice as its text.
    step("shift+Tab shift+Tab Down", focus_on("combo box", "A = ± % 0,05 Tolerans",
                                              value="A = ± % 0,05 Tolerans"),
         heard("A = ± % 0,05 Tolerans")),
    # Every control by its own name, none by the group around it.
    step("", named("text", "1. rakam"), named("text", "2. rakam"), named("text", "çarpan"),
         named("panel", "Direnç Rengi Bulma"), named("text", "Değeri :"),
         unnamed_in("push button", "Sonuçlar"), unnamed_in("panel", "Sonuçlar"),
         unnamed_in("text", "Sonuçlar"), unnamed_in("image", "4 Bantlı Direnç Önizleme")),
    # A typed value is heard whole when the focus comes back to it.
    step("shift+Tab 4 7 0 0 Tab shift+Tab", focus_on("text", "Değeri :", value="4700")),
]

FIVE_BAND = [
    step("ctrl+Tab", focus_on("page tab", "5 Bantlı Direnç")),
    # The page on display is the selected tab, and only that one.
    step("", focus_on("page tab", "5 Bantlı Direnç", selected=True),
         named("page tab", "4 Bantlı Direnç", selected=False),
         named("page tab", "Trimer Kondansatör", selected=False)),
    step("Tab " + down(4) + " space", focus_on(RADIO, "1. bant: Sarı", checked=True)),
    step("Tab " + down(7) + " space Tab " + down(5) + " space",
         focus_on(RADIO, "3. bant: Yeşil", checked=True)),
    step("Tab " + down(3) + " space", focus_on(RADIO, "4. bant: Kahverengi", checked=True),
         heard("4,75 kΩ")),
    step("Tab space", focus_on(RADIO, "5. bant: Kahverengi", checked=True),
         heard("4,75 kΩ, ± %1")),
    step("F6 Down Down", focus_on("text", "KiloOhm :", value="4,75")),
    step("Escape", focus_on(RADIO, "5. bant: Kahverengi", checked=True)),
    step("", named("text", "3. rakam"), named("text", "çarpan"),
         unnamed_in("push button", "Sonuçlar"), unnamed_in("panel", "Sonuçlar")),
]

POLYESTER = [
    step("ctrl+Tab ctrl+Tab", focus_on("page tab", " Polyester Kondansatör ")),
    step("Tab Down space", focus_on(RADIO, "1. bant: Kahverengi", checked=True)),
    step("Tab space", focus_on(RADIO, "2. bant: Siyah", checked=True)),
    step("Tab Down space", focus_on(RADIO, "3. bant: Sarı", checked=True), heard("100 nF")),
    step("Tab Down Down space", focus_on(RADIO, "4. bant: Beyaz", checked=True),
         heard("100 nF, ± %10")),
    step("Tab Down space", focus_on(RADIO, "5. bant: Kırmızı", checked=True),
         heard("100 nF, ± %10, 250 V")),
    step("F6", focus_on("text", "pF - Pikofarat", value="100000")),
    step("Down", focus_on("text", "nF - Nonofarat", value="100")),
    step("shift+Tab shift+Tab", focus_on("text", "Volt", value="250 V")),
    step("Escape", focus_on(RADIO, "5. bant: Kırmızı", checked=True)),
    step("Tab", focus_on("push button", "Temizle")),
    step("space", named(RADIO, "1. bant: Kahverengi", checked=False),
         named(RADIO, "5. bant: Kırmızı", checked=False)),
    step("Tab", focus_on("push button", "Program Hakkında")),
    step("", named("text", "1. rakam"), named("text", "çarpan"),
         unnamed_in("label", "Sonuçlar"), unnamed_in("filler", "Kondansatör Renkleri önizleme"),
         unnamed_in("push button", "Alfanümarik Kodlama Mantığı")),
]

TRIMMER = [
    step("ctrl+Tab ctrl+Tab ctrl+Tab", focus_on("page tab", "Trimer Kondansatör")),
    step("Tab Down", heard("1,5..5 pf, 100 Vdc")),
    step("Up", heard("1,5..6 pf, 200 Vdc")),
    # The results by their captions, what they show as their description.
    step("F6", focus_on("label", "Kapasitesi (pikofarat) 1,5..6 pf", description="1,5..6 pf")),
    step("Tab", focus_on("label", "Çalışma Gerilimi (DC) 200 Vdc", description="200 Vdc")),
    step("Escape", focus_on("combo box", "Minyatür CV Seramik Trimer")),
    step("Down", focus_on("combo box", "Minyatür Seramik Trimer", value="Minyatür Seramik Trimer"),
         heard("Minyatür Seramik Trimer")),
    step("", unnamed_in("panel", "Seçenekler"), named("push button", "Program Hakkında")),
]

PAGES = {"four-band": FOUR_BAND, "five-band": FIVE_BAND, "polyester": POLYESTER,
         "trimmer": TRIMMER}


def run_page(s, name, steps):
    failures = []
    for number, (keys, expectations) in enumerate(steps, 1):
        s.mark = len(s.heard)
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


def main():
    program = sys.argv[1]
    wanted = sys.argv[2:] or list(PAGES)
    failures = []
    for page in wanted:
        # Each page starts from a freshly started window, as a user opening the program.
        s = Session(program)
        try:
            s.mark = 0
            s.wait(lambda: s.focus is not None or s.find("page tab list", "4 Bantlı Direnç"),
                   "the window's first focus")
            if s.focus is None:
                s.focus = s.wait(lambda: next((o for o in [s.find("page tab", "4 Bantlı Direnç")]
                                               if o and "focused" in states(o)), None),
                                 "the focused first tab")
            failures += run_page(s, page, PAGES[page])
        except Failure as error:
            failures.append(f"{page}: {error}")
        finally:
            s.close()
    for failure in failures:
        print("FAIL", failure, flush=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
