// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "study/ControlSurface.h"
#include "study/RandomSource.h"
#include "study/Study.h"

#include <QWidget>
#include <array>
#include <memory>

class QLabel;

namespace Ui {
class TForm1;
}

namespace tavolen {

class Announcement;
class AnswerEdit;
class DesktopPlacement;
class FocusOrder;
class ShowAlwaysBox;

// The program's one window. Its controls come from the form description TForm1.ui; it binds each
// control event to the study logic's handler for it, which it runs as one change of the display,
// and it is the control surface that the study logic reads and writes. The random picker draws
// from `random`, which the window's first activation seeds.
class TForm1 : public QWidget, public ControlSurface {
    Q_OBJECT

public:
    explicit TForm1(RandomSource& random, QWidget* parent = nullptr);
    ~TForm1() override;

    // What the study logic holds beside the controls (the table, the row shown, the picker's
    // cycle), for reading only.
    const Study& study() const { return study_; }

    // Shown, the window stands centred on the desktop: where the window manager tells the frame
    // that it will put round it, the window shows once it has (DesktopPlacement).
    void setVisible(bool visible) override;

protected:
    bool focusNextPrevChild(bool next) override;

private:
    void bindEvents();
    // Binds a control's event to a handler of the study logic, given the field it concerns where
    // it takes one.
    template <typename Control, typename Signal, typename... Field>
    void bind(Control* control, Signal signal, void (Study::*handler)(Field...), Field... field);
    // Runs a step as one change of the display.
    template <typename Step> void run(const Step& step);
    void announceDraw();
    void setCaption(QLabel* label, const QString& caption);
    AnswerEdit* edit(AnswerField field) const { return edits_[int(field)]; }
    ShowAlwaysBox* box(AnswerField field) const { return boxes_[int(field)]; }

    // The control surface.
    void addListItem(const QString& text) override;
    int listItemIndex() const override;
    void setListItemIndex(int position) override;
    void focusList() override;
    QString fieldText(AnswerField field) const override;
    void setFieldText(AnswerField field, const QString& text) override;
    TextColour fieldColour(AnswerField field) const override;
    void setFieldColour(AnswerField field, TextColour colour) override;
    bool showAlwaysChecked(AnswerField field) const override;
    void setShowAlwaysHint(AnswerField field, const QString& hint) override;
    bool hideModeChecked() const override;
    void setCounterCaption(const QString& caption) override;
    void setCreditCaption(const QString& caption) override;
    void setPictureHintShown(bool shown) override;
    void setWindowPointer(PointerShape shape) override;
    void closeWindow() override;

    std::unique_ptr<Ui::TForm1> ui;
    // The answer fields and their check boxes, in the order of AnswerField.
    std::array<AnswerEdit*, 4> edits_{};
    std::array<ShowAlwaysBox*, 4> boxes_{};
    FocusOrder* focusOrder_ = nullptr;
    DesktopPlacement* placement_ = nullptr;
    Announcement* drawn_ = nullptr; // tells assistive technology which verb a draw gave
    Study study_;
};

} // namespace tavolen
