// SPDX-License-Identifier: MIT
// What the window asks of the desktop beyond drawing itself: where to save a
// file, which printer to print on, showing an error, and whether a screen
// reader listens. The main window takes them as one value and hands them on
// to the explorer and to saving; a default value is the real dialogs, and a
// test replaces any of them in its own value, never for the whole program.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QPrinter;
class QWidget;

namespace nash2x2 {

// Qt's save-file dialog.
QString AskSaveFileWithDialog(QWidget* parent, const QString& caption, const QString& suggested,
    const QStringList& filters, QString* selectedFilter);

// Qt's print dialog.
bool AskPrinterWithDialog(QPrinter& printer, QWidget* parent);

// A message box with the caption and the message, closed by the user.
void ShowErrorInMessageBox(const QString& caption, const QString& message);

// Qt's own answer: whether an accessibility client is active.
bool AssistiveTechnologyListening();

// The error's text with a full stop added when its last character sorts
// after ".".
QString ErrorMessageText(const QString& text);

// The program file's name without its folder, cut at its first ".", first
// letter capital and the rest lower case: "Nash2x2" for nash2x2.
QString ApplicationTitle(const QString& programPath);

struct WindowServices {
    // Asks where to save: the chosen path, or an empty text when cancelled.
    // `selectedFilter` starts as the first filter and comes back as the
    // chosen one.
    std::function<QString(QWidget* parent, const QString& caption, const QString& suggested, const QStringList& filters,
        QString* selectedFilter)>
        saveFile = AskSaveFileWithDialog;
    // Sets the printer up; false when cancelled.
    std::function<bool(QPrinter& printer, QWidget* parent)> choosePrinter = AskPrinterWithDialog;
    // Shows an error: a caption and the message, full stop included.
    std::function<void(const QString& caption, const QString& message)> displayError = ShowErrorInMessageBox;
    // Whether a screen reader or another assistive tool is listening.
    std::function<bool()> assistiveTechnologyActive = AssistiveTechnologyListening;

    // Shows `text` through displayError, under the program's title and with
    // its full stop.
    void ShowError(const QString& text) const;
};

} // namespace nash2x2
