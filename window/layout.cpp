// SPDX-License-Identifier: MIT
#include "window/layout.h"

#include "explorer/controltexts.h"
#include "graphs/canvas.h"
#include "graphs/fonts.h"
#include "graphs/vectordiagrams.h"
#include "window/buildconfig.h"
#include "window/imagebox.h"

#include <QCoreApplication>

#include <algorithm>
#include <map>
#include <optional>
#include <type_traits>
#include <vector>

namespace nash2x2 {

namespace {

using W = WindowControls;

// Creates the control a role points to and stores it there.
template <auto member> QWidget* Make(W& controls, QWidget* parent)
{
    using Control = std::remove_pointer_t<std::remove_reference_t<decltype(controls.*member)>>;
    // The member pointer alone fixes the kind of control: for &W::heading the expression has type
    // QLabel*&, and stripping the reference and the pointer leaves QLabel. The Qt parent owns the
    // new control; the role in controls is only a plain pointer to it.
    auto* control = new Control(parent);
    controls.*member = control;
    return control;
}

// The same for element `index` of a role array.
template <auto member, std::size_t index> QWidget* MakeAt(W& controls, QWidget* parent)
{
    using Control = std::remove_pointer_t<typename std::remove_reference_t<decltype(controls.*member)>::value_type>;
    // The member here is a std::array, so the kind comes from its value_type. The index is part of
    // the template, which gives each element its own function with the plain signature that
    // ControlRow::make expects.
    auto* control = new Control(parent);
    (controls.*member)[index] = control;
    // Returned as a QWidget so that BuildLayout can treat all kinds alike; ApplyText finds the
    // real kind again with qobject_cast.
    return control;
}

// The font a row asks for. Window leaves the inherited font alone, Title applies TitleFont(); the
// credit memo's font is outside this choice and is set at the end of BuildLayout.
enum class Font { Window, Title };

// Each diagram lies one pixel inside its panel's frame.
constexpr QPoint ImageInPanel(1, 1);
// Relative to the panel, not the window. It has the canvas's own size because ImageBox draws its
// raster unscaled from the top-left corner.
const QRect ImageGeometry(ImageInPanel, QSize(Canvas::Width, Canvas::Height));

// A label over a diagram, in its panel, at the place the vector drawing
// also writes its text (graphs/vectordiagrams.h).
QRect OverDiagram(QPoint place, int width)
{
    // `place` is in the diagram's coordinates, but the label is a child of the panel, so the
    // diagram's offset is added: a place of (10, 20) becomes (11, 21). The width and the height of
    // 13 are only minimums, since ApplyText enlarges a label to fit its text.
    return {place + ImageInPanel, QSize(width, 13)};
}

// One control of the window. Rows are filled by position, so the order of the fields matters;
// those from `click` on have defaults, and a row may stop after `tab`. The texts are plain
// pointers to constants and are translated only when a control is built.
struct ControlRow {
    const char* name;
    QWidget* (*make)(W&, QWidget*);
    const char* parent; // nullptr: the window
    QRect geometry; // left, top, width, height in the parent
    const char* text; // Russian, translated when the control is made
    bool visible;
    bool enabled;
    int tab; // position in the parent's tab order; -1 for labels and images
    std::optional<Action> click = std::nullopt;
    const char* accessibleName = nullptr; // nullptr: the visible text; translated
    const char* hint = nullptr; // tooltip and accessible description; translated
    Font font = Font::Window;
};

// A row's text in the window's language.
QString Translated(const char* text)
{
    // The context "Layout" must be the same one that the QT_TRANSLATE_NOOP marks in this table
    // use, or the lookup finds no translation and the Russian source text is shown.
    return QCoreApplication::translate("Layout", text);
}

// The maker and the address are build options, filled in after translation.
const char* const CreditText = QT_TRANSLATE_NOOP(
    "Layout", "Программу разработал\n%1\nДля заказа разработки \nпрограмм обращайтесь\n         на почту \n%2");

// The maker CMakeLists.txt names by default, in the window's language; a
// maker named at build time shows as given.
const char* const DefaultMaker = QT_TRANSLATE_NOOP("Layout", "коллектив Nash2x2");

// Gives the name that replaces %1 in CreditText.
QString Maker()
{
    // The build option is compared with the untranslated default. Equal text means the default is
    // in use and can be translated; a different name has no entry to look up and is returned
    // unchanged.
    const QString maker = QString::fromUtf8(AuthorName);
    return maker == QString::fromUtf8(DefaultMaker) ? Translated(DefaultMaker) : maker;
}

// Shared as the hint of the three diagrams that draw both players' responses; the first diagram
// shows player 1 alone and has its own text in the table.
const char* const ResponsesLegend = QT_TRANSLATE_NOOP("Layout",
    "Синяя линия (толстая) — наилучший ответ игрока 1 p(q), красная линия — наилучший ответ игрока 2 q(p). "
    "p — вероятность стратегии S11 игрока 1, q — вероятность стратегии S21 игрока 2. Равновесия лежат там, "
    "где линии встречаются.");

// Every control of the window in creation order; where controls of one
// parent overlap, the later one lies on top.
const std::vector<ControlRow>& Rows()
{
    // Built once, on the first call, and holds no widgets or translated text, so it stays valid
    // for each later build. A panel's row must stand before the rows that name it as parent,
    // because BuildLayout looks the parent up among the controls already made. Tab numbers count
    // separately within each parent: Image1 has 0 inside Panel1, which itself has 12 in the
    // window.
    static const std::vector<ControlRow> rows = {
        // clang-format off
        {"Label1",  Make<&W::heading>,                 nullptr,  {40, 24, 241, 21},   QT_TRANSLATE_NOOP("Layout", "Введите  параметры для игры"), true, true, -1, std::nullopt, nullptr, nullptr, Font::Title},
        {"Label2",  MakeAt<&W::strategyLabels, 0>,     nullptr,  {24, 88, 19, 13},    "S11", true, true, -1, std::nullopt, nullptr, QT_TRANSLATE_NOOP("Layout", "Стратегия S11 игрока 1 (первая строка)")},
        {"Label3",  MakeAt<&W::strategyLabels, 1>,     nullptr,  {24, 120, 19, 13},   "S12", true, true, -1, std::nullopt, nullptr, QT_TRANSLATE_NOOP("Layout", "Стратегия S12 игрока 1 (вторая строка)")},
        {"Label4",  MakeAt<&W::strategyLabels, 2>,     nullptr,  {112, 56, 19, 13},   "S21", true, true, -1, std::nullopt, nullptr, QT_TRANSLATE_NOOP("Layout", "Стратегия S21 игрока 2 (первый столбец)")},
        {"Label5",  MakeAt<&W::strategyLabels, 3>,     nullptr,  {232, 56, 19, 13},   "S22", true, true, -1, std::nullopt, nullptr, QT_TRANSLATE_NOOP("Layout", "Стратегия S22 игрока 2 (второй столбец)")},
        {"Edit1",   MakeAt<&W::payoffEdits, 0>,        nullptr,  {72, 80, 40, 21},    "10", true, true, 0, std::nullopt, QT_TRANSLATE_NOOP("Layout", "S11, S21: выигрыш игрока 1"), QT_TRANSLATE_NOOP("Layout", "Выигрыш игрока 1 при (S11, S21)")},
        {"Edit2",   MakeAt<&W::payoffEdits, 1>,        nullptr,  {128, 80, 40, 21},   "20", true, true, 1, std::nullopt, QT_TRANSLATE_NOOP("Layout", "S11, S21: выигрыш игрока 2"), QT_TRANSLATE_NOOP("Layout", "Выигрыш игрока 2 при (S11, S21)")},
        {"Edit3",   MakeAt<&W::payoffEdits, 2>,        nullptr,  {200, 80, 40, 21},   "0",  true, true, 2, std::nullopt, QT_TRANSLATE_NOOP("Layout", "S11, S22: выигрыш игрока 1"), QT_TRANSLATE_NOOP("Layout", "Выигрыш игрока 1 при (S11, S22)")},
        {"Edit4",   MakeAt<&W::payoffEdits, 3>,        nullptr,  {256, 80, 40, 21},   "0",  true, true, 3, std::nullopt, QT_TRANSLATE_NOOP("Layout", "S11, S22: выигрыш игрока 2"), QT_TRANSLATE_NOOP("Layout", "Выигрыш игрока 2 при (S11, S22)")},
        {"Edit5",   MakeAt<&W::payoffEdits, 4>,        nullptr,  {72, 119, 40, 21},   "10", true, true, 4, std::nullopt, QT_TRANSLATE_NOOP("Layout", "S12, S21: выигрыш игрока 1"), QT_TRANSLATE_NOOP("Layout", "Выигрыш игрока 1 при (S12, S21)")},
        {"Edit6",   MakeAt<&W::payoffEdits, 5>,        nullptr,  {128, 119, 40, 21},  "19", true, true, 5, std::nullopt, QT_TRANSLATE_NOOP("Layout", "S12, S21: выигрыш игрока 2"), QT_TRANSLATE_NOOP("Layout", "Выигрыш игрока 2 при (S12, S21)")},
        {"Edit7",   MakeAt<&W::payoffEdits, 6>,        nullptr,  {200, 117, 40, 21},  "15", true, true, 6, std::nullopt, QT_TRANSLATE_NOOP("Layout", "S12, S22: выигрыш игрока 1"), QT_TRANSLATE_NOOP("Layout", "Выигрыш игрока 1 при (S12, S22)")},
        {"Edit8",   Make<&W::parameterEdit>,           nullptr,  {256, 117, 40, 21},  "n",  true, false, 7, std::nullopt, QT_TRANSLATE_NOOP("Layout", "S12, S22: выигрыш игрока 2, параметр n"),
            QT_TRANSLATE_NOOP("Layout", "n — выигрыш игрока 2 при (S12, S22). Он остается параметром: равновесия находятся для n меньше, равного и больше выигрыша игрока 2 при (S12, S21)")},
        {"Button1", Make<&W::playerOneViewButton>,     nullptr,  {464, 184, 150, 25}, QT_TRANSLATE_NOOP("Layout", "Показать p(q)"), false, true, 8, Action::ShowPlayerOneView, nullptr,
            QT_TRANSLATE_NOOP("Layout", "Рисует на первой диаграмме наилучший ответ игрока 1 p(q) и значение q*")},
        {"Button2", MakeAt<&W::responseViewButtons, 0>, nullptr, {464, 216, 150, 25}, "Button2", false, false, 9, Action::ShowFirstResponseView, nullptr,
            QT_TRANSLATE_NOOP("Layout", "Рисует наилучшие ответы обоих игроков для диапазона n, названного на кнопке")},
        {"Button3", MakeAt<&W::responseViewButtons, 1>, nullptr, {464, 248, 150, 25}, "Button3", false, false, 10, Action::ShowSecondResponseView, nullptr,
            QT_TRANSLATE_NOOP("Layout", "Рисует наилучшие ответы обоих игроков при n, равном выигрышу игрока 2 при (S12, S21)")},
        {"Button4", MakeAt<&W::responseViewButtons, 2>, nullptr, {464, 280, 150, 25}, QT_TRANSLATE_NOOP("Layout", "Показать q(p)"), false, false, 11, Action::ShowThirdResponseView, nullptr,
            QT_TRANSLATE_NOOP("Layout", "Рисует наилучшие ответы обоих игроков для диапазона n, названного на кнопке, и точку переключения p*")},
        {"Panel1",  MakeAt<&W::diagramPanels, 0>,      nullptr,  {24, 184, 200, 200}, "", true, true, 12, std::nullopt, QT_TRANSLATE_NOOP("Layout", "Диаграмма p(q)")},
        {"Image1",  MakeAt<&W::diagrams, 0>,           "Panel1", ImageGeometry, "", true, true, 0, std::nullopt, QT_TRANSLATE_NOOP("Layout", "Наилучший ответ игрока 1"),
            QT_TRANSLATE_NOOP("Layout", "Синяя линия — наилучший ответ игрока 1 p(q): при каждом q — те p, что выгоднее всего игроку 1. p — вероятность стратегии S11 игрока 1, q — вероятность стратегии S21 игрока 2. Дробь у оси q — значение q*, при котором игроку 1 все равно.")},
        {"Panel2",  MakeAt<&W::diagramPanels, 1>,      nullptr,  {240, 184, 200, 200}, "", true, true, 13, std::nullopt, QT_TRANSLATE_NOOP("Layout", "Диаграмма q(p), первый диапазон n")},
        {"Image2",  MakeAt<&W::diagrams, 1>,           "Panel2", ImageGeometry, "", true, true, 0, std::nullopt, QT_TRANSLATE_NOOP("Layout", "Наилучшие ответы, первый диапазон n"), ResponsesLegend},
        {"Label6",  MakeAt<&W::rangeLabels, 0>,        "Panel2", OverDiagram(RangeLabelPlaces[0], 3), "", true, true, -1},
        {"Panel3",  MakeAt<&W::diagramPanels, 2>,      nullptr,  {24, 392, 200, 200}, "", true, true, 14, std::nullopt, QT_TRANSLATE_NOOP("Layout", "Диаграмма q(p) при n = b21")},
        {"Image3",  MakeAt<&W::diagrams, 2>,           "Panel3", ImageGeometry, "", true, true, 0, std::nullopt, QT_TRANSLATE_NOOP("Layout", "Наилучшие ответы при n = b21"), ResponsesLegend},
        {"Label7",  MakeAt<&W::rangeLabels, 1>,        "Panel3", OverDiagram(RangeLabelPlaces[1], 3), "", true, true, -1},
        {"Panel4",  MakeAt<&W::diagramPanels, 3>,      nullptr,  {240, 392, 200, 200}, "", true, true, 15, std::nullopt, QT_TRANSLATE_NOOP("Layout", "Диаграмма q(p), второй диапазон n")},
        {"Image4",  MakeAt<&W::diagrams, 3>,           "Panel4", ImageGeometry, "", true, true, 0, std::nullopt, QT_TRANSLATE_NOOP("Layout", "Наилучшие ответы, второй диапазон n"), ResponsesLegend},
        {"Label8",  Make<&W::pStarPrefix>,             "Panel4", OverDiagram(PStarPrefixPlace, 12), "p=", false, true, -1},
        {"Label9",  Make<&W::pStarBar>,                "Panel4", OverDiagram(PStarBarPlace, 24), "____", false, true, -1, std::nullopt, QT_TRANSLATE_NOOP("Layout", "дробная черта")},
        {"Label10", Make<&W::pStarNumerator>,          "Panel4", OverDiagram(PStarNumeratorPlace, 38), "Label10", false, true, -1},
        {"Label11", Make<&W::pStarDenominator>,        "Panel4", OverDiagram(PStarDenominatorPlace, 38), "Label11", false, true, -1},
        {"Label12", MakeAt<&W::rangeLabels, 2>,        "Panel4", OverDiagram(RangeLabelPlaces[2], 3), "", true, true, -1},
        {"Button5", Make<&W::aboutButton>,             nullptr,  {464, 312, 150, 25}, QT_TRANSLATE_NOOP("Layout", "О программе"), true, true, 16, Action::ShowAbout},
        {"Button6", Make<&W::exitButton>,              nullptr,  {464, 344, 150, 25}, QT_TRANSLATE_NOOP("Layout", "Вы&xод"), true, true, 17, Action::Exit, QT_TRANSLATE_NOOP("Layout", "Выход"), QT_TRANSLATE_NOOP("Layout", "Закрыть программу (Alt+X)")},
        {"exploreButton", Make<&W::exploreButton>,     nullptr,  {464, 376, 150, 25}, QT_TRANSLATE_NOOP("Layout", "Исследовать n…"), false, true, 18, Action::Explore, nullptr,
            QT_TRANSLATE_NOOP("Layout", "Открыть окно, где n можно менять и видеть равновесия и выигрыши при каждом n")},
        {"Button7", Make<&W::calculateButton>,         nullptr,  {24, 152, 129, 25},  QT_TRANSLATE_NOOP("Layout", "Расчет"), true, true, 19, Action::Calculate, nullptr,
            QT_TRANSLATE_NOOP("Layout", "Найти равновесия по Нэшу (или Enter в поле выигрыша)")},
        {"Button8", Make<&W::changeDataButton>,        nullptr,  {160, 152, 137, 25}, QT_TRANSLATE_NOOP("Layout", "Изменить данные"), true, true, 20, Action::ChangeData, nullptr,
            QT_TRANSLATE_NOOP("Layout", "Очистить диаграммы и снова ввести выигрыши")},
        {"Panel5",  Make<&W::aboutPanel>,              nullptr,  {456, 408, 161, 185}, "", false, true, 21, std::nullopt, QT_TRANSLATE_NOOP("Layout", "О программе")},
        {"Memo1",   Make<&W::creditMemo>,              "Panel5", {8, 13, 133, 129},   CreditText, true, false, 0, std::nullopt, QT_TRANSLATE_NOOP("Layout", "О программе")},
        {"Button9", Make<&W::aboutOkButton>,           "Panel5", {48, 144, 75, 25},   "Ok", true, true, 1, Action::HideAbout},
        {"Panel6",  Make<&W::listingPanel>,            nullptr,  {304, 16, 313, 161}, "", false, true, 22, std::nullopt, QT_TRANSLATE_NOOP("Layout", "Равновесие по Нэшу")},
        {"Label13", Make<&W::listingHeading>,          "Panel6", {72, 0, 106, 13},    QT_TRANSLATE_NOOP("Layout", "Равновесие по Нэшу"), true, true, -1},
        {"Memo2",   Make<&W::listingMemo>,             "Panel6", {0, 24, 305, 97},    "", true, true, 0, std::nullopt, QT_TRANSLATE_NOOP("Layout", "Равновесие по Нэшу")},
        // clang-format on
    };
    return rows;
}

// Gives a control its text and the settings that go with its kind. The order of the tests matters:
// QLabel and QPlainTextEdit both derive from QFrame, so the panel branch has to come last or it
// would catch them too. An ImageBox matches no branch, and a panel's text is not used.
void ApplyText(QWidget* control, const QString& text, const QRect& geometry)
{
    if (auto* label = qobject_cast<QLabel*>(control)) {
        SetLabelText(label, text);
        // Takes the larger of each dimension, so a range label listed as 3 by 13 whose text needs
        // 40 by 13 becomes 40 by 13. The hint depends on the text and the font, so both must be
        // set before this line.
        label->resize(geometry.size().expandedTo(label->sizeHint())); // at least the table's size
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->setText(text);
    } else if (auto* button = qobject_cast<QPushButton*>(control)) {
        button->setText(text);
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) {
        memo->setPlainText(text);
        // Long lines wrap at the memo's width. With both scroll bars switched off below, the text
        // area keeps its full width, and no bar appears when the text is longer than the memo.
        memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        memo->setTabChangesFocus(true); // Tab leaves the memo, as in every other field
        memo->document()->setDocumentMargin(2);
    } else if (auto* panel = qobject_cast<QFrame*>(control)) {
        // Reached only by the plain panels. The raised frame is one pixel wide, which is the space
        // ImageInPanel leaves free around a diagram.
        panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
        panel->setLineWidth(1);
    }
}

} // namespace

// Works in two passes: the first makes and sets up the controls row by row while collecting their
// tab stops, the second joins those stops into one chain. The chain has to wait until all controls
// exist, because table order and tab order differ. Meant to run once per form: a second call would
// add another full set of children and point the roles at it.
void BuildLayout(QWidget& form, WindowControls& controls, const std::function<void(Action)>& onClick)
{
    form.setObjectName(QStringLiteral("Form1"));
    form.setWindowTitle(QStringLiteral("Form1"));
    // Controls made so far by object name, used to find the parent of later rows.
    std::map<QString, QWidget*> byName;
    // For each parent, its stops as pairs of tab number and control, in table order until the walk
    // sorts them.
    std::map<QWidget*, std::vector<std::pair<int, QWidget*>>> tabStops;
    for (const ControlRow& row : Rows()) {
        // A row without a parent goes straight into the form. For a named parent, at() throws
        // std::out_of_range if no earlier row made it, so a misspelt or misplaced row stops the
        // build at once.
        QWidget* parent = row.parent ? byName.at(QString::fromLatin1(row.parent)) : &form;
        QWidget* control = row.make(controls, parent);
        const QString name = QString::fromLatin1(row.name);
        byName[name] = control;
        control->setObjectName(name);
        // Comes before ApplyText, which may resize a label: resize keeps the top-left corner set
        // here and changes only the size.
        control->setGeometry(row.geometry);
        // The font must be in place before ApplyText measures the label, otherwise the heading
        // would be sized for the window's font and could be cut off.
        if (row.font == Font::Title)
            control->setFont(TitleFont());
        QString text = Translated(row.text);
        // Compares pointers, not characters. It works because the memo's row stores the CreditText
        // constant itself; a copy of the same text written into the row would keep its %1 and %2.
        // Passing both values to one arg() call fills them in a single pass, so a percent sign
        // with a digit inside the maker's name is not replaced.
        if (row.text == CreditText)
            text = text.arg(Maker(), QString::fromUtf8(ContactAddress));
        ApplyText(control, text, row.geometry);
        control->setEnabled(row.enabled);
        // This is the control's own flag. A control marked visible inside a hidden panel, such as
        // Button9 in Panel5, appears only once the panel is shown, so the panel's visibility alone
        // opens and closes the whole group.
        control->setVisible(row.visible);
        // The connection copies both the handler and the action, so neither the caller's function
        // object nor the loop variable has to outlive this call. Whatever the handler itself
        // refers to must live as long as the buttons can be clicked. With the form as context, the
        // connection ends when the form is destroyed.
        if (auto* button = qobject_cast<QPushButton*>(control); button && row.click) {
            const Action action = *row.click;
            QObject::connect(button, &QPushButton::clicked, &form, [onClick, action] { onClick(action); });
        }
        // Without a name of its own the control is left to Qt, which reads out the visible text of
        // a button or label. Edit fields need one, since their text is only the payoff.
        if (row.accessibleName)
            control->setAccessibleName(Translated(row.accessibleName));
        if (row.hint)
            SetHint(control, Translated(row.hint));
        // Rows with -1 stay out of the chain. Stops are filed under the real parent widget, which
        // is what lets the walk enter each panel separately.
        if (row.tab >= 0)
            tabStops[parent].emplace_back(row.tab, control);
    }

    // Walk the window's tab stops in order, entering each panel's own.
    std::vector<QWidget*> chain;
    // A lambda cannot refer to itself by name, so it receives itself as the first argument for the
    // recursion. It works on a copy of the parent's list, so sorting leaves the map as it was, and
    // a parent without stops simply yields an empty list.
    const auto walk = [&](auto&& self, QWidget* parent) -> void {
        auto stops = tabStops[parent];
        // Pairs compare by tab number first. Numbers should be unique within a parent, because a
        // tie would be decided by the widgets' addresses and could change from run to run.
        std::sort(stops.begin(), stops.end());
        for (const auto& [tab, control] : stops) {
            // A panel is replaced by its own stops and never becomes a stop itself. The memos are
            // frames too and must be excluded here: treated as panels, they would have no stops
            // inside and would drop out of the tab order.
            if (qobject_cast<QFrame*>(control) && !qobject_cast<QPlainTextEdit*>(control))
                self(self, control);
            else
                chain.push_back(control);
        }
    };
    // The result starts with the payoff fields and the parameter (0 to 7) and the view buttons (8
    // to 11). Panels 12 to 15 then contribute Image1 to Image4, buttons 16 to 20 follow, Panel5
    // gives Memo1 and Button9, and Panel6 gives Memo2. Hidden and disabled controls are included,
    // so they already have their place when they are shown or enabled later.
    walk(walk, &form);
    controls.creditMemo->setFont(CreditFont());
    // Each call places one control directly after its predecessor, so the pairs must be joined
    // from front to back. Starting at 1 means that a chain of one control or none needs no call.
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

} // namespace nash2x2
