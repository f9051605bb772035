// SPDX-License-Identifier: GPL-3.0-or-later
// deger: the bands of a resistor value.
#include "answers.h"

#include "codes/e_series.h"
#include "codes/message.h"
#include "codes/part_value.h"

namespace cli {

namespace {

using codes::message;
using codes::quoted;

constexpr FormOption kOptions[] = {
    {"--bant", "4|5|6", "bant sayısı (varsayılan 4)", false, 4, 6},
    {"--tolerans", "HARF", "F G W P D C B A J K M (varsayılan 4 bantta J, 5 ve 6 bantta F)"},
    {"--tk", "PPM", "6. bandın sıcaklık katsayısı (yalnız --bant 6 ile; varsayılan 100)", false, 1,
     250},
};

class ValueForm : public Form {
public:
    std::span<const FormOption> options() const override { return kOptions; }

    std::string prepare(const GivenOptions &given, std::vector<std::string> &) override {
        m_request.bandCount = numberOption(given, "--bant", m_request.bandCount);
        m_bandsChosen = given.contains("--bant");
        if (const auto it = given.find("--tolerans"); it != given.end()) {
            const std::string &v = it->second;
            if (v.size() != 1 || !codes::toleranceLettered(v[0]))
                return message({"--tolerans şunlardan biri olmalı: ", codes::toleranceLetters()});
            m_request.toleranceLetter = v[0];
        }
        if (given.contains("--tk")) {
            if (m_request.bandCount != 6)
                return "--tk yalnız --bant 6 ile anlamlıdır";
            m_request.tempcoPpm = numberOption(given, "--tk", m_request.tempcoPpm);
        }
        return {};
    }

    void answer(std::string_view input, Answer &a) const override {
        const codes::PartValueResult v = codes::readPartValue(input, codes::PartKind::Resistor);
        if (!v.reading)
            return a.fail(input, v.error);
        codes::EncodeRequest request = m_request;
        request.ohms = v.reading->value;
        if (v.reading->tolerance) // "4K7J": the value's own letter
            request.toleranceLetter = v.reading->tolerance->letter;
        const codes::BandResult r = codes::encodeBands(request);
        if (!r.reading) {
            // Three digits on the default four bands: say that five bands show the value.
            std::string why = message({quoted(input), ": ", r.error});
            codes::EncodeRequest five = request;
            five.bandCount = 5;
            if (!m_bandsChosen && codes::encodeBands(five).reading)
                why += "; 5 bantla gösterilir (--bant 5)";
            // The bands' nearest is no help while designing: give the standard values too.
            if (!request.ohms.isZero() && !codes::seriesBits(request.ohms))
                why += message({" · ", codes::seriesText(request.ohms, "Ω")});
            a.fail(input, why);
            return nearestStandardFields(a.json, request.ohms);
        }
        bandAnswer(a, input, *r.reading, false, writesJson());
    }

private:
    codes::EncodeRequest m_request;
    bool m_bandsChosen = false; // --bant was given
};

} // namespace

std::unique_ptr<Form> makeValueForm() { return std::make_unique<ValueForm>(); }

} // namespace cli
