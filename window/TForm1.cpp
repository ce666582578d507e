// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/TForm1.h"

#include "ui_TForm1.h"
#include "window/FocusOrder.h"
#include "window/appearance/FormFonts.h"
#include "window/appearance/NamedColours.h"
#include "window/appearance/SchemeFollower.h"
#include "window/controls/Announcement.h"
#include "window/desktop/DesktopPlacement.h"
#include "window/desktop/FirstActivation.h"
#include "window/desktop/FixedSizeKeeper.h"

#include <QCoreApplication>
#include <QScopeGuard>

namespace tavolen {

namespace {

void fitToText(QLabel* label) {
    // A label's left edge stays; its box follows its text, and a wrapping label keeps its width.
    if (label->wordWrap())
        label->resize(label->width(), label->heightForWidth(label->width()));
    else
        label->resize(label->sizeHint());
}

} // namespace

TForm1::TForm1(RandomSource& random, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::TForm1>()), study_(*this, random) {
    ui->setupUi(this);
    new FixedSizeKeeper(*this);
    placement_ = new DesktopPlacement(*this);
    new FirstActivation(*this, [this] { run([this] { study_.FormActivate(); }); });
    applyFormFonts(this);
    for (QLabel* label : findChildren<QLabel*>())
        fitToText(label);

    edits_ = {ui->EdtMeaning, ui->EdtPresent, ui->EdtPast, ui->EdtParticiple};
    boxes_ = {ui->ChkEnglish, ui->ChkPresent, ui->ChkPast, ui->ChkParticiple};
    new SchemeFollower(this, [this] {
        applyNamedColours(this);
        for (AnswerEdit* field : edits_)
            field->applyTextColour();
    });
    focusOrder_ = new FocusOrder(*this, {ui->RadShow, ui->RadHide, ui->BtnClose, ui->ChkEnglish,
                                         ui->ChkPresent, ui->ChkPast, ui->ChkParticiple});

    drawn_ = new Announcement(ui->Image1);
    bindEvents();
    run([this] { study_.FormCreate(); });
}

TForm1::~TForm1() = default;

void TForm1::bindEvents() {
    bind(ui->Listbox, &VerbListBox::learnerSelected, &Study::ListboxClick);

    for (AnswerField field : AllAnswerFields) {
        bind(edit(field), &AnswerEdit::clicked, &Study::answerClicked, field);
        bind(edit(field), &AnswerEdit::pointerEntered, &Study::answerPointerEntered, field);
        bind(edit(field), &AnswerEdit::pointerLeft, &Study::answerPointerLeft, field);
        // Whatever the mouse did in a field, the arrow keys go on browsing the list.
        connect(edit(field), &AnswerEdit::mouseFinished, this, &TForm1::focusList);
        bind(box(field), &QCheckBox::clicked, &Study::showAlwaysClicked, field);
        bind(box(field), &ShowAlwaysBox::pointerMoved, &Study::showAlwaysPointerMoved, field);
    }

    // A mode button raises its event only when it becomes checked, not when clicked while on.
    for (const auto& [button, handler] : {std::pair{ui->RadShow, &Study::RadShowClick},
                                          std::pair{ui->RadHide, &Study::RadHideClick}}) {
        connect(button, &QRadioButton::toggled, this, [this, handler = handler](bool on) {
            if (on)
                run([this, handler] { (study_.*handler)(); });
        });
    }

    // The picture tells what it drew, so that a reader hears the draw wherever the focus is.
    connect(ui->Image1, &FlagPicture::clicked, this, [this] {
        run([this] {
            study_.Image1Click();
            announceDraw();
        });
    });
    bind(ui->Image1, &FlagPicture::pointerMoved, &Study::Image1MouseMove);
    bind(ui->Image1, &FlagPicture::pointerLeft, &Study::Image1MouseLeave);
    bind(ui->Image1, &FlagPicture::pointerEntered, &Study::Image1MouseEnter);

    bind(ui->BtnClose, &QPushButton::clicked, &Study::BtnCloseClick);
}

template <typename Control, typename Signal, typename... Field>
void TForm1::bind(Control* control, Signal signal, void (Study::*handler)(Field...),
                  Field... field) {
    connect(control, signal, this, [this, handler, field...] {
        run([this, handler, field...] { (study_.*handler)(field...); });
    });
}

template <typename Step> void TForm1::run(const Step& step) {
    // The answer fields show, and tell assistive technology, only the texts the step leaves
    // them with: a row change in the Hide mode writes each answer before it hides it again.
    for (AnswerEdit* field : edits_)
        field->holdText();
    const auto release = qScopeGuard([this] {
        for (AnswerEdit* field : edits_)
            field->releaseText();
    });
    step();
}

void TForm1::announceDraw() {
    drawn_->announce(ui->Listbox->item(listItemIndex())->text() + QStringLiteral(", ") +
                     ui->LblCounter->text());
}

// The control surface.

void TForm1::addListItem(const QString& text) {
    ui->Listbox->addSorted(text);
}

int TForm1::listItemIndex() const {
    return ui->Listbox->itemIndex();
}

void TForm1::setListItemIndex(int position) {
    ui->Listbox->setItemIndex(position);
}

void TForm1::focusList() {
    ui->Listbox->setFocus(Qt::OtherFocusReason);
}

QString TForm1::fieldText(AnswerField field) const {
    return edit(field)->answerText();
}

void TForm1::setFieldText(AnswerField field, const QString& text) {
    edit(field)->setAnswerText(text);
}

TextColour TForm1::fieldColour(AnswerField field) const {
    return edit(field)->textColour();
}

void TForm1::setFieldColour(AnswerField field, TextColour colour) {
    edit(field)->setTextColour(colour);
}

bool TForm1::showAlwaysChecked(AnswerField field) const {
    return box(field)->isChecked();
}

void TForm1::setShowAlwaysHint(AnswerField field, const QString& hint) {
    box(field)->setHint(hint);
}

bool TForm1::hideModeChecked() const {
    return ui->RadHide->isChecked();
}

void TForm1::setCounterCaption(const QString& caption) {
    setCaption(ui->LblCounter, caption);
}

void TForm1::setCreditCaption(const QString& caption) {
    setCaption(ui->LblDeveloper, caption);
}

void TForm1::setPictureHintShown(bool shown) {
    ui->Image1->setShowHint(shown);
}

void TForm1::setWindowPointer(PointerShape shape) {
    if (shape == PointerShape::HandPoint)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

void TForm1::closeWindow() {
    QCoreApplication::quit();
}

void TForm1::setCaption(QLabel* label, const QString& caption) {
    // The label's text is its accessible name, so a screen reader hears each new caption; its
    // description says what the label tells ("Verb counter").
    label->setText(caption);
    fitToText(label);
}

// The window's own events.

void TForm1::setVisible(bool visible) {
    if (!placement_->holdsBack(visible))
        QWidget::setVisible(visible);
}

bool TForm1::focusNextPrevChild(bool next) {
    return focusOrder_->tab(next);
}

} // namespace tavolen
