// SPDX-License-Identifier: GPL-3.0-or-later
// smdbobin: the value of an SMD inductor's printed code in microhenries ("101", "4R7", "47N"), and
// with --kodla the code of a value.
#include "answers.h"

#include "codes/inductor_markings.h"
#include "codes/message.h"
#include "codes/part_value.h"

namespace cli {

namespace {

using codes::Decimal;
using codes::message;

// "4,7 µH", with the value in microhenries beside a value shown in another prefix.
std::string inductanceText(const Decimal &henries) {
    const std::string scaled = codes::prefixedText(henries, "H");
    const std::string micro = message({codes::commaText(*multiply(henries, Decimal{1, 6})), " µH"});
    return scaled == micro ? scaled : message({scaled, " (", micro, ")"});
}

class SmdInductorForm : public CodeForm {
public:
    SmdInductorForm() : CodeForm("değerden koda (4,7u, 47n, 100uH, 1m)") {}

protected:
    void read(std::string_view input, Answer &a) const override {
        const codes::PartValueResult r = codes::readPartValue(input, codes::PartKind::Inductor);
        if (!r.reading)
            return a.fail(input, r.error);
        const Decimal &henries = r.reading->value;
        a.json.text("input", input).number("microhenries", *multiply(henries, Decimal{1, 6}));
        a.human = message({input, ": ", inductanceText(henries)});
        if (const auto &t = r.reading->tolerance; t && t->percent) {
            a.json.number("tolerance_percent", *t->percent);
            a.human += message({" ± %", codes::commaText(*t->percent)});
        }
        a.human += "\n";
    }

    // A value with its unit letter (4u7, 47n), or a bare number of microhenries.
    void encode(std::string_view input, Answer &a) const override {
        const codes::EncodeResult r = codes::valueToEncode(input, codes::PartKind::Inductor);
        if (!r.value)
            return a.fail(input, r.error);
        const Decimal &henries = *r.value;
        const codes::CodeFor c =
            codes::withToleranceLetter(codes::inductorCodeFor(henries), r.toleranceLetter);
        const Decimal uh = *multiply(henries, Decimal{1, 6});
        a.json.text("input", input).number("microhenries", uh);
        if (!c.code.empty()) {
            a.json.text("code", c.code);
            a.human = message({input, ": ", inductanceText(henries), "\n  kod: ", c.code, "\n"});
            return;
        }
        a.json.text("nearest_code", c.nearestCode)
            .number("nearest_microhenries", *multiply(*c.nearest, Decimal{1, 6}));
        a.human = message({input, ": ", inductanceText(henries), "\n  tam karşılığı yok; en yakın ",
                           c.nearestCode, " = ", inductanceText(*c.nearest), "\n"});
    }
};

} // namespace

std::unique_ptr<Form> makeSmdInductorForm() { return std::make_unique<SmdInductorForm>(); }

} // namespace cli
