#include "key_filter.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>

KeyPressFilter::KeyPressFilter(QLineEdit *edit, Handler handler)
    : QObject(edit), m_handler(std::move(handler)) {
    edit->installEventFilter(this);
}

bool KeyPressFilter::eventFilter(QObject *, QEvent *event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    const QString text = key->text();
    if (text.isEmpty() ||
        key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    // Backspace types character 8; other control characters (Enter, Tab, Escape, Delete) are
    // editing keys, not typed characters.
    const QChar first = text.front();
    if (first.unicode() < 0x20 && first.unicode() != 8)
        return false;
    if (first.unicode() == 0x7F)
        return false;
    for (QChar c : text) {
        QChar k = c;
        m_handler(k);
        if (k.isNull())
            return true;
    }
    return false;
}

namespace {
class AsciiDigits : public QValidator {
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
