// SPDX-License-Identifier: GPL-3.0-or-later
// Vakro Araçları: the designer's tools, one page each in a tab row, on layouts that resize and
// scale. Remembers its last page and each page's inputs.
#pragma once

#include <QMainWindow>

class QDialog;
class QTabWidget;

namespace widgets {
class Announcements;
}

namespace toolbox {

class PartsListPage;
class ToolPage;

// Name, icon and settings keys of the program, set before the window is built.
void prepareApplication();

class ToolsWindow final : public QMainWindow {
    Q_OBJECT
public:
    explicit ToolsWindow(QWidget *parent = nullptr);
    ~ToolsWindow() override;

    // Opens a parts list into its page and shows that page; false when it cannot be read.
    bool openPartsList(const QString &path);

signals:
    // A text was handed to the screen reader.
    void announced(const QString &text);

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Adds a page as the last tab; its object name, unique, keys its settings.
    void addPage(ToolPage *page, const QString &title);
    void saveSettings() const;
    // The focus to the first control of the page on display.
    void focusFirstInput();
    void showAbout();
    void userActed();

    QTabWidget *m_pages = nullptr; // pages
    PartsListPage *m_partsList = nullptr;
    QDialog *m_about = nullptr; // aboutBox, built when first asked for
    widgets::Announcements *m_announcements = nullptr;
    // Until the first key, click or opened file, the answers on display are those of the inputs
    // restored at start: already on screen, not news to announce.
    bool m_userActed = false;
};

} // namespace toolbox
