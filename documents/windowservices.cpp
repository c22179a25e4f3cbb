// SPDX-License-Identifier: MIT
#include "documents/windowservices.h"

#include <QAccessible>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace nash2x2 {

// Asks and tells the user things through Qt's modal dialogs, and reports whether accessibility is
// active. A cancelled file dialog gives an empty path, a cancelled print dialog false. ShowError
// takes its title from the program's path, finishes the message text and passes both to
// displayError.
QString AskSaveFileWithDialog(QWidget* parent, const QString& caption, const QString& suggested,
    const QStringList& filters, QString* selectedFilter)
{
    return QFileDialog::getSaveFileName(parent, caption, suggested, filters.join(QStringLiteral(";;")), selectedFilter);
}

bool AskPrinterWithDialog(QPrinter& printer, QWidget* parent)
{
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

void ShowErrorInMessageBox(const QString& caption, const QString& message)
{
    QMessageBox box(QMessageBox::Critical, caption, message, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

bool AssistiveTechnologyListening()
{
    return QAccessible::isActive();
}

QString ErrorMessageText(const QString& text)
{
    // Emptiness is tested first, as an empty text has no last character to read.
    if (!text.isEmpty() && text.back() > QLatin1Char('.'))
        return text + QLatin1Char('.');
    return text;
}

QString ApplicationTitle(const QString& programPath)
{
    QString name = QFileInfo(programPath).fileName();
    // The cut is at the first dot: "/opt/nash2x2.exe" becomes "nash2x2", then "Nash2x2". A name
    // that starts with a dot becomes empty, hence the check before raising the first letter.
    name.truncate(name.indexOf(QLatin1Char('.')) < 0 ? name.size() : name.indexOf(QLatin1Char('.')));
    name = name.toLower();
    if (!name.isEmpty())
        name[0] = name[0].toUpper();
    return name;
}

void WindowServices::ShowError(const QString& text) const
{
    displayError(ApplicationTitle(QCoreApplication::applicationFilePath()), ErrorMessageText(text));
}

} // namespace nash2x2
