// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "study/AnswerFields.h"

#include <QString>

namespace tavolen {

// The colour of an answer field's text. Dimmed marks a field that is hidden or only peeking.
enum class TextColour { Normal, Dimmed };

enum class PointerShape { Default, HandPoint };

// The controls of the window as the study logic sees them. The controls hold the state: the
// study logic reads the mode, the boxes and the colours back from here and keeps no copies.
class ControlSurface {
public:
    virtual ~ControlSurface() = default;

    // The verb list. Selecting from code never raises the list's click event.
    virtual void addListItem(const QString& text) = 0;
    virtual int listItemIndex() const = 0; // 0-based, -1 with nothing selected
    virtual void setListItemIndex(int position) = 0;
    virtual void focusList() = 0;

    // The answer fields. A colour reads back exactly as it was written.
    virtual QString fieldText(AnswerField field) const = 0;
    virtual void setFieldText(AnswerField field, const QString& text) = 0;
    virtual TextColour fieldColour(AnswerField field) const = 0;
    virtual void setFieldColour(AnswerField field, TextColour colour) = 0;

    // The "show always" check box beside each answer field.
    virtual bool showAlwaysChecked(AnswerField field) const = 0;
    virtual void setShowAlwaysHint(AnswerField field, const QString& hint) = 0;

    virtual bool hideModeChecked() const = 0;
    virtual void setCounterCaption(const QString& caption) = 0;
    virtual void setCreditCaption(const QString& caption) = 0;
    virtual void setPictureHintShown(bool shown) = 0;
    virtual void setWindowPointer(PointerShape shape) = 0;

    // Closes the window, which ends the program.
    virtual void closeWindow() = 0;
};

} // namespace tavolen
