// SPDX-License-Identifier: GPL-3.0-or-later
// birlesim: series and parallel combinations of up to four resistors nearest a target.
#include "value_source.h"

#include "answers.h"

#include "codes/combinations.h"
#include "codes/designer_values.h"
#include "codes/message.h"
#include "codes/number_text.h"

#include <algorithm>

namespace cli {

namespace {

using codes::message;
using codes::quoted;

constexpr int kDefaultParts = 2;
constexpr int kDefaultCount = 5;

const FormOption kOptions[] = {
    kSeriesOption,
    kStockOption,
    kToleranceOption,
    {"--en-cok", "1-4", "en çok kaç direnç (varsayılan 2)", false, 1, 4},
    {"--haric", "DEĞER", "bu değeri kullanma (yinelenebilir)", true},
    {"--ilk", "N", "en iyi kaç birleşim (varsayılan 5)", false, 1, 1000},
};

class CombinationsForm : public Form {
public:
    std::span<const FormOption> options() const override { return kOptions; }

    std::string prepare(const GivenOptions &given, std::vector<std::string> &) override {
        ValueSource source = valuesFrom(given, "E24");
        if (!source.error.empty())
            return source.error;
        if (const auto it = given.find("--haric"); it != given.end()) {
            const codes::ValueList excluded =
                codes::readValueWords(it->second, codes::PartKind::Resistor);
            if (!excluded.error.empty())
                return message({"--haric ", excluded.error});
            for (const codes::Decimal &v : excluded.values)
                std::erase(source.values, v);
        }
        source.values = codes::partValues(std::move(source.values));
        if (source.values.empty())
            return "birlesim: kullanılacak değer kalmadı";
        if (source.values.size() > codes::kMaxCombinationValues)
            return message(
                {"birlesim: en çok ", std::to_string(codes::kMaxCombinationValues), " ayrı değer"});
        m_source = std::move(source);
        m_parts = numberOption(given, "--en-cok", kDefaultParts);
        m_count = numberOption(given, "--ilk", kDefaultCount);
        return {};
    }

    void answer(std::string_view input, Answer &a) const override {
        const auto target = codes::readDesignerValue(input, codes::PartKind::Resistor);
        if (!target)
            return a.fail(input, message({quoted(input), ": okunamayan değer"}));
        if (target->isZero())
            return a.fail(input, message({quoted(input), ": hedef sıfırdan büyük olmalı"}));
        codes::CombinationRequest request{*target, m_source.values, m_parts, m_count};
        request.tolerancePercent = m_source.tolerancePercent.toDouble();
        const auto best = codes::bestCombinations(request);
        a.human = message({input, " (", m_source.name, ", ",
                           codes::toleranceText(m_source.tolerancePercent), ", en çok ",
                           std::to_string(m_parts), " direnç):\n"});
        std::vector<JsonLine> list;
        for (std::size_t i = 0; i < best.size(); ++i) {
            const codes::Combination &c = best[i];
            const codes::Decimal shown = c.exact ? *target : codes::roundedDecimal(c.ohms, 5);
            a.human += message(
                {"  ", std::to_string(i + 1), ". ", c.expression, c.exact ? " = " : " ≈ ",
                 codes::ohmsText(shown),
                 c.exact
                     ? " (tam; "
                     : message({" (sapma %", codes::deviationText(c.deviationPercent, ','), "; "}),
                 codes::rangeText(c.lowOhms, c.highOhms, "Ω"), ")\n"});
            JsonLine j;
            j.text("expression", c.expression)
                .numbers("parts", c.parts)
                .number("ohms", c.exact ? *target : codes::roundedDecimal(c.ohms, 12))
                .boolean("exact", c.exact)
                .numberText("deviation_percent", codes::deviationText(c.deviationPercent, '.'))
                .number("ohms_min", codes::roundedDecimal(c.lowOhms, 12))
                .number("ohms_max", codes::roundedDecimal(c.highOhms, 12));
            list.push_back(std::move(j));
        }
        a.json.text("input", input)
            .number("target_ohms", *target)
            .text("values", m_source.name)
            .integer("max_parts", m_parts)
            .number("tolerance_percent", m_source.tolerancePercent)
            .objects("combinations", list);
    }

private:
    ValueSource m_source;
    int m_parts = kDefaultParts;
    int m_count = kDefaultCount;
};

} // namespace

std::unique_ptr<Form> makeCombinationsForm() { return std::make_unique<CombinationsForm>(); }

} // namespace cli
