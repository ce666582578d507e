// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "study/ControlSurface.h"
#include "window/controls/ClickTracker.h"

#include <QLineEdit>
#include <optional>

namespace tavolen {

// A read-only answer field that raises a click, pointer-entered and pointer-left, and whose text
// colour (normal or dimmed) reads back exactly as it was written.
//
// While its text is held, written texts wait and only the last one reaches the field when it is
// released: a handler that writes an answer and then hides it again shows nothing in between, to
// the learner or to assistive technology.
class AnswerEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit AnswerEdit(QWidget* parent = nullptr);

    // The text the field shows, or will show once released.
    QString answerText() const;
    void setAnswerText(const QString& text);
    void holdText();
    void releaseText();

    TextColour textColour() const { return colour_; }
    void setTextColour(TextColour colour);
    // Draws the text in the system's colour for the colour held, from the learner's current
    // scheme, or where that does not read on the field, in the scheme's matching text colour or
    // a readable ink (NamedColours' dimmedInk, ReadableInk); the form calls it again when the
    // scheme changes.
    void applyTextColour();

signals:
    void clicked();
    void pointerEntered();
    void pointerLeft();
    // After any button is let go over the field, and after its context menu has closed.
    void mouseFinished();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void showText(const QString& text);

    void setPointerInside(bool inside);

    ClickTracker click_;
    TextColour colour_ = TextColour::Normal;
    int holds_ = 0;
    std::optional<QString> heldText_;
    bool pointerInside_ = false;
};

} // namespace tavolen
