// SPDX-License-Identifier: GPL-3.0-or-later
#include "designer_values.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace codes {

namespace {

bool endsWithFolded(std::string_view text, std::string_view suffix) {
    if (text.size() < suffix.size())
        return false;
    const std::string_view tail = text.substr(text.size() - suffix.size());
    for (std::size_t i = 0; i < suffix.size(); ++i) {
        char c = tail[i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != suffix[i])
            return false;
    }
    return true;
}

int scaleOf(char letter) {
    switch (letter) {
    case 'p':
        return -12;
    case 'n':
        return -9;
    case 'u':
        return -6;
    case 'm':
        return -3;
    case 'k':
    case 'K':
        return 3;
    case 'M':
        return 6;
    case 'G':
        return 9;
    default:
        return 0;
    }
}

} // namespace

std::optional<Decimal> readDesignerValue(std::string_view text, PartKind kind) {
    // µ (and the micro sign's Greek twin, both two bytes) read as u.
    std::string t;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::string_view rest = text.substr(i);
        if (rest.starts_with("µ") || rest.starts_with("μ")) {
            t += 'u';
            ++i;
        } else {
            t += text[i];
        }
    }
    std::string_view v(t);
    bool unit = false;
    switch (kind) {
    case PartKind::Resistor:
        for (std::string_view name : {"Ω", "ohms", "ohm"})
            if (v.ends_with(name) || endsWithFolded(v, name)) {
                v.remove_suffix(name.size());
                unit = true;
                break;
            }
        break;
    case PartKind::Capacitor:
        unit = v.ends_with('F') || v.ends_with('f');
        if (unit)
            v.remove_suffix(1);
        break;
    case PartKind::Inductor:
        unit = v.ends_with('H') || v.ends_with('h');
        if (unit)
            v.remove_suffix(1);
        break;
    }
    std::string number;
    int scale = 0;
    bool letter = false, point = false;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const char c = v[i];
        if (c >= '0' && c <= '9') {
            number += c;
            continue;
        }
        if (c == ',' || c == '.') {
            if (point)
                return std::nullopt;
            point = true;
            number += '.';
            continue;
        }
        if (letter)
            return std::nullopt;
        letter = true;
        if (endsWithFolded(v.substr(0, i + 3), "meg")) {
            scale = 6;
            i += 2;
        } else if ((c == 'R' || c == 'r') && kind == PartKind::Resistor) {
            scale = 0;
        } else if (const int s = scaleOf(c); s != 0) {
            scale = s;
        } else {
            return std::nullopt;
        }
        if (i + 1 < v.size()) { // inside: the letter is the point
            if (point)
                return std::nullopt;
            point = true;
            number += '.';
        }
    }
    if (number.empty() || number == ".")
        return std::nullopt;
    if (!letter && !unit && kind != PartKind::Resistor)
        return std::nullopt;
    auto value = readValue(number);
    if (!value)
        return std::nullopt;
    if (!value->isZero())
        value->exponent += scale;
    return value;
}

std::string shortOhmsText(const Decimal &ohms) {
    static constexpr std::array<char, 4> kLetters{'R', 'k', 'M', 'G'};
    const int group = ohms.isZero() ? 0 : std::clamp(ohms.magnitude() / 3, 0, 3);
    Decimal scaled = ohms;
    if (!ohms.isZero())
        scaled.exponent -= 3 * group;
    std::string text = commaText(scaled);
    const char letter = kLetters[static_cast<std::size_t>(group)];
    if (const auto comma = text.find(','); comma != std::string::npos) {
        text[comma] = letter;
        if (text.starts_with("0R"))
            text.erase(0, 1);
    } else if (group > 0) {
        text += letter;
    }
    return text;
}

Decimal roundedDecimal(double value, int digits) {
    if (!(value > 0) || !std::isfinite(value))
        return Decimal{};
    int exponent = static_cast<int>(std::floor(std::log10(value))) - digits + 1;
    double significand = std::round(value / std::pow(10.0, exponent));
    if (significand >= std::pow(10.0, digits)) {
        significand = std::round(significand / 10);
        ++exponent;
    }
    return *Decimal::of(static_cast<std::uint64_t>(significand), exponent);
}

std::vector<Decimal> partValues(std::vector<Decimal> values) {
    std::ranges::sort(values);
    values.erase(std::unique(values.begin(), values.end()), values.end());
    std::erase_if(values, [](const Decimal &v) { return v.isZero(); });
    return values;
}

const ESeries &seriesForTolerance(const Decimal &percent) {
    struct Step {
        Decimal upTo;
        std::size_t series;
    };
    static const std::array<Step, 6> kSteps{{
        {{5, -1}, 6},
        {{1, 0}, 5},
        {{2, 0}, 4},
        {{5, 0}, 3},
        {{1, 1}, 2},
        {{2, 1}, 1},
    }};
    for (const Step &s : kSteps)
        if (percent <= s.upTo)
            return kESeries[s.series];
    return kESeries[0];
}

bool standardAtTolerance(const Decimal &value, const Decimal &percent) {
    // The series the tolerance calls for, or a coarser one: bits 0 to its place in kESeries.
    const auto called = static_cast<unsigned>(&seriesForTolerance(percent) - kESeries.data());
    return (seriesBits(value) & ((2u << called) - 1)) != 0;
}

} // namespace codes
