// SPDX-License-Identifier: GPL-3.0-or-later
// kondansator: the capacitance of a printed capacitor code.
#include "answers.h"

#include "codes/capacitor_markings.h"
#include "codes/designer_values.h"
#include "codes/message.h"
#include "codes/number_text.h"
#include "codes/part_value.h"
#include "codes/printed_codes.h"
#include "codes/value_codes.h"

namespace cli {

namespace {

using codes::appendCommaText;
using codes::Decimal;
using codes::message;

class CapacitorForm : public CodeForm {
public:
    CapacitorForm() : CodeForm("değerden üç rakamlı koda (pF; 100n, 4,7p, 2u2, 4700)") {}

protected:
    // A code ("104J") or a code with its rated voltage ("2A104J", "104K 63V").
    void read(std::string_view input, Answer &a) const override {
        const codes::CapacitorResult r = codes::readCapacitorCode(input);
        std::optional<codes::CapacitorReading> reading = r.reading;
        std::optional<Decimal> volts;
        std::string voltageCode;
        if (!reading) {
            if (const auto m = codes::readVoltageMarking(input); m.reading) {
                reading = m.reading->capacitor;
                volts = m.reading->volts;
                voltageCode = m.reading->voltageCode;
            } else if (const auto coded = codes::voltageCoded(codes::trimmed(input))) {
                // "2A" has no value to read; what it says is told, as a refusal still.
                return a.fail(input, message({r.error, "; gerilim kodu olarak ",
                                              codes::commaText(*coded), " V"}));
            } else {
                return a.fail(input, r.error);
            }
        }
        const Decimal &pf = reading->picofarads;
        const auto &t = reading->tolerance;
        if (writesJson()) {
            a.json.text("input", input).number("picofarads", pf);
            if (t && t->percent)
                a.json.number("tolerance_percent", *t->percent);
            else if (t && t->picofarads)
                a.json.number("tolerance_pf", *t->picofarads);
            else if (t)
                a.json.integer("tolerance_percent_plus", 80).integer("tolerance_percent_minus", 20);
            if (volts)
                a.json.number("volts", *volts);
            if (!voltageCode.empty())
                a.json.text("voltage_code", voltageCode);
            return;
        }
        std::string &out = a.human;
        out.append(input).append(": ");
        codes::appendPrefixedText(out, *multiply(pf, Decimal{1, -12}), "F");
        if (t && t->percent) {
            out += " ± %";
            appendCommaText(out, *t->percent);
        } else if (t && t->picofarads) {
            out += " ± ";
            appendCommaText(out, *t->picofarads);
            out += " pF";
        } else if (t) {
            out += " +%80 / -%20";
        }
        if (volts) {
            out += ", ";
            appendCommaText(out, *volts);
            out += " V";
        }
        out += "\n  ";
        appendCommaText(out, pf);
        out += " pF = ";
        appendCommaText(out, *multiply(pf, Decimal{1, -3}));
        out += " nF = ";
        appendCommaText(out, *multiply(pf, Decimal{1, -6}));
        out += " µF\n";
        if (!voltageCode.empty())
            out.append("  gerilim kodu ").append(voltageCode).append("\n");
    }

    // A value with its unit letter (100n, 2u2, 4,7pF), or a bare number of picofarads.
    void encode(std::string_view input, Answer &a) const override {
        const codes::PicofaradsResult read = codes::picofaradsToEncode(input);
        if (!read.picofarads)
            return a.fail(input, read.error);
        const std::optional<Decimal> &pf = read.picofarads;
        const codes::CodeFor c =
            codes::withToleranceLetter(codes::capacitorCodeFor(*pf), read.toleranceLetter);
        const std::string value = codes::prefixedText(*multiply(*pf, Decimal{1, -12}), "F");
        a.json.text("input", input).number("picofarads", *pf);
        if (!c.code.empty()) {
            a.human = message({input, ": ", value, "\n  kod: ", c.code, "\n"});
            a.json.text("code", c.code);
        } else if (!c.nearest) {
            a.human = message(
                {input, ": ", value, "\n  üç rakamlı kodu yok (en büyük kod 996 = 99 µF)\n"});
            a.json.numberText("code", "null");
        } else {
            a.human = message(
                {input, ": ", value, "\n  tam karşılığı yok; en yakın ", c.nearestCode, " = ",
                 codes::prefixedText(*multiply(*c.nearest, Decimal{1, -12}), "F"), "\n"});
            a.json.text("nearest_code", c.nearestCode).number("nearest_picofarads", *c.nearest);
        }
    }
};

} // namespace

std::unique_ptr<Form> makeCapacitorForm() { return std::make_unique<CapacitorForm>(); }

} // namespace cli
