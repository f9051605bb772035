# SPDX-License-Identifier: GPL-3.0-or-later
"""The main window's pages as a screen-reader user meets them: a full reading on each, the keys
and what the user must meet."""
from reader import (activate, described, down, focus_on, heard, heard_once, in_column, in_page,
                    left_active, named, no_loose_text, nothing_old_told, start_other, step,
                    unnamed_in)

RADIO = "radio button"

FOUR_BAND = [
    step("", focus_on("page tab list", "4 Bantlı Direnç")),
    # Entering the page's colours passes the page, the grid and the column, each named once.
    step("Tab", focus_on(RADIO, "1. bant: Siyah", checked=False), in_page("4 Bantlı Direnç"),
         in_column("1.BANT", 1, 10)),
    step(down(4), focus_on(RADIO, "1. bant: Sarı", checked=False), in_column("1.BANT", 5, 10)),
    step("space", focus_on(RADIO, "1. bant: Sarı", checked=True)),
    step("Tab " + down(7) + " space", focus_on(RADIO, "2. bant: Mor", checked=True)),
    step("Tab " + down(4) + " space", focus_on(RADIO, "3. bant: Kırmızı", checked=True),
         in_column("3.BANT", 5, 9), heard_once("4,7 kΩ")),
    # Enter chooses as Space does, and says so: a reader confirms only Space by itself.
    step("Tab " + down(6) + " Return", focus_on(RADIO, "4. bant: Altın", checked=True),
         heard("4. bant: Altın seçildi"), heard("4,7 kΩ, ± %5")),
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
         named(RADIO, "4. bant: Altın", checked=False), heard_once("Sayfa temizlendi")),
    step("Tab", focus_on("push button", "Program Hakkında")),
    # The About window takes the focus and tells its whole text; Escape closes it.
    step("space", focus_on("dialog", "Program Hakkında", telling=(
        "Vakro v2.1\nProgramlayan", "\nProgram Tarihi : 2009/10\n",
        "\nProgramın İçeriği : 4 ve 5 Bantlı Dirençlerin\n", " Kod Renk Okuyucusu\n",
        "\n1)- Verilen Renklere Göre Direncin Değerini Ohm'un Ast ve Üst\nKatlarını",
        "\n10)- Trimer Kondansatörün Tipi ve üzerindeki Renk Seçildiğinde\nKapasitesini"))),
    step("Escape", focus_on("push button", "Program Hakkında")),
    # A closed drop-down list tells its new choice on Down, and its choice as its text.
    # One line for the step: the choice with the reading it brings.
    step("shift+Tab shift+Tab Down", focus_on("combo box", "A = ± % 0,05 Tolerans",
                                              value="A = ± % 0,05 Tolerans"),
         heard_once("A = ± % 0,05 Tolerans, ± %0,05")),
    step("Down", heard_once("B = ± % 0,1 Tolerans, ± %0,1")),
    # Every control by its own name, none by the group around it.
    step("", named("text", "1. rakam"), named("text", "2. rakam"), named("text", "çarpan"),
         named("panel", "Direnç Rengi Bulma"), named("text", "Değeri :"),
         unnamed_in("push button", "Sonuçlar"), unnamed_in("panel", "Sonuçlar"),
         unnamed_in("text", "Sonuçlar"), unnamed_in("image", "4 Bantlı Direnç Önizleme")),
    # A typed value is heard whole when the focus comes back to it.
    step("shift+Tab 4 7 0 0 Tab shift+Tab", focus_on("text", "Değeri :", value="4700")),
    step("", nothing_old_told()),
]

# The finder: typing a value is told once, when the typing pauses, with the colours found; each
# column's Tab stop is then its found colour.
FINDER = [
    step("Tab Tab Tab Tab Tab", focus_on("text", "Değeri :")),
    # Four bands cannot carry 4750; the window shows 4,7 kΩ as it always has, and the reader
    # hears that it is not the value typed.
    step("type:4750", heard_once("4750: 4 bantla Sarı, Mor, Kırmızı: 4,7 kΩ")),
    step("shift+Tab", focus_on(RADIO, "4. bant: Kahverengi", checked=False)),
    step("shift+Tab", focus_on(RADIO, "3. bant: Kırmızı", checked=True)),
    step("shift+Tab", focus_on(RADIO, "2. bant: Mor", checked=True)),
    step("ctrl+Tab " + "Tab " * 5, focus_on("text", "Değeri :")),
    step("type:4750", heard_once("Sarı, Mor, Yeşil, Kahverengi: 4,75 kΩ")),
    step("Tab " + down(5), focus_on("combo box", "F = ± % 1  Tolerans"),
         heard("F = ± % 1  Tolerans, Sarı, Mor, Yeşil, Kahverengi, Kahverengi: 4,75 kΩ, ± %1")),
]

# Each page switch lands on the page's first control, inside the page named by its tab.
PAGE_SWITCHES = [
    step("ctrl+Tab", focus_on(RADIO, "1. bant: Siyah"), in_page("5 Bantlı Direnç"),
         in_column("1.BANT", 1, 10)),
    step("ctrl+Tab", focus_on(RADIO, "1. bant: Siyah"), in_page("Polyester Kondansatör"),
         nothing_old_told()),
    step("ctrl+Tab", focus_on("combo box", "Minyatür CV Seramik Trimer"),
         in_page("Trimer Kondansatör")),
    step("ctrl+Tab", focus_on(RADIO, "1. bant: Siyah"), in_page("4 Bantlı Direnç")),
    step("ctrl+shift+Tab", focus_on("combo box", "Minyatür CV Seramik Trimer")),
]

# Another window activated, by a program or by Alt+Tab: this one reports itself deactivated and
# nothing else, so that a reader follows the user; and activated again when it comes back.
WINDOW_SWITCHES = [
    step("", start_other(), left_active("other")),
    step("", activate("this"), left_active("this")),
    step("", activate("other"), left_active("other")),
    step("alt+Tab", left_active("this")),
    step("alt+Tab", left_active("other")),
    step("", activate("this"), left_active("this")),
    step("Tab", focus_on(RADIO, "1. bant: Siyah")),
]

FIVE_BAND = [
    step("ctrl+Tab", focus_on(RADIO, "1. bant: Siyah"), in_page("5 Bantlı Direnç")),
    # The page on display is the selected tab, and only that one.
    step("", named("page tab", "5 Bantlı Direnç", selected=True),
         named("page tab", "4 Bantlı Direnç", selected=False),
         named("page tab", "Trimer Kondansatör", selected=False)),
    step(down(4) + " space", focus_on(RADIO, "1. bant: Sarı", checked=True)),
    step("Tab " + down(7) + " space Tab " + down(5) + " space",
         focus_on(RADIO, "3. bant: Yeşil", checked=True)),
    step("Tab " + down(3) + " space", focus_on(RADIO, "4. bant: Kahverengi", checked=True),
         heard_once("4,75 kΩ")),
    step("Tab space", focus_on(RADIO, "5. bant: Kahverengi", checked=True),
         heard_once("4,75 kΩ, ± %1")),
    step("F6 Down Down", focus_on("text", "KiloOhm :", value="4,75")),
    step("Escape", focus_on(RADIO, "5. bant: Kahverengi", checked=True)),
    step("", named("text", "3. rakam"), named("text", "çarpan"),
         unnamed_in("push button", "Sonuçlar"), unnamed_in("panel", "Sonuçlar")),
]

POLYESTER = [
    step("ctrl+Tab ctrl+Tab", focus_on(RADIO, "1. bant: Siyah"), in_page("Polyester Kondansatör")),
    step("Down space", focus_on(RADIO, "1. bant: Kahverengi", checked=True)),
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
         named(RADIO, "5. bant: Kırmızı", checked=False), heard_once("Sayfa temizlendi")),
    step("Tab", focus_on("push button", "Program Hakkında")),
    step("", named("text", "1. rakam"), named("text", "çarpan"),
         unnamed_in("label", "Sonuçlar"), unnamed_in("filler", "Kondansatör Renkleri önizleme"),
         unnamed_in("push button", "Alfanümarik Kodlama Mantığı")),
]

TRIMMER = [
    # The page's paragraph is its description, not read out on every entry.
    step("ctrl+Tab ctrl+Tab ctrl+Tab", focus_on("combo box", "Minyatür CV Seramik Trimer"),
         in_page("Trimer Kondansatör"), no_loose_text("Trimer Kondansatör"),
         described("panel", "Trimer Kondansatör", "Trimer Kondansatörlerin boyutları")),
    # A new type resets the colour, which is told with the new reading.
    step("Down", heard_once("Minyatür Seramik Trimer, Mavi, 1,5..5 pf, 100 Vdc")),
    step("Up", heard_once("Minyatür CV Seramik Trimer, Kırmızı, 1,5..6 pf, 200 Vdc")),
    # The results by their captions, what they show as their description.
    step("F6", focus_on("label", "Kapasitesi (pikofarat) 1,5..6 pf", description="1,5..6 pf")),
    step("Tab", focus_on("label", "Çalışma Gerilimi (DC) 200 Vdc", description="200 Vdc")),
    step("Escape", focus_on("combo box", "Minyatür CV Seramik Trimer")),
    step("Down", focus_on("combo box", "Minyatür Seramik Trimer", value="Minyatür Seramik Trimer"),
         heard_once("Minyatür Seramik Trimer, Mavi, 1,5..5 pf, 100 Vdc")),
    step("", unnamed_in("panel", "Seçenekler"), named("push button", "Program Hakkında")),
]

PAGES = {"four-band": FOUR_BAND, "five-band": FIVE_BAND, "polyester": POLYESTER,
         "trimmer": TRIMMER, "finder": FINDER, "page-switches": PAGE_SWITCHES,
         "window-switches": WINDOW_SWITCHES}

