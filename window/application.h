// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QString>

#include <functional>

namespace nash2x2 {

// Shows an error to the user: a caption and the message, full stop included.
using ErrorDisplay = std::function<void(const QString& caption, const QString& message)>;

// The application object. A handler that throws ends there; what it threw is
// shown by the error display and the event loop carries on.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Replaces the error display (tests capture the message with it); an
    // empty function restores the message box.
    static void SetErrorDisplay(ErrorDisplay display);
    static void ShowError(const QString& text);
};

// The error's text with a full stop added when its last character sorts
// after ".".
QString ErrorMessageText(const QString& text);

// The program file's name without its folder, cut at its first ".", first
// letter capital and the rest lower case: "Nash2x2" for nash2x2.
QString ApplicationTitle(const QString& programPath);

} // namespace nash2x2
