// SPDX-License-Identifier: GPL-3.0-or-later
// smdkond: the two-character code of an SMD ceramic capacitor, and with --kodla the code of a
// value.
#include "answers.h"

#include "codes/capacitor_markings.h"
#include "codes/message.h"
#include "codes/part_value.h"

namespace cli {

namespace {

using codes::Decimal;
using codes::message;

const Decimal kPico{1, -12};

// "4,7 nF (4700 pF)", "100 pF".
std::string capacitanceText(const Decimal &pf) {
    const std::string scaled = codes::prefixedText(*multiply(pf, kPico), "F");
    const std::string pico = message({codes::commaText(pf), " pF"});
    return scaled == pico ? scaled : message({scaled, " (", pico, ")"});
}

class SmdCapacitorForm : public CodeForm {
public:
    SmdCapacitorForm() : CodeForm("değerden iki karakterli koda (4n7, 100n, 2,2p, 4700)") {}

protected:
    void read(std::string_view input, Answer &a) const override {
        const codes::TwoCharacterResult r = codes::readTwoCharacterCode(input);
        if (!r.reading)
            return a.fail(input, r.error);
        const codes::TwoCharacterReading &t = *r.reading;
        a.json.text("input", input).number("picofarads", t.picofarads);
        std::string &out = a.human;
        out = message({input, ": ", capacitanceText(t.picofarads), "\n"});
        if (t.maker) {
            const std::string_view letter(&t.maker, 1);
            a.json.text("maker", letter);
            out += message({"  üretici harfi ", letter});
            if (!t.makerName.empty()) {
                a.json.text("maker_name", t.makerName);
                out += message({" (", t.makerName, ")"});
            }
            out += "\n";
        }
        if (t.otherPicofarads) {
            a.json.number("other_picofarads", *t.otherPicofarads);
            out += message({"  başka okuma: ", capacitanceText(*t.otherPicofarads),
                            " (bazı üreticilerin tablosunda b = 3,0)\n"});
        }
    }

    void encode(std::string_view input, Answer &a) const override {
        const codes::PicofaradsResult read = codes::picofaradsToEncode(input);
        if (!read.picofarads)
            return a.fail(input, read.error);
        const std::optional<Decimal> &pf = read.picofarads;
        const codes::CodeFor c = codes::twoCharacterCodeFor(*pf);
        a.json.text("input", input).number("picofarads", *pf);
        if (!c.code.empty()) {
            a.json.text("code", c.code);
            a.human = message({input, ": ", capacitanceText(*pf), "\n  kod: ", c.code, "\n"});
            return;
        }
        a.json.text("nearest_code", c.nearestCode).number("nearest_picofarads", *c.nearest);
        a.human = message({input, ": ", capacitanceText(*pf), "\n  tam karşılığı yok; en yakın ",
                           c.nearestCode, " = ", capacitanceText(*c.nearest), "\n"});
    }
};

} // namespace

std::unique_ptr<Form> makeSmdCapacitorForm() { return std::make_unique<SmdCapacitorForm>(); }

} // namespace cli
