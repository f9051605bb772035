// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt_translation.h"

#include <QCoreApplication>
#include <QTranslator>

namespace widgets {

void installQtTranslation() {
    // The initialiser runs on the first call only, so later calls add no second translator. The
    // application object must already exist, since it becomes the translator's parent.
    static QTranslator *const translator = [] {
        auto *t = new QTranslator(QCoreApplication::instance());
        if (!t->load(QStringLiteral(":/translations/qtbase_tr.qm")))
            qFatal("Qt's Turkish translation is missing from the program's resources");
        QCoreApplication::installTranslator(t);
        return t;
    }();
    Q_UNUSED(translator);
}

} // namespace widgets
