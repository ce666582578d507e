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
class FocusOrder;
class ShowAlwaysBox;

// The program's one window. Its controls come from the form description TForm1.ui; it binds each
// control event to the handler of the same name and forwards that to the study logic, and it is
// the control surface that the study logic reads and writes. The random picker draws from
// `random`, which the window's first activation seeds.
class TForm1 : public QWidget, public ControlSurface {
    Q_OBJECT

public:
    explicit TForm1(RandomSource& random, QWidget* parent = nullptr);
    ~TForm1() override;

    // What the study logic holds beside the controls (the table, the row shown, the picker's
    // cycle), for reading only.
    const Study& study() const { return study_; }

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
    void setPictureHintShown(bool shown) override;
    void setWindowPointer(PointerShape shape) override;

public slots:
    void EdtPresentClick();
    void EdtPastClick();
    void EdtParticipleClick();
    void BtnCloseClick();
    void FormActivate();
    void FormCreate();
    void ListboxClick();
    void RadShowClick();
    void RadHideClick();
    void EdtMeaningClick();
    void Image1Click();
    void Image1MouseMove();
    void Image1MouseLeave();
    void Image1MouseEnter();
    void ChkEnglishMouseMove();
    void ChkPresentMouseMove();
    void ChkPastMouseMove();
    void ChkParticipleMouseMove();
    void ChkEnglishClick();
    void ChkPresentClick();
    void ChkPastClick();
    void ChkParticipleClick();
    void EdtMeaningMouseEnter();
    void EdtMeaningMouseLeave();
    void EdtPresentMouseEnter();
    void EdtPresentMouseLeave();
    void EdtPastMouseEnter();
    void EdtPastMouseLeave();
    void EdtParticipleMouseEnter();
    void EdtParticipleMouseLeave();

protected:
    bool focusNextPrevChild(bool next) override;

private:
    using Handler = void (TForm1::*)();

    void bindEvents();
    // Binds a control's event to a handler, which then runs as one change of the display.
    template <typename Control, typename Signal>
    void bind(Control* control, Signal signal, Handler handler);
    void run(Handler handler);
    void setCaption(QLabel* label, const QString& caption);
    AnswerEdit* edit(AnswerField field) const { return edits_[int(field)]; }
    ShowAlwaysBox* box(AnswerField field) const { return boxes_[int(field)]; }

    std::unique_ptr<Ui::TForm1> ui;
    // The answer fields and their check boxes, in the order of AnswerField.
    std::array<AnswerEdit*, 4> edits_{};
    std::array<ShowAlwaysBox*, 4> boxes_{};
    FocusOrder* focusOrder_ = nullptr;
    Announcement* drawn_ = nullptr; // tells assistive technology which verb a draw gave
    Study study_;
};

} // namespace tavolen
