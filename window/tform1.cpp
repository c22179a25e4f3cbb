// SPDX-License-Identifier: MIT
#include "window/tform1.h"

#include "analysis/listing.h"
#include "analysis/regimetexts.h"
#include "graphs/diagrams.h"
#include "graphs/fonts.h"
#include "window/buildconfig.h"

#include <QLocale>
#include <QScrollBar>

#include <map>
#include <type_traits>
#include <vector>

namespace nash2x2 {

namespace {

using Handler = void (TForm1::*)();

// Creates the control a TForm1 member points to and stores it there.
template <auto member> QWidget* Make(TForm1& form, QWidget* parent)
{
    using Control = std::remove_pointer_t<std::remove_reference_t<decltype(form.*member)>>;
    // The control type is deduced from the member pointer: form.*member is a reference to a
    // pointer, so both layers are stripped, and &TForm1::Edit1 gives QLineEdit. The type needs a
    // constructor that takes the parent widget. That parent owns the control through Qt's object
    // tree, so the TForm1 member is a plain pointer that must not be deleted separately.
    auto* control = new Control(parent);
    form.*member = control;
    // Returning the QWidget base gives all instantiations one signature, so their addresses fit
    // the make field of ControlRow.
    return control;
}

// Window means no font is set on the control, which then inherits the form's font; Title makes
// CreateControls set TitleFont on it.
enum class Font { Window, Title };

// One control of the window as data. The rows are brace-initialised by position, so reordering
// these fields means reordering the columns of the table in Layout as well. The name serves as the
// object name and as the key by which child rows and the accessibility table find the control.
struct ControlRow {
    const char* name;
    QWidget* (*make)(TForm1&, QWidget*);
    const char* parent; // nullptr: the window
    QRect geometry; // left, top, width, height in the parent
    QString text;
    bool visible;
    bool enabled;
    int tab; // position in the parent's tab order; -1 for labels and images
    Handler click;
    Font font = Font::Window;
};

// clang-format off
#define CONTROL(name) #name, &Make<&TForm1::name>
// clang-format on

QString CreditText()
{
    return QStringLiteral("Программу разработал\n") + QString::fromUtf8(AuthorName)
        + QStringLiteral("\nДля заказа разработки \nпрограмм обращайтесь\n         на почту \n")
        + QString::fromUtf8(ContactAddress);
}

// Every control of the window in creation order; where controls of one
// parent overlap, the later one lies on top.
const std::vector<ControlRow>& Layout()
{
    // Built once, on the first call, and shared afterwards. A panel's row must come before the
    // rows that name it as parent. Images sit at (1, 1) with size 198 x 198 inside panels of 200 x
    // 200, which leaves one pixel on each side for the panel's border.
    static const std::vector<ControlRow> rows = {
        // clang-format off
        {CONTROL(Label1),  nullptr,  {40, 24, 241, 21},   "Введите  параметры для игры", true,  true,  -1, nullptr, Font::Title},
        {CONTROL(Label2),  nullptr,  {24, 88, 19, 13},    "S11",              true,  true,  -1, nullptr},
        {CONTROL(Label3),  nullptr,  {24, 120, 19, 13},   "S12",              true,  true,  -1, nullptr},
        {CONTROL(Label4),  nullptr,  {112, 56, 19, 13},   "S21",              true,  true,  -1, nullptr},
        {CONTROL(Label5),  nullptr,  {232, 56, 19, 13},   "S22",              true,  true,  -1, nullptr},
        {CONTROL(Edit1),   nullptr,  {72, 80, 40, 21},    "10",               true,  true,  0,  nullptr},
        {CONTROL(Edit2),   nullptr,  {128, 80, 40, 21},   "20",               true,  true,  1,  nullptr},
        {CONTROL(Edit3),   nullptr,  {200, 80, 40, 21},   "0",                true,  true,  2,  nullptr},
        {CONTROL(Edit4),   nullptr,  {256, 80, 40, 21},   "0",                true,  true,  3,  nullptr},
        {CONTROL(Edit5),   nullptr,  {72, 119, 40, 21},   "10",               true,  true,  4,  nullptr},
        {CONTROL(Edit6),   nullptr,  {128, 119, 40, 21},  "19",               true,  true,  5,  nullptr},
        {CONTROL(Edit7),   nullptr,  {200, 117, 40, 21},  "15",               true,  true,  6,  nullptr},
        {CONTROL(Edit8),   nullptr,  {256, 117, 40, 21},  "n",                true,  false, 7,  nullptr},
        {CONTROL(Button1), nullptr,  {464, 184, 150, 25}, "Показать p(q)",    false, true,  8,  &TForm1::Button1Click},
        {CONTROL(Button2), nullptr,  {464, 216, 150, 25}, "Button2",          false, false, 9,  &TForm1::Button2Click},
        {CONTROL(Button3), nullptr,  {464, 248, 150, 25}, "Button3",          false, false, 10, &TForm1::Button3Click},
        {CONTROL(Button4), nullptr,  {464, 280, 150, 25}, "Показать q(p)",    false, false, 11, &TForm1::Button4Click},
        {CONTROL(Panel1),  nullptr,  {24, 184, 200, 200}, "",                 true,  true,  12, nullptr},
        {CONTROL(Image1),  "Panel1", {1, 1, 198, 198},    "",                 true,  true,  -1, nullptr},
        {CONTROL(Panel2),  nullptr,  {240, 184, 200, 200}, "",                true,  true,  13, nullptr},
        {CONTROL(Image2),  "Panel2", {1, 1, 198, 198},    "",                 true,  true,  -1, nullptr},
        {CONTROL(Label6),  "Panel2", {48, 16, 3, 13},     "",                 true,  true,  -1, nullptr},
        {CONTROL(Panel3),  nullptr,  {24, 392, 200, 200}, "",                 true,  true,  14, nullptr},
        {CONTROL(Image3),  "Panel3", {1, 1, 198, 198},    "",                 true,  true,  -1, nullptr},
        {CONTROL(Label7),  "Panel3", {48, 16, 3, 13},     "",                 true,  true,  -1, nullptr},
        {CONTROL(Panel4),  nullptr,  {240, 392, 200, 200}, "",                true,  true,  15, nullptr},
        {CONTROL(Image4),  "Panel4", {1, 1, 198, 198},    "",                 true,  true,  -1, nullptr},
        {CONTROL(Label8),  "Panel4", {69, 51, 12, 13},    "p=",               false, true,  -1, nullptr},
        {CONTROL(Label9),  "Panel4", {87, 45, 24, 13},    "____",             false, true,  -1, nullptr},
        {CONTROL(Label10), "Panel4", {87, 42, 38, 13},    "Label10",          false, true,  -1, nullptr},
        {CONTROL(Label11), "Panel4", {88, 59, 38, 13},    "Label11",          false, true,  -1, nullptr},
        {CONTROL(Label12), "Panel4", {64, 16, 3, 13},     "",                 true,  true,  -1, nullptr},
        {CONTROL(Button5), nullptr,  {464, 312, 150, 25}, "О программе",      true,  true,  16, &TForm1::Button5Click},
        {CONTROL(Button6), nullptr,  {464, 344, 150, 25}, "Вы&xод",           true,  true,  17, &TForm1::Button6Click},
        {CONTROL(Button7), nullptr,  {24, 152, 129, 25},  "Расчет",           true,  true,  18, &TForm1::Button7Click},
        {CONTROL(Button8), nullptr,  {160, 152, 137, 25}, "Изменить данные",  true,  true,  19, &TForm1::Button8Click},
        {CONTROL(Panel5),  nullptr,  {456, 408, 161, 185}, "",                false, true,  20, nullptr},
        {CONTROL(Memo1),   "Panel5", {8, 13, 133, 129},   CreditText(),       true,  false, 0,  nullptr},
        {CONTROL(Button9), "Panel5", {48, 144, 75, 25},   "Ok",               true,  true,  1,  &TForm1::Button9Click},
        {CONTROL(Panel6),  nullptr,  {304, 16, 313, 161}, "",                 false, true,  21, nullptr},
        {CONTROL(Label13), "Panel6", {72, 0, 106, 13},    "Равновесие по Нэшу", true, true, -1, nullptr},
        {CONTROL(Memo2),   "Panel6", {0, 24, 305, 97},    "",                 true,  true,  0,  nullptr},
        // clang-format on
    };
    return rows;
}

#undef CONTROL

struct AccessibleText {
    const char* name;
    const char* accessibleName; // nullptr: the visible text
    const char* accessibleDescription; // nullptr: none
};

// What a screen reader says for controls whose visible text does not say
// what they are for. Buttons and labels are read by their text.
const AccessibleText accessibleTexts[] = {
    {"Edit1", "S11, S21: выигрыш игрока 1", nullptr},
    {"Edit2", "S11, S21: выигрыш игрока 2", nullptr},
    {"Edit3", "S11, S22: выигрыш игрока 1", nullptr},
    {"Edit4", "S11, S22: выигрыш игрока 2", nullptr},
    {"Edit5", "S12, S21: выигрыш игрока 1", nullptr},
    {"Edit6", "S12, S21: выигрыш игрока 2", nullptr},
    {"Edit7", "S12, S22: выигрыш игрока 1", nullptr},
    {"Edit8", "S12, S22: выигрыш игрока 2, параметр n", nullptr},
    {"Button6", "Выход", nullptr}, // the caption's x is Latin
    {"Label9", "дробная черта", nullptr},
    {"Panel1", "Диаграмма p(q)", nullptr},
    {"Panel2", "Диаграмма q(p), первый диапазон n", nullptr},
    {"Panel3", "Диаграмма q(p) при n = b21", nullptr},
    {"Panel4", "Диаграмма q(p), второй диапазон n", nullptr},
    {"Image1", "Наилучший ответ игрока 1",
        "Единичный квадрат: по горизонтали p, вероятность стратегии S11 игрока 1, по вертикали q, вероятность "
        "стратегии S21 игрока 2. Синяя линия показывает наилучший ответ игрока 1 p(q) и значение q*."},
    {"Image2", "Наилучшие ответы, первый диапазон n",
        "Синяя линия показывает наилучший ответ игрока 1 p(q), красная линия показывает наилучший ответ игрока 2 q(p) "
        "для диапазона n, названного на кнопке второго вида. Равновесия лежат на пересечениях линий."},
    {"Image3", "Наилучшие ответы при n = b21",
        "Синяя линия показывает наилучший ответ игрока 1 p(q), красная линия показывает наилучший ответ игрока 2 q(p) "
        "при n, равном выигрышу b21. Равновесия лежат на пересечениях линий."},
    {"Image4", "Наилучшие ответы, второй диапазон n",
        "Синяя линия показывает наилучший ответ игрока 1 p(q), красная линия показывает наилучший ответ игрока 2 q(p) "
        "для диапазона n, названного на кнопке четвертого вида, с точкой переключения p*. Равновесия лежат на "
        "пересечениях линий."},
    {"Panel5", "О программе", nullptr},
    {"Memo1", "О программе", nullptr},
    {"Panel6", "Равновесие по Нэшу", nullptr},
    {"Memo2", "Равновесие по Нэшу", nullptr},
};

// Labels size themselves to their text as it changes, keeping their height.
void SetLabelText(QLabel* label, const QString& text)
{
    label->setText(text);
    // The width follows the text in both directions, while the height may grow but not fall below
    // the present one. A label of 3 x 13 whose new text needs 60 x 12 becomes 60 x 13. The text
    // has to be set first, because sizeHint is computed from it.
    label->resize(label->sizeHint().expandedTo(QSize(0, label->height())));
}

QString FromStd(const std::string& text)
{
    return QString::fromStdString(text);
}

// Applies the table's text and the fixed look that belongs to the kind of control. The kind is
// found by trying casts in turn, and the order matters: QLabel and QPlainTextEdit both derive from
// QFrame, so the QFrame branch has to stay last or it would catch them and leave their text unset.
void ApplyText(QWidget* control, const QString& text, const QRect& geometry)
{
    if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(text);
        label->setAutoFillBackground(true); // opaque, in the parent's colour
        // The table's size is a minimum here: a label grows when its text in the current font
        // needs more room, and an empty label keeps the table's size. A label of 19 x 13 whose
        // text needs 22 x 15 becomes 22 x 15.
        label->resize(geometry.size().expandedTo(label->sizeHint()));
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->setText(text);
    } else if (auto* button = qobject_cast<QPushButton*>(control)) {
        button->setText(text);
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) {
        memo->setPlainText(text);
        // Text wraps at the memo's width, so it does not depend on the horizontal scroll bar that
        // is turned off next.
        memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        memo->setTabChangesFocus(true); // Tab leaves the memo, as in every other field
    } else if (auto* panel = qobject_cast<QFrame*>(control)) {
        panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
        // The one-pixel border matches the one-pixel offset of the images inside the panels; a
        // thicker line would run under them.
        panel->setLineWidth(1);
    }
}

} // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Form1"));
    // Set before the controls exist so that label sizes, which CreateControls computes from the
    // font, are measured with the inherited window font.
    setFont(WindowFont());
    move(192, 112);
    // A provisional size, applied to the area inside the decorations; showEvent corrects it once
    // the frame can be measured.
    resize(636, 640);
    CreateControls();
    // Must follow CreateControls, because it draws into the four image controls and their pointers
    // are null until then.
    FormCreate();
}

void TForm1::CreateControls()
{
    // Both maps live just for this call: byName resolves parents and accessibility rows, and
    // tabStops collects the focusable children of each parent for the walk at the end.
    std::map<QString, QWidget*> byName;
    std::map<QWidget*, std::vector<std::pair<int, QWidget*>>> tabStops;
    for (const ControlRow& row : Layout()) {
        // at() throws std::out_of_range when the named parent has not been created yet, so a
        // misplaced or misspelt row fails at start-up and does not silently land in the window.
        QWidget* parent = row.parent ? byName.at(QString::fromLatin1(row.parent)) : this;
        QWidget* control = row.make(*this, parent);
        const QString name = QString::fromLatin1(row.name);
        byName[name] = control;
        control->setObjectName(name);
        control->setGeometry(row.geometry);
        if (row.font == Font::Title)
            control->setFont(TitleFont());
        // Comes after setGeometry and setFont: the label branch enlarges the size just set, using
        // a size hint that depends on the font.
        ApplyText(control, row.text, row.geometry);
        control->setEnabled(row.enabled);
        // For a child this records its own state. Button9 is marked visible here but appears on
        // screen only while Panel5 is shown.
        control->setVisible(row.visible);
        if (row.click) {
            const Handler handler = row.click;
            // The static_cast is unchecked, so a handler may be given only to rows whose control
            // is a QPushButton. The handler is captured by value, and the form as context object
            // ends the connection when the form is destroyed.
            connect(static_cast<QPushButton*>(control), &QPushButton::clicked, this,
                [this, handler] { (this->*handler)(); });
        }
        if (row.tab >= 0)
            tabStops[parent].emplace_back(row.tab, control);
    }

    // Runs after the whole table has been created, so a row may name any control; an unknown name
    // throws from at().
    for (const AccessibleText& text : accessibleTexts) {
        QWidget* control = byName.at(QString::fromLatin1(text.name));
        if (text.accessibleName)
            control->setAccessibleName(QString::fromUtf8(text.accessibleName));
        if (text.accessibleDescription)
            control->setAccessibleDescription(QString::fromUtf8(text.accessibleDescription));
    }

    // Walk the window's tab stops in order, entering each panel's own.
    std::vector<QWidget*> chain;
    // The lambda receives itself as self so that it can recurse into panels. Tab numbers are local
    // to a parent: Memo1 and Edit1 both have 0, and Memo1 comes later because its panel has 20 in
    // the window.
    const auto walk = [&](auto&& self, QWidget* parent) -> void {
        // A copy is sorted, leaving the map's list alone. A panel without focusable children, such
        // as Panel1, gets an empty list and adds nothing to the chain.
        auto stops = tabStops[parent];
        std::sort(stops.begin(), stops.end());
        // A panel is replaced by its own stops and does not enter the chain itself. Memos need the
        // explicit exception because QPlainTextEdit is also a QFrame; without it they would be
        // walked as empty panels and drop out of the tab order.
        for (const auto& [tab, control] : stops) {
            if (qobject_cast<QFrame*>(control) && !qobject_cast<QPlainTextEdit*>(control))
                self(self, control);
            else
                chain.push_back(control);
        }
    };
    walk(walk, this);
    // Links neighbours pairwise, starting at 1 because each step looks back. The chain runs Edit1
    // to Edit8, Button1 to Button8, Memo1, Button9, Memo2.
    for (std::size_t i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

void TForm1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The placement is done on the first show only; repeating it would throw away a position or
    // size the user has chosen since.
    if (framePlaced_)
        return;
    framePlaced_ = true;
    // The outer frame is 636 x 640 at (192, 112); the window manager decides
    // how much of that its decorations take.
    const QSize decorations = frameGeometry().size() - geometry().size();
    // With decorations of 16 x 39, for example, the inner area becomes 620 x 601 and the outer
    // frame 636 x 640. When frame and inner geometry are equal, the inner area gets the full size.
    resize(QSize(636, 640) - decorations);
    move(192, 112);
}

std::array<QLineEdit*, 7> TForm1::PayoffEdits() const
{
    // Button7Click passes the texts to ReadPayoffs in this order, so it must not change. Edit8 is
    // left out: it holds the parameter n, and leaving it out keeps Button8Click from enabling it.
    return {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7};
}

std::array<QPushButton*, 4> TForm1::ViewButtons() const
{
    return {Button1, Button2, Button3, Button4};
}

std::array<QLabel*, 4> TForm1::FractionLabels() const
{
    return {Label8, Label9, Label10, Label11};
}

std::string TForm1::DecimalSeparator() const
{
    // Taken from the system's locale, not from the application's default QLocale, and used for the
    // listing.
    return QLocale::system().decimalPoint().toStdString();
}

void TForm1::FormCreate()
{
    DrawFrames();
}

void TForm1::DrawFrames()
{
    for (ImageBox* image : {Image1, Image2, Image3, Image4}) {
        // The qualification is required: inside the class the plain name finds the member
        // function, which hides the free function of the same name.
        nash2x2::DrawFrames(image->Drawing());
        image->update();
    }
}

void TForm1::Button1Click()
{
    // Draws from state_ as the last Button7Click left it. The same holds for the other three
    // views, whose buttons stay hidden until that handler has run.
    DrawPOfQ(Image1->Drawing(), state_);
    Image1->update();
}

void TForm1::Button2Click()
{
    // The index has to match the one Button7Click uses for this button's caption, otherwise the
    // button would announce one range and draw another. Button3Click uses 1 and Button4Click 2 in
    // the same way.
    const Range range = ViewRanges(state_)[0];
    DrawResponsesView(Image2->Drawing(), state_, range);
    Image2->update();
    SetLabelText(Label6, FromStd(RangeText(state_, range)));
}

void TForm1::Button3Click()
{
    const Range range = ViewRanges(state_)[1];
    DrawResponsesView(Image3->Drawing(), state_, range);
    Image3->update();
    SetLabelText(Label7, FromStd(RangeText(state_, range)));
}

void TForm1::Button4Click()
{
    const Range range = ViewRanges(state_)[2];
    SetLabelText(Label12, FromStd(RangeText(state_, range)));
    DrawResponsesView(Image4->Drawing(), state_, range);
    Image4->update();
    const PStarFraction fraction = PStarTexts(state_);
    SetLabelText(Label10, FromStd(fraction.numerator));
    SetLabelText(Label11, FromStd(fraction.denominator));
    // Shown after the numerator and denominator are set, so the placeholder texts of the table do
    // not appear. The "p=" and the bar keep their fixed texts.
    for (QLabel* label : FractionLabels())
        label->show();
}

void TForm1::Button5Click()
{
    Panel5->show();
}

void TForm1::Button6Click()
{
    // Goes through Qt's normal close handling, the same path as the window's own close button.
    close();
}

void TForm1::Button7Click()
{
    // Owns the strings for the whole call. It is filled element by element before views refers to
    // it and outlives the ReadPayoffs call, so no element of views can point at a destroyed
    // temporary.
    std::array<std::string, 7> texts;
    PayoffTexts views;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        texts[i] = PayoffEdits()[i]->text().toStdString();
        views[i] = texts[i];
    }
    // Has to come first: the ranges, the button captions and the listing below are all computed
    // from state_.
    ReadPayoffs(state_, views);

    Panel6->show();
    for (QLineEdit* edit : PayoffEdits())
        edit->setEnabled(false);
    // Separate because PayoffEdits does not include it. The table already creates it disabled, and
    // Button8Click does not enable it again.
    Edit8->setEnabled(false);
    const std::array<Range, 3> ranges = ViewRanges(state_);
    Button2->setText(FromStd(RangeCaption(state_, ranges[0])));
    Button3->setText(FromStd(RangeCaption(state_, ranges[1])));
    Button4->setText(FromStd(RangeCaption(state_, ranges[2])));
    // Buttons 2 to 4 are created disabled with placeholder captions, so they become usable only
    // after the captions above are set.
    for (QPushButton* button : ViewButtons())
        button->setEnabled(true);
    for (QPushButton* button : ViewButtons())
        button->show();

    QString listing;
    for (const std::string& line : ListingLines(state_, DecimalSeparator())) {
        // The break goes before a line, not after it, so the listing has no trailing empty line:
        // "A" and "B" give "A", a break, "B".
        if (!listing.isEmpty())
            listing += QLatin1Char('\n');
        listing += FromStd(line);
    }
    Memo2->setPlainText(listing);
}

void TForm1::Button8Click()
{
    // Returns to input mode by undoing what Button7Click and the views have shown. The fields keep
    // their texts for editing, and state_ keeps the old game until the next Button7Click.
    Panel6->hide();
    // Replaces the drawn curves by empty frames, so diagrams of the previous game do not stand
    // beside payoffs that are being changed.
    DrawFrames();
    for (QLabel* label : FractionLabels())
        label->hide();
    for (QLineEdit* edit : PayoffEdits())
        edit->setEnabled(true);
    for (QPushButton* button : ViewButtons())
        button->hide();
}

void TForm1::Button9Click()
{
    Panel5->hide();
}

} // namespace nash2x2
