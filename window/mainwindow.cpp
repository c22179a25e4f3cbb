// SPDX-License-Identifier: MIT
#include "window/mainwindow.h"

#include "analysis/affine.h"
#include "analysis/errors.h"
#include "analysis/texts.h"
#include "documents/exporter.h"
#include "documents/report.h"
#include "explorer/accessibility.h"
#include "explorer/controltexts.h"
#include "explorer/diagramdescriptions.h"
#include "explorer/explorewindow.h"
#include "graphs/diagrams.h"
#include "graphs/fonts.h"
#include "graphs/vectordiagrams.h"
#include "window/imagebox.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>

#include <algorithm>
#include <string>
#include <utility>

namespace nash2x2 {

namespace {

QString FromStd(const std::string& text)
{
    return QString::fromStdString(text);
}

// Readable greys for what the user cannot edit: the disabled payoff fields,
// the n field and the about text. Dark enough for a contrast of at least
// 4.5:1 against their background, and still unlike the black of an enabled
// field.
QPalette ReadablePalette(QPalette palette)
{
    const QColor text(0x55, 0x55, 0x55);
    for (const QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, text);
    return palette;
}

// Whether the key quits with Alt: the one that carries X on a Latin
// keyboard, or Х, the letter "Выход" shows underlined, typed with a Russian
// layout (Qt names a letter key by its upper-case code point: U+0425). A
// Russian layout reports the X key as Ч (U+0427); under any layout its place
// tells: the platforms built on evdev (X11, Wayland) number it 53, Windows'
// scan code is 0x2D.
bool IsXKey(const QKeyEvent& key)
{
    if (key.key() == Qt::Key_X || key.key() == 0x0427 || key.key() == 0x0425)
        return true;
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("windows"))
        return key.nativeScanCode() == 0x2D;
    if (platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"))
        || platform == QLatin1String("offscreen"))
        return key.nativeScanCode() == 53;
    return false;
}

} // namespace

MainWindow::MainWindow(WindowServices services, QWidget* parent)
    : QWidget(parent)
    , services_(std::move(services))
{
    setFont(WindowFont());
    setPalette(ReadablePalette(palette()));
    move(192, 112);
    resize(636, 640);
    BuildLayout(*this, controls_, [this](Action action) { OnAction(action); });
    WindowControls& c = controls_;

    for (QLineEdit* edit : c.payoffEdits) {
        // Enter in a payoff field calculates; a field without focus shows
        // the beginning of its number, sign included.
        connect(edit, &QLineEdit::returnPressed, this, &MainWindow::OnCalculate);
        connect(edit, &QLineEdit::textChanged, this, [edit] { UpdateToolTip(edit); });
        edit->setCursorPosition(0);
    }
    // Keys are looked at before any control of the window gets them: Enter
    // on a button, Escape on the about panel, and Alt+X under any keyboard
    // layout.
    QCoreApplication::instance()->installEventFilter(this);
    c.listingMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded); // the listing scrolls rather than hide a line
    c.listingMemo->setReadOnly(true);
    c.listingMemo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    // What a screen reader gets beyond each control's own name: the
    // program named under the caption it shares with the form, p* spoken
    // once whole rather than as its four labels, each range label tied to
    // its diagram, and the greyed credit text not offered for editing.
    setAccessibleDescription(QCoreApplication::translate("MainWindow", "Nash2x2: равновесия по Нэшу в игре 2×2"));
    for (QLabel* part : {c.pStarBar, c.pStarNumerator, c.pStarDenominator})
        HideFromAssistiveTechnology(part);
    for (std::size_t view = 0; view < c.rangeLabels.size(); ++view)
        c.rangeLabels[view]->setBuddy(c.diagrams[view + 1]);
    c.creditMemo->setReadOnly(true);

    // Saving and printing: each diagram from its own menu, the report from
    // the listing's menu and the window's keys. The actions live on the
    // window so that their keys work from any of its controls; the object
    // names let tests and tools find them.
    for (std::size_t i = 0; i < c.diagrams.size(); ++i)
        c.diagrams[i]->SetSaveHandler([this, i] { OnSaveDiagram(i); });
    saveReportAction_ = new QAction(QCoreApplication::translate("MainWindow", "Сохранить отчёт…"), this);
    saveReportAction_->setObjectName(QStringLiteral("saveReportAction"));
    saveReportAction_->setShortcut(QKeySequence::Save);
    connect(saveReportAction_, &QAction::triggered, this, &MainWindow::OnSaveReport);
    printAction_ = new QAction(QCoreApplication::translate("MainWindow", "Печать…"), this);
    printAction_->setObjectName(QStringLiteral("printAction"));
    printAction_->setShortcut(QKeySequence::Print);
    connect(printAction_, &QAction::triggered, this, &MainWindow::OnPrint);
    addActions({saveReportAction_, printAction_});
    c.listingMemo->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(c.listingMemo, &QWidget::customContextMenuRequested, this, &MainWindow::ShowListingMenu);

    ClearDiagrams();
}

void MainWindow::ShowListingMenu(const QPoint& position)
{
    // The field's own entries (copy, select all), then the report.
    QMenu* menu = controls_.listingMemo->createStandardContextMenu(position);
    menu->addSeparator();
    menu->addAction(saveReportAction_);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(controls_.listingMemo->viewport()->mapToGlobal(position));
}

std::optional<Report> MainWindow::CurrentReport() const
{
    if (!HasResult())
        return std::nullopt;
    return MakeReport(*result_, QLocale::system().decimalPoint(), QDate::currentDate());
}

void MainWindow::OnSaveDiagram(std::size_t diagram)
{
    // Named as "--svg" names its files, by the range its button shows (or
    // showed, for an empty frame in input mode).
    QString name = QStringLiteral("player1");
    if (diagram > 0) {
        const SideOfB21 range = ViewRanges(result_ ? result_->Seven().value() : state_).at(diagram - 1);
        name = range == SideOfB21::Below ? QStringLiteral("below")
                                         : (range == SideOfB21::At ? QStringLiteral("at") : QStringLiteral("above"));
    }
    ImageBox* box = controls_.diagrams.at(diagram);
    // A copy: the dialog runs the event loop before the drawing is made.
    const std::optional<Game> shown = viewsShown_.at(diagram) ? result_ : std::nullopt;
    Exporter(services_).SavePicture(
        this, name, [box] { return box->Picture(2); }, QSize(Canvas::Width, Canvas::Height),
        [shown, diagram](QPainter& painter, const QRectF& bounds) {
            DrawSmallDiagram(painter, bounds, shown ? &*shown : nullptr, diagram);
        });
}

void MainWindow::OnSaveReport()
{
    if (const std::optional<Report> report = CurrentReport())
        Exporter(services_).SaveReport(this, *report);
}

void MainWindow::OnPrint()
{
    if (const std::optional<Report> report = CurrentReport())
        Exporter(services_).Print(this, *report);
}

void MainWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (framePlaced_)
        return;
    framePlaced_ = true;
    // The outer frame is 636 x 640 at (192, 112); the window manager decides
    // how much of that its decorations take.
    const QSize decorations = frameGeometry().size() - geometry().size();
    resize(QSize(636, 640) - decorations);
    move(192, 112);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::FocusOut)
        return false;
    auto* control = qobject_cast<QWidget*>(watched);
    if (!control || !isAncestorOf(control))
        return false;
    if (type == QEvent::FocusOut) {
        // Leaving a payoff field shows the beginning of its number. A field
        // whose own menu opens, or whose window loses focus for a while,
        // keeps its cursor and selection.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        auto* edit = qobject_cast<QLineEdit*>(control);
        if (edit && reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            edit->setCursorPosition(0);
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    auto* button = qobject_cast<QPushButton*>(control);
    if (button && modifiers == Qt::NoModifier && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
        button->click(); // as Space does
        return true;
    }
    if (modifiers == Qt::NoModifier && key->key() == Qt::Key_Escape && controls_.aboutPanel->isVisible()) {
        OnHideAbout(); // as its Ok does
        return true;
    }
    if (modifiers == Qt::AltModifier && IsXKey(*key)) {
        // The caption's Alt+X did not match: another layout is active.
        controls_.exitButton->animateClick();
        return true;
    }
    return false;
}

void MainWindow::OnAction(Action action)
{
    switch (action) {
    case Action::ShowPlayerOneView:
        OnShowPlayerOneView();
        return;
    case Action::ShowFirstResponseView:
        OnShowResponseView(0);
        return;
    case Action::ShowSecondResponseView:
        OnShowResponseView(1);
        return;
    case Action::ShowThirdResponseView:
        OnShowResponseView(2);
        return;
    case Action::ShowAbout:
        OnShowAbout();
        return;
    case Action::HideAbout:
        OnHideAbout();
        return;
    case Action::Exit:
        OnExit();
        return;
    case Action::Explore:
        OnExplore();
        return;
    case Action::Calculate:
        OnCalculate();
        return;
    case Action::ChangeData:
        OnChangeData();
        return;
    }
}

void MainWindow::ClearDiagrams()
{
    viewsShown_.fill(false);
    for (ImageBox* diagram : controls_.diagrams) {
        nash2x2::DrawFrames(diagram->Drawing());
        diagram->Describe(EmptyDiagramDescription(), false);
        diagram->update();
    }
}

void MainWindow::OnShowPlayerOneView()
{
    if (!HasResult())
        return; // its button shows only with a result
    DrawPOfQ(controls_.diagrams[0]->Drawing(), *result_, 1);
    viewsShown_[0] = true;
    controls_.diagrams[0]->Describe(PlayerOneViewDescription(*result_), true);
    controls_.diagrams[0]->update();
}

void MainWindow::OnShowResponseView(std::size_t view)
{
    if (!HasResult())
        return;
    const SevenPayoffs& state = result_->Seven().value();
    const SideOfB21 range = ViewRanges(state).at(view);
    ImageBox* diagram = controls_.diagrams.at(view + 1);
    SetLabelText(controls_.rangeLabels.at(view), FromStd(SideText(state, range)));
    DrawResponsesView(diagram->Drawing(), *result_, range);
    viewsShown_.at(view + 1) = true;
    diagram->Describe(ResponseViewDescription(*result_, range, QLocale::system().decimalPoint()), true);
    diagram->update();
    if (view + 1 < controls_.rangeLabels.size())
        return;
    // The last view also names its switching point p*.
    const PStarFraction fraction = PStarTexts(state);
    SetLabelText(controls_.pStarNumerator, FromStd(fraction.numerator));
    SetLabelText(controls_.pStarDenominator, FromStd(fraction.denominator));
    controls_.pStarPrefix->setAccessibleName(PStarAccessibleName(state));
    for (QLabel* label : controls_.PStarLabels())
        label->show();
}

void MainWindow::OnShowAbout()
{
    controls_.aboutPanel->show();
}

void MainWindow::OnHideAbout()
{
    controls_.aboutPanel->hide();
}

void MainWindow::OnExit()
{
    close();
}

void MainWindow::OnCalculate()
{
    Calculate();
}

bool MainWindow::Calculate()
{
    const bool typing = std::find(controls_.payoffEdits.begin(), controls_.payoffEdits.end(), focusWidget())
        != controls_.payoffEdits.end();
    std::array<std::string, 7> texts;
    PayoffTexts views;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        texts[i] = controls_.payoffEdits[i]->text().toStdString();
        views[i] = texts[i];
    }
    try {
        ReadSevenPayoffs(state_, views);
    } catch (const ConversionError& error) {
        services_.ShowError(FromStd(error.Message()));
        // Straight back to the field that failed, ready to be retyped.
        if (error.Field() < controls_.payoffEdits.size()) {
            QLineEdit* edit = controls_.payoffEdits[error.Field()];
            edit->setFocus(Qt::OtherFocusReason);
            edit->selectAll();
        }
        return false;
    }

    result_.emplace(state_);
    const Game& game = *result_;
    controls_.listingPanel->show();
    for (QLineEdit* edit : controls_.payoffEdits)
        edit->setEnabled(false);
    const std::array<SideOfB21, 3> ranges = ViewRanges(game.Seven().value());
    for (std::size_t view = 0; view < ranges.size(); ++view) {
        controls_.responseViewButtons[view]->setText(RangeCaption(game.Seven().value(), ranges[view]));
        UpdateToolTip(controls_.responseViewButtons[view]);
    }
    for (QPushButton* button : controls_.ViewButtons())
        button->setEnabled(true);
    for (QPushButton* button : controls_.ViewButtons())
        button->show();
    controls_.exploreButton->show();
    if (explorer_)
        explorer_->SetGame(game); // an open explorer follows the new game, from n = B21 - 1

    const QString listing = ListingOf(game, QLocale::system().decimalPoint()).join(QLatin1Char('\n'));
    controls_.listingMemo->setPlainText(listing);
    // A screen reader speaks a focused text field's current line only; the
    // description carries all of it, spoken with the focus.
    controls_.listingMemo->setAccessibleDescription(listing);
    // A screen reader reads the listing at once: Qt 6.4 has no event that
    // announces a text, and its AT-SPI bridge passes no alert on, but the
    // focus moving to the listing is spoken with the listing's text.
    if (services_.assistiveTechnologyActive()) {
        controls_.listingMemo->moveCursor(QTextCursor::Start);
        controls_.listingMemo->setFocus(Qt::OtherFocusReason);
        return true;
    }
    // Enter in a field calculated: the next Enter shows the first diagram,
    // rather than whatever follows the now greyed fields.
    if (typing)
        controls_.playerOneViewButton->setFocus(Qt::OtherFocusReason);
    return true;
}

void MainWindow::OnChangeData()
{
    result_.reset();
    controls_.listingPanel->hide();
    controls_.listingMemo->setAccessibleDescription(QString());
    ClearDiagrams();
    for (QLabel* label : controls_.PStarLabels())
        label->hide();
    // The range labels describe the diagrams just cleared.
    for (QLabel* label : controls_.rangeLabels)
        SetLabelText(label, QString());
    for (QLineEdit* edit : controls_.payoffEdits)
        edit->setEnabled(true);
    for (QPushButton* button : controls_.ViewButtons())
        button->hide();
    controls_.exploreButton->hide(); // an open explorer keeps the last calculated game
    controls_.payoffEdits[0]->setFocus(Qt::OtherFocusReason); // ready for the new payoffs
}

void MainWindow::OnExplore()
{
    if (!HasResult())
        return; // its button shows only with a result
    const bool created = !explorer_;
    ExploreWindow* explorer = OpenExplorer();
    if (created)
        explorer->SetGame(*result_);
}

ExploreWindow* MainWindow::OpenExplorer()
{
    if (!explorer_)
        explorer_ = new ExploreWindow(services_, this);
    explorer_->show();
    explorer_->raise();
    explorer_->activateWindow();
    return explorer_;
}

bool MainWindow::ExploreGame(const std::vector<QString>& payoffs, const std::optional<Rational>& n)
{
    if (payoffs.size() == 8) {
        AffinePayoffs game;
        for (std::size_t i = 0; i < payoffs.size(); ++i) {
            try {
                game[i] = ParseAffine(payoffs[i].toStdString());
            } catch (const ExpressionError& error) {
                services_.ShowError(FromStd(error.Message()));
                return false;
            }
        }
        OpenExplorer()->SetGame(Game(std::move(game)), n);
        return true;
    }
    for (std::size_t i = 0; i < payoffs.size() && i < controls_.payoffEdits.size(); ++i)
        controls_.payoffEdits[i]->setText(payoffs[i]);
    if (!Calculate())
        return false;
    OnExplore();
    if (n)
        explorer_->SetN(*n);
    return true;
}

void MainWindow::OpenExercise(
    std::optional<std::uint64_t> seed, ExerciseKind kind, std::optional<GameType> type, bool curves)
{
    OpenExplorer()->StartExercise(seed, kind, type, curves);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The explorer belongs to this window's session: closing here ends both.
    if (explorer_)
        explorer_->close();
    QWidget::closeEvent(event);
}

} // namespace nash2x2
