// SPDX-License-Identifier: GPL-3.0-or-later
// bobin: the value of an inductor from its colour bands, in microhenries.
#include "answers.h"

#include "codes/message.h"
#include "codes/value_codes.h"

namespace cli {

namespace {

using codes::Decimal;
using codes::message;
using codes::quoted;

class InductorForm : public ColourWordsForm {
protected:
    void answerBands(std::string_view input, std::span<const codes::Colour> bands,
                     Answer &a) const override {
        const codes::BandResult r = codes::readInductorBands(bands);
        if (!r.reading)
            return a.fail(input, message({quoted(input), ": ", r.error}));
        const Decimal &uh = r.reading->ohms;
        const Decimal henries = *multiply(uh, Decimal{1, -6});
        const std::string microText = message({codes::commaText(uh), " µH"});
        const std::string scaled = codes::prefixedText(henries, "H");
        a.human =
            message({input, ": ", microText, " ± %", codes::commaText(r.reading->tolerancePercent),
                     "\n", scaled == microText ? "" : message({"  = ", scaled, "\n"})});
        a.json.text("input", input)
            .number("microhenries", uh)
            .number("tolerance_percent", r.reading->tolerancePercent)
            .names("bands", bandNames(r.reading->bands));
    }
};

} // namespace

std::unique_ptr<Form> makeInductorForm() { return std::make_unique<InductorForm>(); }

} // namespace cli
