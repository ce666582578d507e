// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "study/ControlSurface.h"

#include <QStringList>
#include <array>

namespace tavolen::test {

// The window's controls as plain values, with the state a test sets up or reads back.
class FakeSurface final : public ControlSurface {
public:
    // One answer field's state: the text and colour the study writes, whether its show-always box
    // is ticked (no override writes it, so only tests set it), and the last hint the study gave
    // that box.
    struct Field {
        QString text;
        TextColour colour = TextColour::Normal;
        bool showAlways = false;
        QString hint;
    };

    // Entries are appended in call order, so list position i holds row i + 1 when the study fills
    // the list row by row.
    void addListItem(const QString& text) override { listItems.append(text); }
    int listItemIndex() const override { return selected; }
    void setListItemIndex(int position) override { selected = position; }
    void focusList() override { focusOnList = true; }

    QString fieldText(AnswerField field) const override { return at(field).text; }
    void setFieldText(AnswerField field, const QString& text) override { at(field).text = text; }
    TextColour fieldColour(AnswerField field) const override { return at(field).colour; }
    void setFieldColour(AnswerField field, TextColour colour) override {
        at(field).colour = colour;
    }
    bool showAlwaysChecked(AnswerField field) const override { return at(field).showAlways; }
    void setShowAlwaysHint(AnswerField field, const QString& hint) override {
        at(field).hint = hint;
    }

    bool hideModeChecked() const override { return hideMode; }
    void setCounterCaption(const QString& caption) override { counter = caption; }
    void setCreditCaption(const QString& caption) override { credit = caption; }
    void setPictureHintShown(bool shown) override { pictureHintShown = shown; }
    void setWindowPointer(PointerShape shape) override { pointer = shape; }
    void closeWindow() override { closed = true; }

    // The enum's integer value indexes fields directly, so it must stay below 4.
    Field& at(AnswerField field) { return fields[static_cast<int>(field)]; }
    const Field& at(AnswerField field) const { return fields[static_cast<int>(field)]; }

    QStringList listItems;
    // -1 stands for no entry selected, as before activation; tests write it directly before
    // calling the study's list handler.
    int selected = -1;
    // Set by focusList and never cleared here; tests clear it themselves before an event whose
    // focus they check.
    bool focusOnList = false;
    std::array<Field, 4> fields;
    // Stands for the Hide radio button; no override writes it, so tests set it before calling the
    // radio handlers.
    bool hideMode = false;
    // Both captions start as the control names a fresh window shows, so a test can tell whether
    // the study ever wrote them.
    QString counter = QStringLiteral("LblCounter");
    QString credit = QStringLiteral("LblDeveloper");
    bool pictureHintShown = false;
    PointerShape pointer = PointerShape::Default;
    bool closed = false;
};

} // namespace tavolen::test
