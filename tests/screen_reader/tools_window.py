# SPDX-License-Identifier: GPL-3.0-or-later
"""The tools window's pages as a screen-reader user meets them: reaching each page by keyboard,
every control the Tab key reaches by its name and role, and one answer told once when the typing
pauses."""
import os

from reader import (focus_on, heard, heard_once, heard_starting, in_page, in_window, labelled,
                    named, step, window_active)

LIST = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "parts_lists",
                    "kicad_csv.csv")


def tab_round(page, controls):
    """Tab from the tab row through the page's controls, each named, in the page, and round
    to the tab row again: no control is left out or reached twice."""
    return [step("Tab", focus_on(role, name), in_page(page)) for role, name in controls] + [
        step("Tab", focus_on("page tab list", page))]


CODES = [
    # The focus starts in the page's first input: the first keys typed are never lost.
    step("", focus_on("text", "İşaret ya da değer"), in_page("Kodlar")),
    step("shift+Tab", focus_on("page tab list", "Kodlar")),
    *tab_round("Kodlar", [("text", "İşaret ya da değer"), ("combo box", "Her biri")]),
    step("Tab", focus_on("text", "İşaret ya da değer")),
    # Told once when the typing pauses, not once a key.
    step("type:4k7", heard_once("Direnç (değer): 4,7 kΩ · E3, E6, E12, E24, E192 serisi")),
    # F6 walks the answers, no Tab stops of their own: each reading, each code, the band names.
    step("F6", focus_on("label", "1. okuma: Direnç (değer): 4,7 kΩ · E3, E6, E12, E24, E192 serisi")),
    # A code is labelled by its caption, which its name does not say again.
    step("Tab", focus_on("label", "472"), labelled("Üç haneli SMD kodu:")),
    step("Down", focus_on("label", "4701"), labelled("Dört haneli SMD kodu:")),
    step("shift+Tab shift+Tab", focus_on("label", "1. okuma: Direnç (değer): 4,7 kΩ · E3, E6, E12, "
                                                  "E24, E192 serisi")),
    step("Up", focus_on("label", "Beş bant: Sarı Mor Siyah Kahverengi Kahverengi")),
    step("Escape", focus_on("text", "İşaret ya da değer")),
    # Several readings are walked one by one.
    step("ctrl+a type:472", heard_once("Direnç (SMD kodu): 4,7 kΩ · E3, E6, E12, E24, E192 serisi; "
                                       "4 okuma")),
    step("F6 Tab Tab Tab", focus_on("label", "4. okuma: Bobin (değer): 4,7 mH · E3, E6, E12, E24, "
                                             "E192 serisi")),
    step("F6", focus_on("text", "İşaret ya da değer")),
]

COMBINATIONS = [
    step("", focus_on("text", "İşaret ya da değer")),
    # Ctrl+Tab reaches the next page from inside a page, and its first control.
    step("ctrl+Tab", focus_on("text", "Hedef direnç"), in_page("Birleşim")),
    step("shift+Tab", focus_on("page tab list", "Birleşim")),
    *tab_round("Birleşim", [("text", "Hedef direnç"), ("combo box", "E24"),
                            ("combo box", "Değerlerinki (± %5)"),
                            ("spin button", "En çok direnç"),
                            ("text", "Kullanılmayacak değerler"), ("table", "Birleşimler")]),
    step("Tab", focus_on("text", "Hedef direnç")),
    # 12 kΩ ‖ 36 kΩ = 432/48 kΩ = 9 kΩ, both of E24.
    step("type:9k", heard_once("E24, ± %5, en çok 2 direnç: 10 birleşim; 12k ‖ 36k = 9 kΩ, tam; "
                               "8,55–9,45 kΩ")),
    # Every drop-down list is labelled by its caption; a step of the series says it once.
    step("Tab", focus_on("combo box", "E24"), labelled("Değerler:")),
    step("Down", focus_on("combo box", "E48"),
         heard_once("E48, ± %2, en çok 2 direnç: 10 birleşim; 750 + 8k25 = 9 kΩ, tam; "
                    "8,82–9,18 kΩ")),
    step("Tab", focus_on("combo box", "Değerlerinki (± %2)"), labelled("Tolerans:")),
    # The table is entered on its first row, read with the column's caption; Down goes on to
    # the second.
    step("Tab Tab Tab", focus_on("table cell", "Sıra 1")),
    step("Down", focus_on("table cell", "Sıra 2")),
    step("F6", focus_on("label", "Sonuç: E48, ± %2, en çok 2 direnç: 10 birleşim")),
    step("Escape", focus_on("table cell", "Sıra 2")),
    # Alt and a page's letter reach it from inside another page: no control there has the
    # letter too, which would take the first press.
    step("alt+k", named("page tab", "Kodlar", selected=True)),
    step("alt+b", named("page tab", "Birleşim", selected=True)),
]

DIVIDER = [
    step("", focus_on("text", "İşaret ya da değer")),
    # Ctrl+Tab goes on from a drop-down list too, which would take it as a letter to search for.
    step("Tab ctrl+Tab", focus_on("text", "Hedef direnç"), in_page("Birleşim")),
    step("Tab ctrl+Tab", focus_on("combo box", "Giriş ve çıkış gerilimi"), in_page("Bölücü")),
    step("shift+Tab", focus_on("page tab list", "Bölücü")),
    *tab_round("Bölücü", [("combo box", "Giriş ve çıkış gerilimi"),
                          ("text", "Giriş gerilimi (V)"), ("text", "Çıkış gerilimi (V)"),
                          ("combo box", "E24"), ("combo box", "Değerlerinki (± %5)"),
                          ("text", "Toplam direnç R1 + R2 (isteğe bağlı)"),
                          ("table", "Bölücüler")]),
    step("Tab Tab type:5 Tab", focus_on("text", "Çıkış gerilimi (V)")),
    # 5 V · 16/(51 + 16) = 1,194 V, 0,5 % under 1,2 V. The table of pairs fills, and the focus
    # stays in the box: a table cell told as focused would take the reader there.
    # At the parts' ±5 %: 5 V · 15,2/(15,2 + 53,55) = 1,105 V to 5 V · 16,8/(16,8 + 48,45) = 1,287 V.
    step("type:1,2", heard_once("R1 51 kΩ, R2 16 kΩ: Vout ≈ 1,194 V, %-0,498; ± %5 ile 1,105–1,287 V"),
         focus_on("text", "Çıkış gerilimi (V)", value="1,2")),
]

PARTS_LIST = [
    # A list named on the command line opens on its page, and its summary is told once.
    # C1, C2, C5, C3, R1 to R4, R5, U1: ten parts on five lines; 5 kΩ is of no series.
    step("", named("page tab", "Liste", selected=True),
         heard_once("kicad_csv.csv: 10 parça: 9 okundu, 0 okunamadı, 0 takılmayacak, "
                    "1 denetlenmedi; 1 sorun"),
         focus_on("push button", "Parça listesi aç")),
    step("shift+Tab", focus_on("page tab list", "Liste")),
    *tab_round("Liste", [("push button", "Parça listesi aç"),
                         ("push button", "Panodaki listeyi yapıştır"),
                         ("check box", "Yalnız sorunlar"), ("push button", "Satırları kopyala"),
                         ("push button", "CSV olarak kaydet"),
                         ("combo box", "Toleransın istediği seri"), ("table cell", "Durum Tamam")]),
    step("Tab", focus_on("push button", "Parça listesi aç")),
    # The check's drop-down list is named by its text, as Qt names every one on Linux, and
    # labelled by its caption, which a reader says with it.
    step("shift+Tab shift+Tab shift+Tab", focus_on("combo box", "Toleransın istediği seri"),
         labelled("Denetim:")),
    step("Tab Tab Tab", focus_on("push button", "Parça listesi aç")),
    # With only the problems shown, the table is entered on the first problem, never past it.
    step("Tab Tab", focus_on("check box", "Yalnız sorunlar", checked=False)),
    step("space", focus_on("check box", "Yalnız sorunlar", checked=True)),
    step("Tab Tab Tab Tab", focus_on("table cell", "Durum Sorun")),
    # A table the focus has left tells no row when a filter moves its rows: the reader stays
    # on the box ticked, which tells its state.
    step("shift+Tab shift+Tab shift+Tab shift+Tab space",
         focus_on("check box", "Yalnız sorunlar", checked=False)),
    step("Tab Tab Tab Tab Down Down Down Down", focus_on("table cell", "Durum Denetlenmedi")),
    step("shift+Tab shift+Tab shift+Tab shift+Tab space",
         focus_on("check box", "Yalnız sorunlar", checked=True)),
    # Back in the table, the row the filter left in place of the one read.
    step("Tab Tab Tab Tab", focus_on("table cell", "Durum Sorun")),
    step("alt+k", named("page tab", "Kodlar", selected=True)),
]

LABELS = [
    step("", focus_on("text", "İşaret ya da değer")),
    step("alt+e", named("page tab", "Etiket", selected=True),
         focus_on("combo box", "Standart seri"), in_page("Etiket")),
    step("shift+Tab", focus_on("page tab list", "Etiket")),
    *tab_round("Etiket", [
        ("combo box", "Standart seri"), ("combo box", "Direnç"), ("combo box", "E12"),
        ("combo box", "10 Ω"),
        ("combo box", "1 MΩ"), ("combo box", "A4, 3 × 8 etiket, 70 × 37 mm (Zweckform 3474)"),
        ("combo box", "A4"), ("spin button", "Sütun"), ("spin button", "Satır"),
        ("spin button", "Etiket genişliği (mm)"), ("spin button", "Etiket boyu (mm)"),
        ("spin button", "Yatay adım (mm)"), ("spin button", "Dikey adım (mm)"),
        ("spin button", "Üst kenar boşluğu (mm)"), ("spin button", "Sol kenar boşluğu (mm)"),
        ("spin button", "Güvenli kenar payı (mm)"),
        ("spin button", "Kullanılmış etiket"), ("spin button", "Önizlenen sayfa"),
        ("push button", "Baskı önizleme"), ("push button", "Yazdır"),
        ("push button", "PDF olarak kaydet"), ("push button", "Hizalama sayfası")]),
    # A step of the series' drop-down list, one line with the answer it brings. E24 from 10 Ω to
    # 1 MΩ: 24 values in each of five decades and 1 MΩ, three by eight a page.
    step("Tab Tab Tab Down", focus_on("combo box", "E24"),
         heard_once("E24, 121 etiket, 6 sayfa")),
    step("F6 Tab", focus_on("label", "121 etiket, 6 sayfa"), labelled("Etiketler:")),
    step("Escape", focus_on("combo box", "E24")),
]

# Saving over an existing PDF: the focus comes back to the button, in the active window, each
# time; Qt 6.4 reported the window activated as it lost the focus to the dialog, and after the
# dialog a reader found no active window.
PDF = [
    step("alt+e", named("page tab", "Etiket", selected=True),
         focus_on("combo box", "Standart seri")),
    step("shift+Tab shift+Tab shift+Tab", focus_on("push button", "PDF olarak kaydet")),
    step("space", focus_on("text", "Dosya adı:"), in_window("dialog")),
    # The file is written off the window's thread: its announcement says it is done, and the
    # focus must still be on the button then.
    step("Return", focus_on("push button", "PDF olarak kaydet"), window_active(),
         heard_starting("Kaydedildi: etiketler.pdf, "), focus_on("push button", "PDF olarak kaydet"),
         window_active()),
] + [s for _ in range(10) for s in (
    step("space", focus_on("text", "Dosya adı:"), in_window("dialog")),
    step("Return", in_window("alert")),
    step("shift+Tab", focus_on("push button", "Evet")),
    # Each save is told, the same file again too.
    step("space", focus_on("push button", "PDF olarak kaydet"), window_active(),
         heard_starting("Kaydedildi: etiketler.pdf, "), focus_on("push button", "PDF olarak kaydet"),
         window_active()),
)]

# The print preview: its controls named, and the page in view told as the pages scroll. E12 from
# 10 Ω to 1 MΩ is 61 labels, three pages of 24.
PREVIEW = [
    step("alt+e", named("page tab", "Etiket", selected=True),
         focus_on("combo box", "Standart seri")),
    step("shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab",
         focus_on("push button", "Baskı önizleme")),
    step("space", focus_on("panel", "Baskı önizleme"), in_window("dialog")),
    step("Next", heard("Sayfa 2 / 3")),
    step("Next", heard("Sayfa 3 / 3")),
    step("Prior Prior", heard("Sayfa 1 / 3")),
    step("Tab", focus_on("push button", "Yazdır")),
    step("Tab", focus_on("push button", "Kapat")),
    step("Tab", focus_on("combo box", "Sayfaya sığdır"), labelled("Büyütme:")),
    step("Tab", focus_on("panel", "Baskı önizleme")),
    step("Escape", focus_on("push button", "Baskı önizleme"), window_active()),
]

# Alt+letter chords at machine speed: the focus goes to the page's first input and stays there,
# never in the menu bar, so the Tab after the chord walks the page. The screen-reader bridge of
# Qt 6.4 sent the Alt press late, which armed the menu bar again after the letter.
ALT_CHORDS = [step("", focus_on("text", "İşaret ya da değer"))] + [s for _ in range(8) for s in (
    step("chord:alt+b Tab", named("page tab", "Birleşim", selected=True),
         focus_on("combo box", "E24")),
    step("chord:alt+k Tab", named("page tab", "Kodlar", selected=True),
         focus_on("combo box", "Her biri")),
)]

PAGES = {"codes": CODES, "combinations": COMBINATIONS, "divider": DIVIDER, "list": PARTS_LIST,
         "labels": LABELS, "pdf": PDF, "preview": PREVIEW,
         "alt-chords": ALT_CHORDS}
ARGUMENTS = {"list": [LIST]}
