// SPDX-License-Identifier: GPL-3.0-or-later
// The value boxes take ASCII digits only: a typed non-digit is refused without a change, and a
// paste holding anything else is refused whole rather than half applied. Backspace, Delete and
// the editing shortcuts stay the edit's own.
#pragma once

class QObject;
class QValidator;

namespace widgets {

QValidator *asciiDigitsValidator(QObject *parent);

} // namespace widgets
