// SPDX-License-Identifier: GPL-3.0-or-later
// Linked into every test program: its settings live in a folder of its own, made when the program
// starts and removed when it ends, so that test programs run side by side never read what
// another wrote, and none ever touches the user's own settings. INI files on every platform
// (the registry would be shared on Windows).
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

QTemporaryDir &settingsFolder() {
    static QTemporaryDir folder;
    return folder;
}

const bool kOwnSettings = [] {
    QStandardPaths::setTestModeEnabled(true);
    if (!settingsFolder().isValid())
        qFatal("no folder for this test program's settings: %s",
               qPrintable(settingsFolder().errorString()));
    QSettings::setDefaultFormat(QSettings::IniFormat);
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        for (QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope})
            QSettings::setPath(format, scope, settingsFolder().path());
    return true;
}();

} // namespace
