// SPDX-License-Identifier: MIT
#include "window/windowservices.h"

#include "window/application.h"

#include <QAccessible>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace nash2x2 {

// Modal Qt dialogs serve as the defaults of WindowServices, while ShowError builds a title and
// message and passes them to whichever displayError is set.
QString AskSaveFileWithDialog(QWidget* parent, const QString& caption, const QString& suggested,
    const QStringList& filters, QString* selectedFilter)
{
    // Qt expects one string with ";;" between filters: "A (*.a)" and "B (*.b)" become "A (*.a);;B
    // (*.b)".
    return QFileDialog::getSaveFileName(parent, caption, suggested, filters.join(QStringLiteral(";;")), selectedFilter);
}

bool AskPrinterWithDialog(QPrinter& printer, QWidget* parent)
{
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

void ShowErrorInMessageBox(const QString& caption, const QString& message)
{
    // With no active window the parent is null, and the box stands on its own.
    QMessageBox box(QMessageBox::Critical, caption, message, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

bool AssistiveTechnologyListening()
{
    return QAccessible::isActive();
}

void WindowServices::ShowError(const QString& text) const
{
    // An empty displayError would throw std::bad_function_call here.
    displayError(ApplicationTitle(QCoreApplication::applicationFilePath()), ErrorMessageText(text));
}

} // namespace nash2x2
