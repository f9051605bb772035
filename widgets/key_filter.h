// Offers every typed character of an edit to a key-press handler before the edit sees it; the
// handler discards the keystroke by setting the character to null. Editing shortcuts (copy,
// paste, undo, select all) and keys that type nothing pass untouched.
#pragma once

#include <QObject>
#include <functional>

class QLineEdit;

class KeyPressFilter : public QObject {
public:
    using Handler = std::function<void(QChar &key)>;
    KeyPressFilter(QLineEdit *edit, Handler handler);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Handler m_handler;
};

// A validator for the value boxes: ASCII digits only, so that a paste holding anything else is
// refused whole rather than half applied.
class QValidator;
QValidator *asciiDigitsValidator(QObject *parent);
