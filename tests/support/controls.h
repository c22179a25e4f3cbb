// SPDX-License-Identifier: MIT
// The window's controls as a user's tools find them: by object name.
#pragma once

#include "window/imagebox.h"
#include "window/layout.h"

#include <QRegularExpression>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace nash2x2::testsupport {

// "Edit" and 3 give "Edit3": the form's names are a kind and a number.
inline QString FormName(const char* kind, std::size_t number)
{
    return QString::fromLatin1(kind) + QString::number(number);
}

// Any form name: a kind of control and its number.
inline const QRegularExpression& FormNamePattern()
{
    // Built on the first call and shared from then on. The anchors demand the whole name: "Edit12"
    // matches, "Edit" and "MyEdit3" do not.
    static const QRegularExpression pattern(QStringLiteral("^(Label|Edit|Button|Panel|Image|Memo)\\d+$"));
    return pattern;
}

// The named control of the given kind, or null.
template <typename Control> Control* Find(const QWidget& form, const QString& name)
{
    // findChild searches all levels below the form, so controls inside panels are found as well.
    // The type must fit too: a QLabel's name asked for as a QLineEdit gives null.
    return form.findChild<Control*>(name);
}

template <typename Control> Control* Find(const QWidget& form, const char* kind, std::size_t number)
{
    return Find<Control>(form, FormName(kind, number));
}

// Every control of the main window by its role.
inline WindowControls FindControls(const QWidget& form)
{
    // The numbers here must follow the object names the window sets. A control that is not found
    // leaves a null in its role and raises no error; AllFound is the check for that.
    WindowControls c;
    c.heading = Find<QLabel>(form, "Label", 1);
    // Counts on from Label2. Label6 is already a range label, so more than four entries would
    // overlap it.
    for (std::size_t i = 0; i < c.strategyLabels.size(); ++i)
        c.strategyLabels[i] = Find<QLabel>(form, "Label", 2 + i);
    // Edit1 onwards, with room for seven before the parameter's Edit8.
    for (std::size_t i = 0; i < c.payoffEdits.size(); ++i)
        c.payoffEdits[i] = Find<QLineEdit>(form, "Edit", 1 + i);
    c.parameterEdit = Find<QLineEdit>(form, "Edit", 8);
    c.playerOneViewButton = Find<QPushButton>(form, "Button", 1);
    for (std::size_t i = 0; i < c.responseViewButtons.size(); ++i)
        c.responseViewButtons[i] = Find<QPushButton>(form, "Button", 2 + i);
    // One index fills both arrays, pairing Panel1 with Image1 and so on, so diagramPanels needs at
    // least as many entries as diagrams.
    for (std::size_t i = 0; i < c.diagrams.size(); ++i) {
        c.diagramPanels[i] = Find<QFrame>(form, "Panel", 1 + i);
        c.diagrams[i] = Find<ImageBox>(form, "Image", 1 + i);
    }
    // Written out because the numbers are not consecutive: the third range label is Label12, after
    // the four p* labels 8 to 11.
    c.rangeLabels = {Find<QLabel>(form, "Label", 6), Find<QLabel>(form, "Label", 7), Find<QLabel>(form, "Label", 12)};
    c.pStarPrefix = Find<QLabel>(form, "Label", 8);
    c.pStarBar = Find<QLabel>(form, "Label", 9);
    c.pStarNumerator = Find<QLabel>(form, "Label", 10);
    c.pStarDenominator = Find<QLabel>(form, "Label", 11);
    c.aboutButton = Find<QPushButton>(form, "Button", 5);
    c.exitButton = Find<QPushButton>(form, "Button", 6);
    c.calculateButton = Find<QPushButton>(form, "Button", 7);
    c.changeDataButton = Find<QPushButton>(form, "Button", 8);
    c.aboutPanel = Find<QFrame>(form, "Panel", 5);
    c.creditMemo = Find<QPlainTextEdit>(form, "Memo", 1);
    c.aboutOkButton = Find<QPushButton>(form, "Button", 9);
    c.listingPanel = Find<QFrame>(form, "Panel", 6);
    c.listingHeading = Find<QLabel>(form, "Label", 13);
    c.listingMemo = Find<QPlainTextEdit>(form, "Memo", 2);
    return c;
}

// Every control of the main window, one per role.
inline std::vector<QWidget*> AllControls(const WindowControls& w)
{
    // Nulls are kept, so callers should test AllFound before using the pointers. A role added to
    // WindowControls must be filled in FindControls and listed here too, or its absence goes
    // unnoticed.
    std::vector<QWidget*> all = {w.heading, w.parameterEdit, w.playerOneViewButton, w.pStarPrefix, w.pStarBar,
        w.pStarNumerator, w.pStarDenominator, w.aboutButton, w.exitButton, w.calculateButton, w.changeDataButton,
        w.aboutPanel, w.creditMemo, w.aboutOkButton, w.listingPanel, w.listingHeading, w.listingMemo};
    all.insert(all.end(), w.strategyLabels.begin(), w.strategyLabels.end());
    all.insert(all.end(), w.payoffEdits.begin(), w.payoffEdits.end());
    all.insert(all.end(), w.responseViewButtons.begin(), w.responseViewButtons.end());
    all.insert(all.end(), w.diagramPanels.begin(), w.diagramPanels.end());
    all.insert(all.end(), w.diagrams.begin(), w.diagrams.end());
    all.insert(all.end(), w.rangeLabels.begin(), w.rangeLabels.end());
    return all;
}

// True only if no role is null. It does not notice one widget standing in two roles.
inline bool AllFound(const WindowControls& controls)
{
    const std::vector<QWidget*> all = AllControls(controls);
    return std::find(all.begin(), all.end(), nullptr) == all.end();
}

} // namespace nash2x2::testsupport
