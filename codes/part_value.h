// SPDX-License-Identifier: GPL-3.0-or-later
// The one reader for a value a person types or a parts list holds, whatever program or form reads
// it: the part kind decides what a text means, so "104K" is 100 nF ±10 % on a capacitor, 10 µH
// ±10 % as an inductor code ("100K") and 104 kΩ on a resistor. Notations read (examples are the
// kind's own):
//   SI prefixes with or without the unit   4,7k  4.7 kΩ  10 kOhm  1meg  100nF  0,1µF  10uH  470m
//                                          100fF (f before F is femto, alone the farad: 1f)
//   IEC 60062 letter code, letter = point  4K7  R47  330R  4L7 (mΩ)  2G2  1T  4n7  4µ7  4m7  1F0
//   a tolerance letter right after         4K7J  4K7 J  47KF  2R2B  104K  4n7J  100nFK
//   EIA-198 three-digit capacitor code     104 (100 nF)  479 (4,7 pF)  47 (pF)
//   inductor codes in µH                   101 (100 µH)  100K (10 µH ±10 %)  4R7  47N (nH)
// Ω is the Greek capital omega or the ohm sign, µ the micro sign, the Greek mu or u; blanks between
// a number and its letters are allowed. A value no part of the kind can have is refused, as is
// one whose point has three digits after it ending in 0 ("4.700", "4,700 pF": grouped thousands
// to some writers).
#pragma once

#include "decimal.h"
#include "designer_values.h"

#include <optional>
#include <string>
#include <string_view>

namespace codes {

struct ToleranceMark {
    char letter = 0;                 // 'J'; 0 when not written as a letter
    std::optional<Decimal> percent;  // ±5 %
    std::optional<Decimal> absolute; // B C D on capacitors below 10 pF: ±0,1 pF, in farads
    bool plus80minus20 = false;      // Z
};

struct PartValue {
    PartKind kind = PartKind::Resistor;
    Decimal value; // ohms, farads or henries
    std::optional<ToleranceMark> tolerance;
};

struct PartValueResult {
    std::optional<PartValue> reading;
    std::string error; // why the text was not understood, naming it
};

PartValueResult readPartValue(std::string_view text, PartKind kind);

// A value to be written as a code, in the kind's unit (ohms, farads, henries). A bare number is in
// the unit the kind's codes count in here: picofarads ("4700"), microhenries ("100" is 100 µH),
// ohms, as a code would be no value to encode, but a capacitor's bare decimal ("0,1") is refused;
// anything else is read by readPartValue. error says why not, naming the text; zero has no code.
// A tolerance letter typed with the value ("4n7J") is kept, to be printed after the code.
struct EncodeResult {
    std::optional<Decimal> value;
    std::string error;
    char toleranceLetter = 0;
};
EncodeResult valueToEncode(std::string_view text, PartKind kind);

// valueToEncode of a capacitor, in picofarads.
struct PicofaradsResult {
    std::optional<Decimal> picofarads;
    std::string error;
    char toleranceLetter = 0;
};
PicofaradsResult picofaradsToEncode(std::string_view text);

// What a tolerance letter means on a part of the kind at the value; nullopt for a letter that is
// none. B, C and D are absolute below 10 pF on capacitors, percentages otherwise.
std::optional<ToleranceMark> toleranceOfLetter(char letter, PartKind kind, const Decimal &value);

// Why a number ("4.700", "4,700") is refused, when its point has three digits after it ending in
// 0: thousands apart in one country's writing, three decimals in another's; empty otherwise.
std::string groupedThousands(std::string_view number);

// "direnç", "kondansatör", "bobin": the kind as messages name it.
std::string_view kindWord(PartKind kind);
// "Ω", "F", "H".
std::string_view unitOf(PartKind kind);

} // namespace codes
