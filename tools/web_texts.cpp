// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the texts of both windows as JSON for the web app (web/texts.json), so that its pages
// show the desktop's captions character for character without a copy kept by hand. Builds the
// windows offscreen and walks their controls: a named control by its name, a caption without a
// name by the control it labels, any other text under its parent's name in order. The test
// web_texts_current checks that the committed file is what this writes today.
//   web_texts [output.json]   (standard output without an argument)
#include "app/main_window.h"
#include "toolbox/tools_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTextStream>

namespace {

// "İşaret ya da &değer:" is shown as "İşaret ya da değer:".
QString shown(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    return text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
}

QString textOf(const QWidget *w) {
    if (const auto *label = qobject_cast<const QLabel *>(w))
        return label->text();
    if (const auto *box = qobject_cast<const QGroupBox *>(w))
        return box->title();
    if (const auto *button = qobject_cast<const QAbstractButton *>(w))
        return button->text();
    return {};
}

QJsonObject walk(QWidget *root) {
    QJsonObject named, captions, unnamed, tabs, maxLength, spoken, placeholder, items, fills;
    const auto children = root->findChildren<QWidget *>();
    for (QWidget *w : children) {
        // A window of its own inside (the About window): walked on its own, as its names repeat
        // the main window's.
        if (w->window() != root->window())
            continue;
        const QString name = w->objectName();
        const QString text = shown(textOf(w));
        if (!w->accessibleName().isEmpty() && !name.isEmpty())
            spoken[name] = w->accessibleName();
        // Panels that show a colour: the polyester page's blank stripe colour, for one.
        if (w->autoFillBackground() && !name.isEmpty())
            fills[name] = w->palette().color(QPalette::Window).name();
        if (const auto *tabWidget = qobject_cast<QTabWidget *>(w))
            for (int i = 0; i < tabWidget->count(); ++i)
                if (!tabWidget->widget(i)->objectName().isEmpty())
                    tabs[tabWidget->widget(i)->objectName()] = shown(tabWidget->tabText(i));
        if (const auto *edit = qobject_cast<QLineEdit *>(w); edit && !name.isEmpty()) {
            if (!edit->isReadOnly())
                maxLength[name] = edit->maxLength();
            if (!edit->placeholderText().isEmpty())
                placeholder[name] = edit->placeholderText();
        }
        if (const auto *combo = qobject_cast<QComboBox *>(w); combo && !name.isEmpty()) {
            QJsonArray list;
            for (int i = 0; i < combo->count(); ++i)
                list << combo->itemText(i);
            items[name] = list;
        }
        if (text.isEmpty())
            continue;
        const auto *label = qobject_cast<const QLabel *>(w);
        if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_"))) {
            named[name] = text;
        } else if (label && label->buddy() && !label->buddy()->objectName().isEmpty()) {
            captions[label->buddy()->objectName()] = text;
        } else {
            // The nearest named ancestor: a caption in a layout's own widget belongs to it.
            QWidget *parent = w->parentWidget();
            while (parent && parent->objectName().isEmpty())
                parent = parent->parentWidget();
            const QString key = parent ? parent->objectName() : QString();
            QJsonArray list = unnamed[key].toArray();
            list << text;
            unnamed[key] = list;
        }
    }
    return {{QStringLiteral("text"), named},
            {QStringLiteral("for"), captions},
            {QStringLiteral("in"), unnamed},
            {QStringLiteral("tabs"), tabs},
            {QStringLiteral("maxLength"), maxLength},
            {QStringLiteral("spoken"), spoken},
            {QStringLiteral("placeholder"), placeholder},
            {QStringLiteral("items"), items},
            {QStringLiteral("fill"), fills}};
}

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The tools window restores its inputs: linked with the tests' own settings folder, it reads
    // none of the user's.
    QApplication app(argc, argv);
    app::TDirenc window;
    toolbox::ToolsWindow tools;
    // Of the tools window, the web app has the Kodlar page and the pages' captions.
    QJsonObject kodlar = walk(tools.findChild<QWidget *>(QStringLiteral("codesPage")));
    kodlar[QStringLiteral("tabs")] = walk(&tools)[QStringLiteral("tabs")];
    const QJsonObject all{
        {QStringLiteral("window"), walk(&window)},
        {QStringLiteral("about"), walk(window.findChild<QWidget *>(QStringLiteral("Form2")))},
        {QStringLiteral("tools"), kodlar}};
    const QByteArray json = QJsonDocument(all).toJson(QJsonDocument::Indented);
    if (argc > 1) {
        QFile out(QString::fromLocal8Bit(argv[1]));
        if (!out.open(QIODevice::WriteOnly) || out.write(json) != json.size()) {
            QTextStream(stderr) << "web_texts: cannot write " << out.fileName() << '\n';
            return 1;
        }
        return 0;
    }
    QTextStream(stdout) << json;
    return 0;
}
