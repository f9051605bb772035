// SPDX-License-Identifier: GPL-3.0-or-later
// bolucu: a voltage divider from two standard values. R1 is the upper resistor (input to
// output), R2 the lower (output to ground): Vout = Vin x R2 / (R1 + R2).
#include "value_source.h"

#include "answers.h"

#include "codes/designer_values.h"
#include "codes/divider.h"
#include "codes/message.h"
#include "codes/number_text.h"
#include "codes/typed_numbers.h"

namespace cli {

namespace {

using codes::Decimal;
using codes::message;
using codes::quoted;

constexpr int kDefaultCount = 5;

const FormOption kOptions[] = {
    {"--giris", "V", "giriş gerilimi"},
    {"--cikis", "V", "istenen çıkış gerilimi (girişten küçük)"},
    {"--oran", "R1/R2", "istenen oran: üst direnç bölü alt direnç"},
    kSeriesOption,
    kStockOption,
    kToleranceOption,
    {"--empedans", "Ω", "R1 + R2 buna yakın olsun (eşit oranlar arasında seçer)"},
    {"--ilk", "N", "en iyi kaç çift (varsayılan 5)", false, 1, 1000},
};

// The option's number, by its kind's reader; its error names the option.
codes::NumberResult numberOf(const GivenOptions &given, std::string_view name,
                             codes::NumberResult (*reader)(std::string_view)) {
    const auto it = given.find(name);
    if (it == given.end())
        return {std::nullopt, message({"bolucu: ", name, " de verilmeli"})};
    codes::NumberResult r = reader(it->second);
    if (!r.value)
        r.error = message({"bolucu: ", name, " ", r.error});
    return r;
}

class DividerForm : public Form {
public:
    std::span<const FormOption> options() const override { return kOptions; }

    std::string prepare(const GivenOptions &given, std::vector<std::string> &inputs) override {
        if (!inputs.empty())
            return message({"bolucu: ", quoted(inputs.front()),
                            ": girdi almaz; --giris ve --cikis ya da --oran verilir"});
        const bool voltages = given.contains("--giris") || given.contains("--cikis");
        if (voltages == given.contains("--oran"))
            return "bolucu: --giris ile --cikis ya da yalnız --oran gerekir";
        if (voltages) {
            const codes::NumberResult in = numberOf(given, "--giris", codes::readVoltage);
            const codes::NumberResult out = numberOf(given, "--cikis", codes::readVoltage);
            if (!in.value || !out.value)
                return in.value ? out.error : in.error;
            m_vin = in.value;
            const auto vout = out.value;
            const auto ratio = codes::dividerRatio(*m_vin, *vout);
            if (!ratio)
                return "bolucu: --cikis --giris'ten küçük olmalı (bölücü gerilimi yükseltmez)";
            m_request.numerator = ratio->first;
            m_request.denominator = ratio->second;
            m_request.byOutput = true;
            m_vout = *vout;
            inputs.push_back(message({commaText(*m_vin), " V → ", commaText(*vout), " V"}));
        } else {
            const codes::NumberResult ratio = numberOf(given, "--oran", codes::readRatio);
            if (!ratio.value)
                return ratio.error;
            m_request.numerator = *ratio.value;
            m_request.denominator = Decimal{1, 0};
            inputs.push_back(message({"R1/R2 = ", commaText(*ratio.value)}));
        }
        if (const auto it = given.find("--empedans"); it != given.end()) {
            const auto total = codes::readDesignerValue(it->second, codes::PartKind::Resistor);
            if (!total || total->isZero())
                return "--empedans sıfırdan büyük bir direnç olmalı (10k, 4k7)";
            m_request.total = total->toDouble();
        }
        m_request.count = numberOption(given, "--ilk", kDefaultCount);
        ValueSource source = valuesFrom(given, "E24");
        if (!source.error.empty())
            return source.error;
        m_request.values = std::move(source.values);
        m_request.tolerancePercent = source.tolerancePercent.toDouble();
        m_tolerance = source.tolerancePercent;
        m_sourceName = std::move(source.name);
        return {};
    }

    void answer(std::string_view input, Answer &a) const override {
        const auto best = codes::bestDividers(m_request);
        const std::string tolerance = codes::toleranceText(m_tolerance);
        a.human = message({input, " (", m_sourceName, ", ", tolerance,
                           "; R1 girişten çıkışa, R2 çıkıştan toprağa):\n"});
        std::vector<JsonLine> list;
        for (std::size_t i = 0; i < best.size(); ++i) {
            const codes::Divider &d = best[i];
            std::string result, range;
            JsonLine j;
            j.number("r1_ohms", d.upper).number("r2_ohms", d.lower);
            const Decimal ratio = codes::roundedDecimal(d.ratio, 6);
            if (m_vin) {
                const codes::DividerLoad load = codes::dividerLoad(m_vin->toDouble(), d);
                const Decimal shown = d.exact ? m_vout : codes::roundedDecimal(load.vout, 5);
                result = message({"Vout ", d.exact ? "= " : "≈ ", commaText(shown), " V"});
                range = message({"Vout ", codes::rangeText(load.voutLow, load.voutHigh, "V"),
                                 "; akım ", codes::fourDigitsText(load.amperes, "A"), "; güç R1 ",
                                 codes::fourDigitsText(load.upperWatts, "W"), ", R2 ",
                                 codes::fourDigitsText(load.lowerWatts, "W")});
                j.number("vout", d.exact ? m_vout : codes::roundedDecimal(load.vout, 12))
                    .number("vout_min", codes::roundedDecimal(load.voutLow, 12))
                    .number("vout_max", codes::roundedDecimal(load.voutHigh, 12))
                    .number("current_amperes", codes::roundedDecimal(load.amperes, 12))
                    .number("power_r1_watts", codes::roundedDecimal(load.upperWatts, 12))
                    .number("power_r2_watts", codes::roundedDecimal(load.lowerWatts, 12));
            } else {
                result = message({"R1/R2 ", d.exact ? "= " : "≈ ", commaText(ratio)});
                range = "R1/R2 " + codes::ratioRangeText(d);
                j.number("ratio_min", codes::roundedDecimal(d.ratioLow, 12))
                    .number("ratio_max", codes::roundedDecimal(d.ratioHigh, 12));
            }
            j.number("ratio", codes::roundedDecimal(d.ratio, 12))
                .boolean("exact", d.exact)
                .numberText("deviation_percent", codes::deviationText(d.deviationPercent, '.'))
                .number("total_ohms", codes::roundedDecimal(d.totalOhms, 12))
                .number("output_ohms", codes::roundedDecimal(d.outputOhms, 12));
            a.human += message(
                {"  ", std::to_string(i + 1), ". R1 = ", codes::shortOhmsText(d.upper),
                 ", R2 = ", codes::shortOhmsText(d.lower), ": ", result,
                 d.exact
                     ? " (tam)"
                     : message({" (sapma %", codes::deviationText(d.deviationPercent, ','), ")"}),
                 "\n     ", tolerance, " ile ", range,
                 "\n     R1 + R2 = ", codes::fourDigitsText(d.totalOhms, "Ω"),
                 "; çıkış direnci (R1 ‖ R2) ", codes::fourDigitsText(d.outputOhms, "Ω"), "\n"});
            list.push_back(std::move(j));
        }
        a.json.text("input", input)
            .number("ratio_wanted",
                    codes::roundedDecimal(
                        m_request.numerator.toDouble() / m_request.denominator.toDouble(), 12))
            .text("values", m_sourceName)
            .number("tolerance_percent", m_tolerance)
            .objects("dividers", list);
    }

private:
    codes::DividerRequest m_request;
    std::optional<Decimal> m_vin;
    Decimal m_vout;
    std::string m_sourceName;
    Decimal m_tolerance;
};

} // namespace

std::unique_ptr<Form> makeDividerForm() { return std::make_unique<DividerForm>(); }

} // namespace cli
