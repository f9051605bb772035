// SPDX-License-Identifier: GPL-3.0-or-later
// The unit tests' one conversion of the model's UTF-8 texts for Qt Test's comparisons (the unit
// tests link no Qt Widgets, so not the window's widgets::qs).
#pragma once

#include <QString>
#include <string_view>

inline QString qs(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}
