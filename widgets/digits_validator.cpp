// SPDX-License-Identifier: GPL-3.0-or-later
#include "digits_validator.h"

#include <QValidator>

namespace widgets {

namespace {

class AsciiDigits final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString &input, int &) const override {
        for (QChar c : input)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return Invalid;
        return Acceptable;
    }
};

} // namespace

QValidator *asciiDigitsValidator(QObject *parent) { return new AsciiDigits(parent); }

} // namespace widgets
