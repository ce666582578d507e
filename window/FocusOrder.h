// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <initializer_list>

class QWidget;

namespace tavolen {

// How the focus moves between a form's controls, as on the system's dialogs: Tab and Shift+Tab go
// along the tab stops, of the two mode buttons only the one that is on, and the arrow keys on a
// button or a check box go along every control that takes the focus, turning on a mode button
// that they reach while it is off; both wrap at the ends.
class FocusOrder : public QObject {
public:
    // `arrowControls` take no arrow keys themselves: the arrows move the focus from them.
    FocusOrder(QWidget& form, std::initializer_list<QWidget*> arrowControls);

    // Moves the focus to the next or previous tab stop; false when there is none.
    bool tab(bool forward);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // To the next or previous control that takes the focus; with `tabStopsOnly`, only to those
    // that the Tab key stops at.
    bool move(bool forward, bool tabStopsOnly);

    QWidget& form_;
};

} // namespace tavolen
