#pragma once

#include <QColor>
#include <QObject>
#include <QPalette>
#include <QStringView>

class QWidget;

// Colours by the names the form description uses: the system colours of those roles
// ("clWindowText", "clGrayText", "clInfoBk", "clWindow", "clBtnHighlight", "clBtnShadow"), which
// follow the learner's colour scheme, and the fixed "clMaroon".
QColor namedColour(QStringView name, const QPalette& system);

// Gives a widget the colours that its "textColour" and "baseColour" properties name, if any.
void applyNamedColours(QWidget* widget);

// Keeps the named colours of a form's controls those of the learner's current scheme: gives them
// now, and again whenever the application's palette changes. A scheme changed while the program
// runs is told to the application object only, not to its widgets, so it is watched there.
class NamedColours : public QObject {
public:
    explicit NamedColours(QWidget* form);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void apply();

    QWidget* form_;
};
