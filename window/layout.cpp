// SPDX-License-Identifier: MIT
#include "window/layout.h"

#include "graphs/fonts.h"
#include "window/buildconfig.h"
#include "window/mainwindow.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <map>
#include <type_traits>
#include <vector>

namespace nash2x2 {

namespace {

// Creates the control a MainWindow member points to and stores it there.
template <auto member> QWidget* Make(MainWindow& window, QWidget* parent)
{
    using Control = std::remove_pointer_t<std::remove_reference_t<decltype(window.*member)>>;
    auto* control = new Control(parent);
    window.*member = control;
    return control;
}

// The same for element `index` of a member array.
template <auto member, std::size_t index> QWidget* MakeAt(MainWindow& window, QWidget* parent)
{
    using Control = std::remove_pointer_t<typename std::remove_reference_t<decltype(window.*member)>::value_type>;
    auto* control = new Control(parent);
    (window.*member)[index] = control;
    return control;
}

using Action = void (*)(MainWindow&);

template <void (MainWindow::*handler)()> void Call(MainWindow& window)
{
    (window.*handler)();
}

template <std::size_t view> void ShowView(MainWindow& window)
{
    window.OnShowResponseView(view);
}

enum class Font { Window, Title };

struct ControlRow {
    const char* name;
    QWidget* (*make)(MainWindow&, QWidget*);
    const char* parent; // nullptr: the window
    QRect geometry; // left, top, width, height in the parent
    QString text;
    bool visible;
    bool enabled;
    int tab; // position in the parent's tab order; -1 for labels and images
    Action click = nullptr;
    const char* accessibleName = nullptr; // nullptr: the visible text
    const char* hint = nullptr; // tooltip and accessible description
    Font font = Font::Window;
};

QString CreditText()
{
    return QStringLiteral("Программу разработал\n") + QString::fromUtf8(AuthorName)
        + QStringLiteral("\nДля заказа разработки \nпрограмм обращайтесь\n         на почту \n")
        + QString::fromUtf8(ContactAddress);
}

constexpr const char* ResponsesLegend
    = "Синяя линия (толстая) — наилучший ответ игрока 1 p(q), красная линия — наилучший ответ игрока 2 q(p). "
      "p — вероятность стратегии S11 игрока 1, q — вероятность стратегии S21 игрока 2. Равновесия лежат там, "
      "где линии встречаются.";

// Every control of the window in creation order; where controls of one
// parent overlap, the later one lies on top.
const std::vector<ControlRow>& Rows()
{
    using W = MainWindow;
    static const std::vector<ControlRow> rows = {
        // clang-format off
        {"Label1",  Make<&W::heading>,                 nullptr,  {40, 24, 241, 21},   "Введите  параметры для игры", true, true, -1, nullptr, nullptr, nullptr, Font::Title},
        {"Label2",  MakeAt<&W::strategyLabels, 0>,     nullptr,  {24, 88, 19, 13},    "S11", true, true, -1, nullptr, nullptr, "Стратегия S11 игрока 1 (первая строка)"},
        {"Label3",  MakeAt<&W::strategyLabels, 1>,     nullptr,  {24, 120, 19, 13},   "S12", true, true, -1, nullptr, nullptr, "Стратегия S12 игрока 1 (вторая строка)"},
        {"Label4",  MakeAt<&W::strategyLabels, 2>,     nullptr,  {112, 56, 19, 13},   "S21", true, true, -1, nullptr, nullptr, "Стратегия S21 игрока 2 (первый столбец)"},
        {"Label5",  MakeAt<&W::strategyLabels, 3>,     nullptr,  {232, 56, 19, 13},   "S22", true, true, -1, nullptr, nullptr, "Стратегия S22 игрока 2 (второй столбец)"},
        {"Edit1",   MakeAt<&W::payoffEdits, 0>,        nullptr,  {72, 80, 40, 21},    "10", true, true, 0, nullptr, "S11, S21: выигрыш игрока 1", "Выигрыш игрока 1 при (S11, S21)"},
        {"Edit2",   MakeAt<&W::payoffEdits, 1>,        nullptr,  {128, 80, 40, 21},   "20", true, true, 1, nullptr, "S11, S21: выигрыш игрока 2", "Выигрыш игрока 2 при (S11, S21)"},
        {"Edit3",   MakeAt<&W::payoffEdits, 2>,        nullptr,  {200, 80, 40, 21},   "0",  true, true, 2, nullptr, "S11, S22: выигрыш игрока 1", "Выигрыш игрока 1 при (S11, S22)"},
        {"Edit4",   MakeAt<&W::payoffEdits, 3>,        nullptr,  {256, 80, 40, 21},   "0",  true, true, 3, nullptr, "S11, S22: выигрыш игрока 2", "Выигрыш игрока 2 при (S11, S22)"},
        {"Edit5",   MakeAt<&W::payoffEdits, 4>,        nullptr,  {72, 119, 40, 21},   "10", true, true, 4, nullptr, "S12, S21: выигрыш игрока 1", "Выигрыш игрока 1 при (S12, S21)"},
        {"Edit6",   MakeAt<&W::payoffEdits, 5>,        nullptr,  {128, 119, 40, 21},  "19", true, true, 5, nullptr, "S12, S21: выигрыш игрока 2", "Выигрыш игрока 2 при (S12, S21)"},
        {"Edit7",   MakeAt<&W::payoffEdits, 6>,        nullptr,  {200, 117, 40, 21},  "15", true, true, 6, nullptr, "S12, S22: выигрыш игрока 1", "Выигрыш игрока 1 при (S12, S22)"},
        {"Edit8",   Make<&W::parameterEdit>,           nullptr,  {256, 117, 40, 21},  "n",  true, false, 7, nullptr, "S12, S22: выигрыш игрока 2, параметр n",
            "n — выигрыш игрока 2 при (S12, S22). Он остается параметром: равновесия находятся для n меньше, равного и больше выигрыша игрока 2 при (S12, S21)"},
        {"Button1", Make<&W::playerOneViewButton>,     nullptr,  {464, 184, 150, 25}, "Показать p(q)", false, true, 8, Call<&W::OnShowPlayerOneView>, nullptr,
            "Рисует на первой диаграмме наилучший ответ игрока 1 p(q) и значение q*"},
        {"Button2", MakeAt<&W::responseViewButtons, 0>, nullptr, {464, 216, 150, 25}, "Button2", false, false, 9, ShowView<0>, nullptr,
            "Рисует наилучшие ответы обоих игроков для диапазона n, названного на кнопке"},
        {"Button3", MakeAt<&W::responseViewButtons, 1>, nullptr, {464, 248, 150, 25}, "Button3", false, false, 10, ShowView<1>, nullptr,
            "Рисует наилучшие ответы обоих игроков при n, равном выигрышу игрока 2 при (S12, S21)"},
        {"Button4", MakeAt<&W::responseViewButtons, 2>, nullptr, {464, 280, 150, 25}, "Показать q(p)", false, false, 11, ShowView<2>, nullptr,
            "Рисует наилучшие ответы обоих игроков для диапазона n, названного на кнопке, и точку переключения p*"},
        {"Panel1",  MakeAt<&W::diagramPanels, 0>,      nullptr,  {24, 184, 200, 200}, "", true, true, 12, nullptr, "Диаграмма p(q)"},
        {"Image1",  MakeAt<&W::diagrams, 0>,           "Panel1", {1, 1, 198, 198},    "", true, true, -1, nullptr, "Наилучший ответ игрока 1",
            "Синяя линия — наилучший ответ игрока 1 p(q): при каждом q — те p, что выгоднее всего игроку 1. p — вероятность стратегии S11 игрока 1, q — вероятность стратегии S21 игрока 2. Дробь у оси q — значение q*, при котором игроку 1 все равно."},
        {"Panel2",  MakeAt<&W::diagramPanels, 1>,      nullptr,  {240, 184, 200, 200}, "", true, true, 13, nullptr, "Диаграмма q(p), первый диапазон n"},
        {"Image2",  MakeAt<&W::diagrams, 1>,           "Panel2", {1, 1, 198, 198},    "", true, true, -1, nullptr, "Наилучшие ответы, первый диапазон n", ResponsesLegend},
        {"Label6",  MakeAt<&W::rangeLabels, 0>,        "Panel2", {48, 16, 3, 13},     "", true, true, -1},
        {"Panel3",  MakeAt<&W::diagramPanels, 2>,      nullptr,  {24, 392, 200, 200}, "", true, true, 14, nullptr, "Диаграмма q(p) при n = b21"},
        {"Image3",  MakeAt<&W::diagrams, 2>,           "Panel3", {1, 1, 198, 198},    "", true, true, -1, nullptr, "Наилучшие ответы при n = b21", ResponsesLegend},
        {"Label7",  MakeAt<&W::rangeLabels, 1>,        "Panel3", {48, 16, 3, 13},     "", true, true, -1},
        {"Panel4",  MakeAt<&W::diagramPanels, 3>,      nullptr,  {240, 392, 200, 200}, "", true, true, 15, nullptr, "Диаграмма q(p), второй диапазон n"},
        {"Image4",  MakeAt<&W::diagrams, 3>,           "Panel4", {1, 1, 198, 198},    "", true, true, -1, nullptr, "Наилучшие ответы, второй диапазон n", ResponsesLegend},
        {"Label8",  Make<&W::pStarPrefix>,             "Panel4", {69, 51, 12, 13},    "p=", false, true, -1},
        {"Label9",  Make<&W::pStarBar>,                "Panel4", {87, 45, 24, 13},    "____", false, true, -1, nullptr, "дробная черта"},
        {"Label10", Make<&W::pStarNumerator>,          "Panel4", {87, 42, 38, 13},    "Label10", false, true, -1},
        {"Label11", Make<&W::pStarDenominator>,        "Panel4", {88, 59, 38, 13},    "Label11", false, true, -1},
        {"Label12", MakeAt<&W::rangeLabels, 2>,        "Panel4", {64, 16, 3, 13},     "", true, true, -1},
        {"Button5", Make<&W::aboutButton>,             nullptr,  {464, 312, 150, 25}, "О программе", true, true, 16, Call<&W::OnShowAbout>},
        {"Button6", Make<&W::exitButton>,              nullptr,  {464, 344, 150, 25}, "Вы&xод", true, true, 17, Call<&W::OnExit>, "Выход", "Закрыть программу (Alt+X)"},
        {"Button7", Make<&W::calculateButton>,         nullptr,  {24, 152, 129, 25},  "Расчет", true, true, 18, Call<&W::OnCalculate>, nullptr,
            "Найти равновесия по Нэшу (или Enter в поле выигрыша)"},
        {"Button8", Make<&W::changeDataButton>,        nullptr,  {160, 152, 137, 25}, "Изменить данные", true, true, 19, Call<&W::OnChangeData>, nullptr,
            "Очистить диаграммы и снова ввести выигрыши"},
        {"Panel5",  Make<&W::aboutPanel>,              nullptr,  {456, 408, 161, 185}, "", false, true, 20, nullptr, "О программе"},
        {"Memo1",   Make<&W::creditMemo>,              "Panel5", {8, 13, 133, 129},   CreditText(), true, false, 0, nullptr, "О программе"},
        {"Button9", Make<&W::aboutOkButton>,           "Panel5", {48, 144, 75, 25},   "Ok", true, true, 1, Call<&W::OnHideAbout>},
        {"Panel6",  Make<&W::listingPanel>,            nullptr,  {304, 16, 313, 161}, "", false, true, 21, nullptr, "Равновесие по Нэшу"},
        {"Label13", Make<&W::listingHeading>,          "Panel6", {72, 0, 106, 13},    "Равновесие по Нэшу", true, true, -1},
        {"Memo2",   Make<&W::listingMemo>,             "Panel6", {0, 24, 305, 97},    "", true, true, 0, nullptr, "Равновесие по Нэшу"},
        // clang-format on
    };
    return rows;
}

const char* const HintProperty = "nash2x2Hint";

// The credit's lines were set for a narrower font than the window's
// stand-in; Arial's metric twin fits them in the panel unwrapped.
QFont CreditFont(QFont font)
{
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")}) {
        if (installed.contains(family, Qt::CaseInsensitive)) {
            font.setFamily(family);
            break;
        }
    }
    return font;
}

void ApplyText(QWidget* control, const QString& text, const QRect& geometry)
{
    if (auto* label = qobject_cast<QLabel*>(control)) {
        SetLabelText(label, text);
        label->resize(geometry.size().expandedTo(label->sizeHint())); // at least the table's size
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->setText(text);
    } else if (auto* button = qobject_cast<QPushButton*>(control)) {
        button->setText(text);
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) {
        memo->setPlainText(text);
        memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        memo->setTabChangesFocus(true); // Tab leaves the memo, as in every other field
        memo->document()->setDocumentMargin(2);
    } else if (auto* panel = qobject_cast<QFrame*>(control)) {
        panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
        panel->setLineWidth(1);
    }
}

// Whether the control shows all of its one-line text.
bool TextFits(const QWidget* control)
{
    const QFontMetrics metrics(control->font());
    if (const auto* edit = qobject_cast<const QLineEdit*>(control)) {
        const QMargins margins = edit->textMargins();
        // The frame and the edit's own 2-pixel inner margin on each side.
        const int frame = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
        const int room = edit->width() - 2 * frame - 4 - margins.left() - margins.right();
        return metrics.horizontalAdvance(edit->text()) <= room;
    }
    if (const auto* button = qobject_cast<const QPushButton*>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QSize needed = button->style()->sizeFromContents(
            QStyle::CT_PushButton, &option, metrics.size(Qt::TextShowMnemonic, button->text()), button);
        return needed.width() <= button->width();
    }
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        const QWidget* parent = label->parentWidget();
        return !parent || label->x() + metrics.horizontalAdvance(label->text()) <= parent->width();
    }
    return true;
}

QString VisibleText(const QWidget* control)
{
    if (const auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->text();
    if (const auto* button = qobject_cast<const QPushButton*>(control))
        return QString(button->text()).remove(QLatin1Char('&'));
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    return {};
}

} // namespace

void SetLabelText(QLabel* label, const QString& text)
{
    label->setText(text);
    label->setAutoFillBackground(!text.isEmpty()); // opaque, in the parent's colour; empty paints nothing
    label->resize(label->sizeHint().expandedTo(QSize(0, label->height())));
    UpdateToolTip(label);
}

QString HintOf(const QWidget* control)
{
    return control->property(HintProperty).toString();
}

void UpdateToolTip(QWidget* control)
{
    const QString hint = HintOf(control);
    if (TextFits(control)) {
        control->setToolTip(hint);
        return;
    }
    const QString text = VisibleText(control);
    control->setToolTip(hint.isEmpty() ? text : text + QLatin1Char('\n') + hint);
}

void BuildLayout(MainWindow& window)
{
    window.setObjectName(QStringLiteral("Form1"));
    window.setWindowTitle(QStringLiteral("Form1"));
    std::map<QString, QWidget*> byName;
    std::map<QWidget*, std::vector<std::pair<int, QWidget*>>> tabStops;
    for (const ControlRow& row : Rows()) {
        QWidget* parent = row.parent ? byName.at(QString::fromLatin1(row.parent)) : &window;
        QWidget* control = row.make(window, parent);
        const QString name = QString::fromLatin1(row.name);
        byName[name] = control;
        control->setObjectName(name);
        control->setGeometry(row.geometry);
        if (row.font == Font::Title)
            control->setFont(TitleFont());
        ApplyText(control, row.text, row.geometry);
        control->setEnabled(row.enabled);
        control->setVisible(row.visible);
        if (row.click) {
            const Action click = row.click;
            QObject::connect(static_cast<QPushButton*>(control), &QPushButton::clicked, &window,
                [&window, click] { click(window); });
        }
        if (row.accessibleName)
            control->setAccessibleName(QString::fromUtf8(row.accessibleName));
        if (row.hint) {
            const QString hint = QString::fromUtf8(row.hint);
            control->setProperty(HintProperty, hint);
            control->setAccessibleDescription(hint);
            control->setToolTip(hint);
        }
        if (row.tab >= 0)
            tabStops[parent].emplace_back(row.tab, control);
    }

    // Walk the window's tab stops in order, entering each panel's own.
    std::vector<QWidget*> chain;
    const auto walk = [&](auto&& self, QWidget* parent) -> void {
        auto stops = tabStops[parent];
        std::sort(stops.begin(), stops.end());
        for (const auto& [tab, control] : stops) {
            if (qobject_cast<QFrame*>(control) && !qobject_cast<QPlainTextEdit*>(control))
                self(self, control);
            else
                chain.push_back(control);
        }
    };
    walk(walk, &window);
    window.creditMemo->setFont(CreditFont(window.creditMemo->font()));
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

} // namespace nash2x2
