// SPDX-License-Identifier: GPL-3.0-or-later
// smd: the value of an SMD resistor code.
#include "answers.h"

#include "codes/designer_values.h"
#include "codes/e_series.h"
#include "codes/message.h"
#include "codes/number_text.h"
#include "codes/part_value.h"
#include "codes/printed_codes.h"
#include "codes/value_codes.h"

namespace cli {

namespace {

using codes::message;
using codes::quoted;

// One code of a value: the code, or that none carries it and the nearest one that does.
std::string codeLine(std::string_view name, const codes::CodeFor &c) {
    if (!c.code.empty())
        return message({"  ", name, ": ", c.code, "\n"});
    if (!c.nearest)
        return message({"  ", name, ": yok\n"});
    return message({"  ", name, ": tam karşılığı yok; en yakın ", c.nearestCode, " = ",
                    codes::ohmsText(*c.nearest), "\n"});
}

// "three_digit": "472", or "three_digit_nearest": "123" with its value.
void codeJson(JsonLine &json, std::string_view key, const codes::CodeFor &c) {
    if (!c.code.empty())
        json.text(key, c.code);
    else if (c.nearest)
        json.text(message({key, "_nearest"}), c.nearestCode)
            .number(message({key, "_nearest_ohms"}), *c.nearest);
}

class SmdForm : public CodeForm {
public:
    SmdForm() : CodeForm("değerden kodlara: 3 rakam, 4 rakam ve EIA-96") {}

protected:
    void read(std::string_view input, Answer &a) const override {
        codes::SmdResult r = codes::readSmdCode(input);
        // The letter code printed on larger parts ("4K7J") where no SMD code reads.
        // A letter after two digits is an EIA-96 multiplier there, never a tolerance letter:
        // "97A" is no 97 Ω.
        const bool eia96Shape = input.size() == 3 && codes::allDigits(input.substr(0, 2));
        if (!r.reading && !codes::allDigits(input))
            if (const auto v = codes::readPartValue(input, codes::PartKind::Resistor);
                v.reading && !(eia96Shape && v.reading->tolerance))
                r.reading = codes::SmdReading{v.reading->value, false};
        if (!r.reading)
            return a.fail(input, r.error);
        if (writesJson()) {
            a.json.text("input", input)
                .number("ohms", r.reading->ohms)
                .names("series", seriesNames(r.reading->ohms));
            if (!r.alternatives.empty()) {
                std::vector<JsonLine> others;
                for (const codes::SmdReading &other : r.alternatives)
                    others.push_back(JsonLine()
                                         .number("ohms", other.ohms)
                                         .text("code", other.eia96 ? "EIA-96" : "R"));
                a.json.objects("alternatives", others);
            }
            return;
        }
        std::string &out = a.human;
        out.append(input).append(": ");
        codes::appendOhmsText(out, r.reading->ohms);
        out.append(r.reading->eia96 ? " (EIA-96)\n" : "\n");
        if (r.reading->ohms.isZero()) // "0", "000", "0000" are printed on links
            out += "  sıfır ohm köprü\n";
        else
            appendSeriesLine(out, r.reading->ohms);
        for (const codes::SmdReading &other : r.alternatives) {
            out += "  başka okuma: ";
            codes::appendOhmsText(out, other.ohms);
            out.append(other.eia96 ? " (EIA-96)\n" : "\n");
        }
    }

    void encode(std::string_view input, Answer &a) const override {
        const codes::PartValueResult v = codes::readPartValue(input, codes::PartKind::Resistor);
        if (!v.reading)
            return a.fail(input, v.error);
        const codes::Decimal &ohms = v.reading->value;
        const codes::SmdCodes c = codes::smdCodesFor(ohms);
        a.human =
            message({input, ": ", codes::ohmsText(ohms), "\n", codeLine("3 rakam", c.threeDigit),
                     codeLine("4 rakam", c.fourDigit), codeLine("EIA-96", c.eia96)});
        a.json.text("input", input).number("ohms", ohms);
        codeJson(a.json, "three_digit", c.threeDigit);
        codeJson(a.json, "four_digit", c.fourDigit);
        codeJson(a.json, "eia96", c.eia96);
    }
};

} // namespace

std::unique_ptr<Form> makeSmdForm() { return std::make_unique<SmdForm>(); }

} // namespace cli
