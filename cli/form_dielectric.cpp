// SPDX-License-Identifier: GPL-3.0-or-later
// dielektrik: what a ceramic capacitor's dielectric code says, alone ("X7R") or after a value
// ("100n X7R"), where it also gives the range the capacitance keeps over the temperatures.
#include "answers.h"

#include "codes/capacitor_markings.h"
#include "codes/message.h"
#include "codes/number_text.h"

namespace cli {

namespace {

using codes::Decimal;
using codes::message;

// "-750" for a JSON number or a text.
std::string signedText(const codes::Dielectric &d, bool json) {
    return message({d.tempcoNegative ? "-" : "",
                    json ? codes::jsonNumber(d.tempcoPpm) : codes::commaText(d.tempcoPpm)});
}

class DielectricForm : public Form {
public:
    void answer(std::string_view input, Answer &a) const override {
        const codes::ValueThenDielectric read = codes::readValueThenDielectric(input);
        if (!read.error.empty())
            return a.fail(input, read.error);
        const codes::Dielectric &d = *read.dielectric;
        const std::optional<Decimal> &pf = read.picofarads;
        a.json.text("input", input).text("code", d.code).integer("class", d.dielectricClass);
        std::string &out = a.human;
        // The code as the tables write it, where it was typed otherwise ("x7r", "NP0").
        const std::string named =
            read.codeText == d.code
                ? std::string()
                : message({d.code, d.alias.empty() ? "" : message({" (", d.alias, ")"}), ", "});
        const std::vector<std::string> lines = codes::dielectricLines(d, pf);
        out = message({input, ": ", named, lines.front(), "\n"});
        for (std::size_t i = 1; i < lines.size(); ++i)
            out += message({"  ", lines[i], "\n"});
        if (d.dielectricClass == 1) {
            a.json.numberText("tempco_ppm_per_k", signedText(d, true));
            if (d.tempcoTolerancePpm)
                a.json.integer("tempco_tolerance_ppm_per_k", *d.tempcoTolerancePpm);
            if (pf)
                a.json.number("picofarads", *pf);
            return;
        }
        a.json.integer("lowest_celsius", d.lowestCelsius)
            .integer("highest_celsius", d.highestCelsius)
            .number("change_plus_percent", d.changePlusPercent)
            .number("change_minus_percent", d.changeMinusPercent);
        if (!pf)
            return;
        const auto [low, high] = codes::dielectricRange(d, *pf);
        a.json.number("picofarads", *pf)
            .number("minimum_picofarads", low)
            .number("maximum_picofarads", high);
    }
};

} // namespace

std::unique_ptr<Form> makeDielectricForm() { return std::make_unique<DielectricForm>(); }

} // namespace cli
