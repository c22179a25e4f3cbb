// SPDX-License-Identifier: MIT
#include "documents/latexexport.h"

#include "documents/safewriting.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

namespace nash2x2 {

namespace {

// A word marked with QT_TRANSLATE_NOOP in the context "LatexExport".
std::string Word(const char* source)
{
    // Translation happens at the call, in the language installed by then; the result is UTF-8.
    return QCoreApplication::translate("LatexExport", source).toStdString();
}

} // namespace

TikzWords LatexWords()
{
    TikzWords words;
    //: The language of the LaTeX document as babel names it: "russian" or "english".
    const QString language = QCoreApplication::translate("LatexExport", "russian");
    // The translation file names its own language through this one word. Without a translation the
    // source word "russian" comes back, and a word other than "english" also means Russian.
    words.language = language == QLatin1String("english") ? TikzLanguage::English : TikzLanguage::Russian;
    words.title = Word(QT_TRANSLATE_NOOP("LatexExport", "Равновесия Нэша"));
    words.payoffs
        = Word(QT_TRANSLATE_NOOP("LatexExport", "Выигрыши: в каждой клетке выигрыш игрока 1, затем игрока 2."));
    // The numbered places here and below stay in the words; they are filled when the document is
    // written, so a translation may reorder them but must keep them.
    words.notation = Word(QT_TRANSLATE_NOOP("LatexExport",
        "%1 — вероятность, с которой игрок 1 выбирает %2; %3 — вероятность, с которой игрок 2 "
        "выбирает %4."));
    words.range = Word(QT_TRANSLATE_NOOP("LatexExport", "Диапазон %1"));
    words.rangeEquilibria = Word(QT_TRANSLATE_NOOP("LatexExport", "Равновесия при каждом %1 этого диапазона:"));
    words.sample
        = Word(QT_TRANSLATE_NOOP("LatexExport", "Для примера рисунок и выигрыши при одном %1 из диапазона, %2:"));
    words.atValue = Word(QT_TRANSLATE_NOOP("LatexExport", "При %1 (диапазон %2)"));
    words.playerOne = Word(QT_TRANSLATE_NOOP("LatexExport", "наилучший ответ игрока 1 %1"));
    words.playerTwo = Word(QT_TRANSLATE_NOOP("LatexExport", "наилучший ответ игрока 2 %1"));
    words.equilibria = Word(QT_TRANSLATE_NOOP("LatexExport", "равновесия"));
    words.equilibrium = Word(QT_TRANSLATE_NOOP("LatexExport", "Равновесие"));
    words.payoffOne = Word(QT_TRANSLATE_NOOP("LatexExport", "Выигрыш игрока 1"));
    words.payoffTwo = Word(QT_TRANSLATE_NOOP("LatexExport", "Выигрыш игрока 2"));
    words.interval = Word(QT_TRANSLATE_NOOP("LatexExport", "от %1 до %2"));
    return words;
}

QString SaveTikz(const QString& path, const Game& game, const std::optional<Rational>& n)
{
    // Asked before the document is built, so a refused path costs no work and its message goes to
    // the caller unchanged.
    QString refusal = RefusalToWrite(path);
    if (!refusal.isEmpty())
        return refusal;
    const std::string document = TikzDocument(game, n, LatexWords());
    return SaveBytes(path, QByteArray::fromStdString(document));
}

void SaveTikzWithDialog(QWidget* parent, const WindowServices& services, const Game& game, const Rational& n)
{
    const QStringList filters = {QStringLiteral("LaTeX (*.tex)")};
    // The dialog takes the chosen filter by pointer, so it needs a variable that starts at the one
    // filter offered.
    QString selected = filters.front();
    // This is empty when the system names no documents folder; the dialog is then given the bare
    // file name.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString name = QStringLiteral("nash2x2.tex");
    QString path = services.saveFile(parent, QCoreApplication::translate("LatexExport", "Сохранить для LaTeX"),
        folder.isEmpty() ? name : QDir(folder).filePath(name), filters, &selected);
    // An empty path means the user cancelled, which is no error and shows nothing.
    if (path.isEmpty())
        return;
    // Only a name without a suffix gets one: "game" becomes "game.tex", while "game.txt" and
    // "game.v2" stay as typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".tex");
    const QString error = SaveTikz(path, game, n);
    if (!error.isEmpty())
        services.ShowError(error);
}

} // namespace nash2x2
