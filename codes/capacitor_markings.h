// SPDX-License-Identifier: GPL-3.0-or-later
// The markings of capacitors beyond the three-digit code: the two-character code of SMD ceramic
// chips (EIA-198), the voltage letter and the "value voltage" prints of tantalum and electrolytic
// capacitors, and the dielectric codes of ceramic capacitors (EIA class 1 and class 2).
#pragma once

#include "decimal.h"
#include "printed_codes.h"
#include "value_codes.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace codes {

// The two-character code: a letter for two significant figures and a digit for the power of ten
// in picofarads, 9 for x0,1: "A5" 100 nF, "S3" 4,7 nF, "J5" 0,22 µF, "A9" 0,1 pF. The upper-case
// letters carry the E24 figures (no I and O); the lower-case ones the figures between them (a 2,5,
// b 3,5, c 3,5, d 4,0, e 4,5, f 5,0, m 6,0, n 7,0, t 8,0, g and y 9,0). A letter before them
// names the maker ("KA2": 100 pF from Kemet). Case counts: "a5" is not "A5".
struct TwoCharacterReading {
    Decimal picofarads;
    char maker = 0;             // the leading letter, 0 without one
    std::string_view makerName; // "Kemet" for the letters whose maker is known, else empty
    // Some makers' tables give b as 3,0 rather than 3,5: that reading, for a code with b.
    std::optional<Decimal> otherPicofarads;
};
struct TwoCharacterResult {
    std::optional<TwoCharacterReading> reading;
    std::string error;
};
TwoCharacterResult readTwoCharacterCode(std::string_view code);

// The code of a value in picofarads above zero, upper-case letters first ("A5"); a value no code
// carries gets the nearest one that does (0,1 pF to 910 µF).
CodeFor twoCharacterCodeFor(const Decimal &picofarads);

// Tantalum and electrolytic capacitors. The rated voltage letter of the chip codes: e 2,5 V,
// G 4, J 6,3, A 10, C 16, D 20, E 25, V 35, H 50 (case counts: e and E differ).
std::optional<Decimal> voltageLettered(char letter);
// The letter of a rated voltage in that table, or 0.
char voltageLetterFor(const Decimal &volts);

struct ElectrolyticReading {
    Decimal picofarads;
    std::optional<Decimal> volts;
    char voltageLetter = 0; // as printed; 0 when the voltage was written out or not given
    // A three-digit code whose third digit is 7 (x10^7 pF: "107" 100 µF), which tantalum makers
    // print though the ceramic code has no such multiplier.
    bool sevenAsMultiplier = false;
};
struct ElectrolyticResult {
    std::optional<ElectrolyticReading> reading;
    std::string error;
};
// "A475" and "475A" (the voltage letter before or after the three digits, which may end in 7:
// "A107"), "475" alone, and value and voltage as printed on larger parts: "47 16V", "47 1C",
// "47µ16", "47u 16V", "4,7µF 35V", "10 6V3", "2µ2 50V". A bare value is in microfarads. After µ
// (or u) two or more digits are the voltage ("47µ16"); one digit is the decimal point ("4µ7").
ElectrolyticResult readElectrolyticCode(std::string_view code);

// The chip code of a value and voltage ("A475"): the three digits, 7 allowed as the third, behind
// the voltage letter. Empty code and the nearest value when three digits cannot carry the value;
// the letter is left out when the voltage has none.
struct ElectrolyticCode {
    CodeFor digits;     // "475", or nearest
    char voltageLetter; // 0 when the voltage is not in the table
};
ElectrolyticCode electrolyticCodeFor(const Decimal &picofarads, const Decimal &volts);

// The two-character voltage code of film and electrolytic capacitors (EIA and IEC alike): a digit
// for the power of ten and a letter for the figure, "0J" 6,3 V, "1H" 50 V, "2A" 100 V, "2W" 450 V,
// "3A" 1 kV. Upper case only: the letters are those of the rated voltage series.
struct VoltageCodeFigure {
    char letter;
    int centivolts; // the figure at digit 0, in hundredths of a volt: B 125 for 1,25 V
};
// clang-format off
inline constexpr std::array<VoltageCodeFigure, 17> kVoltageCodeFigures{{
    {'A', 100}, {'Q', 110}, {'B', 125}, {'T', 150}, {'C', 160}, {'Z', 180}, {'D', 200},
    {'P', 220}, {'E', 250}, {'F', 315}, {'V', 350}, {'G', 400}, {'W', 450}, {'H', 500},
    {'L', 550}, {'J', 630}, {'K', 800},
}};
// clang-format on
inline constexpr int kVoltageCodeHighestDigit = 3; // 3A is 1 kV, 3L 5,5 kV

constexpr bool voltageFiguresRise() {
    for (std::size_t i = 1; i < kVoltageCodeFigures.size(); ++i)
        if (kVoltageCodeFigures[i].centivolts <= kVoltageCodeFigures[i - 1].centivolts)
            return false;
    return true;
}
static_assert(voltageFiguresRise());

// The volts of a code ("2A" -> 100); nullopt for any other text.
std::optional<Decimal> voltageCoded(std::string_view code);

// A capacitor code with its rated voltage, as film and many electrolytic capacitors print it: the
// voltage code before or after the code, with or without a blank ("2A104J", "2A 104J", "104J 2A",
// "1H474K"), or the volts written out behind it ("104J100V", "104K 63V", "474K 1kV").
struct VoltageMarking {
    CapacitorReading capacitor;
    Decimal volts;
    std::string voltageCode; // "2A" as printed; empty when the volts were written out
};
struct VoltageMarkingResult {
    std::optional<VoltageMarking> reading;
    std::string error;
};
VoltageMarkingResult readVoltageMarking(std::string_view text);

// Ceramic dielectrics. Class 2 (EIA): a letter for the lowest temperature (X -55 °C, Y -30,
// Z +10), a digit for the highest (2 +45, 4 +65, 5 +85, 6 +105, 7 +125, 8 +150, 9 +200) and a
// letter for the change of capacitance over that range (A ±1 % ... R ±15 %, S ±22 %, T +22/-33,
// U +22/-56, V +22/-82): "X7R", "Y5V", "Z5U". Class 1 (EIA): a letter for the significant
// figure of the temperature coefficient, a digit for its multiplier and a letter for its
// tolerance: "C0G" 0 ±30 ppm/K, "U2J" -750 ±120 ppm/K; the older names NP0 (C0G), N750 and P100
// (the coefficient alone), and COG and NPO typed with the letter O.
struct Dielectric {
    std::string code; // as the table writes it: "X7R", "C0G", "N750"
    int dielectricClass = 0;
    // Class 2.
    int lowestCelsius = 0, highestCelsius = 0;
    Decimal changePlusPercent, changeMinusPercent; // +15 and -15 as 15 and 15
    // Class 1: the coefficient, its sign apart, and its tolerance (none for "N750").
    Decimal tempcoPpm;
    bool tempcoNegative = false;
    std::optional<int> tempcoTolerancePpm;
    std::string_view alias; // "NP0" for C0G
};
struct DielectricResult {
    std::optional<Dielectric> reading;
    std::string error;
};
DielectricResult readDielectricCode(std::string_view code);
// A word of a note or parts list that is a dielectric code ("X7R", "c0g", "NP0"); nullopt for any
// other word, without a message.
std::optional<Dielectric> dielectricNamed(std::string_view word);

// What a dielectric tells people, as lines: "sınıf 2 seramik", then "sıcaklık katsayısı -750 ± 120
// ppm/K" (class 1) or "-55 °C ile +125 °C arasında kapasite değişimi ± %15" (class 2), and with a
// value in picofarads on class 2 the range it spans: "100 nF: 85 nF ile 115 nF arası".
std::vector<std::string> dielectricLines(const Dielectric &d,
                                         const std::optional<Decimal> &picofarads);
// A class 2 value's lowest and highest capacitance over the temperature range, in picofarads.
std::pair<Decimal, Decimal> dielectricRange(const Dielectric &d, const Decimal &picofarads);

// A dielectric code after a capacitor's value, or alone: "100n X7R", "104 x7r", "X7R". The last
// word is the code; what stands before it is the value, read by readPartValue as a capacitor's.
struct ValueThenDielectric {
    std::optional<Dielectric> dielectric; // nullopt when the last word is no dielectric code
    std::string_view codeText;            // the last word as typed: "x7r"
    std::string_view valueText;           // before the code, trimmed; empty when it stands alone
    std::optional<Decimal> picofarads;    // that value, when it reads as one
    std::string error;                    // why the code or the value was not read, naming it
};
ValueThenDielectric readValueThenDielectric(std::string_view text);

} // namespace codes
