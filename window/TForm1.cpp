#include "window/TForm1.h"

#include "ui_TForm1.h"
#include "window/AccessibleFactory.h"
#include "window/FocusOrder.h"
#include "window/appearance/AlignedFrameStyle.h"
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

// The credit label's text once the window is active: the version text, then the credit line.
constexpr auto kCredit = "Ver 1.0  Tavolen, 2026";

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
    provideTahoma();
    provideAccessibleInterfaces();
    provideAlignedFrames();
    ui->setupUi(this);
    new FixedSizeKeeper(*this);
    new DesktopPlacement(*this);
    new FirstActivation(*this, [this] { run(&TForm1::FormActivate); });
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

    // The picture tells what it drew, so that a reader hears the draw wherever the focus is.
    drawn_ = new Announcement(ui->Image1);
    bindEvents();
    run(&TForm1::FormCreate);
}

TForm1::~TForm1() = default;

void TForm1::bindEvents() {
    bind(ui->Listbox, &VerbListBox::learnerSelected, &TForm1::ListboxClick);

    using FieldHandlers = std::array<Handler, 4>;
    const FieldHandlers fieldClicks{&TForm1::EdtMeaningClick, &TForm1::EdtPresentClick,
                                    &TForm1::EdtPastClick, &TForm1::EdtParticipleClick};
    const FieldHandlers fieldEnters{&TForm1::EdtMeaningMouseEnter, &TForm1::EdtPresentMouseEnter,
                                    &TForm1::EdtPastMouseEnter, &TForm1::EdtParticipleMouseEnter};
    const FieldHandlers fieldLeaves{&TForm1::EdtMeaningMouseLeave, &TForm1::EdtPresentMouseLeave,
                                    &TForm1::EdtPastMouseLeave, &TForm1::EdtParticipleMouseLeave};
    const FieldHandlers boxClicks{&TForm1::ChkEnglishClick, &TForm1::ChkPresentClick,
                                  &TForm1::ChkPastClick, &TForm1::ChkParticipleClick};
    const FieldHandlers boxMoves{&TForm1::ChkEnglishMouseMove, &TForm1::ChkPresentMouseMove,
                                 &TForm1::ChkPastMouseMove, &TForm1::ChkParticipleMouseMove};
    for (std::size_t field = 0; field < edits_.size(); ++field) {
        bind(edits_[field], &AnswerEdit::clicked, fieldClicks[field]);
        bind(edits_[field], &AnswerEdit::pointerEntered, fieldEnters[field]);
        bind(edits_[field], &AnswerEdit::pointerLeft, fieldLeaves[field]);
        // Whatever the mouse did in a field, the arrow keys go on browsing the list.
        connect(edits_[field], &AnswerEdit::mouseFinished, this, &TForm1::focusList);
        bind(boxes_[field], &QCheckBox::clicked, boxClicks[field]);
        bind(boxes_[field], &ShowAlwaysBox::pointerMoved, boxMoves[field]);
    }

    // A mode button raises its event only when it becomes checked, not when clicked while on.
    for (const auto& [button, handler] : {std::pair{ui->RadShow, &TForm1::RadShowClick},
                                          std::pair{ui->RadHide, &TForm1::RadHideClick}}) {
        connect(button, &QRadioButton::toggled, this, [this, handler = handler](bool on) {
            if (on)
                run(handler);
        });
    }

    bind(ui->Image1, &FlagPicture::clicked, &TForm1::Image1Click);
    bind(ui->Image1, &FlagPicture::pointerMoved, &TForm1::Image1MouseMove);
    bind(ui->Image1, &FlagPicture::pointerLeft, &TForm1::Image1MouseLeave);
    bind(ui->Image1, &FlagPicture::pointerEntered, &TForm1::Image1MouseEnter);

    bind(ui->BtnClose, &QPushButton::clicked, &TForm1::BtnCloseClick);
}

template <typename Control, typename Signal>
void TForm1::bind(Control* control, Signal signal, Handler handler) {
    connect(control, signal, this, [this, handler] { run(handler); });
}

void TForm1::run(Handler handler) {
    // The answer fields show, and tell assistive technology, only the texts the handler leaves
    // them with: a row change in the Hide mode writes each answer before it hides it again.
    for (AnswerEdit* field : edits_)
        field->holdText();
    const auto release = qScopeGuard([this] {
        for (AnswerEdit* field : edits_)
            field->releaseText();
    });
    (this->*handler)();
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
    box(field)->setToolTip(hint);
}

bool TForm1::hideModeChecked() const {
    return ui->RadHide->isChecked();
}

void TForm1::setCounterCaption(const QString& caption) {
    setCaption(ui->LblCounter, caption);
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

void TForm1::setCaption(QLabel* label, const QString& caption) {
    // The label's text is its accessible name, so a screen reader hears each new caption; its
    // description says what the label tells ("Verb counter").
    label->setText(caption);
    fitToText(label);
}

// The window's own events.

bool TForm1::focusNextPrevChild(bool next) {
    return focusOrder_->tab(next);
}

// The handlers, in the order the window declares them.

void TForm1::EdtPresentClick() {
    study_.AnswerClick(AnswerField::Present);
}

void TForm1::EdtPastClick() {
    study_.AnswerClick(AnswerField::Past);
}

void TForm1::EdtParticipleClick() {
    study_.AnswerClick(AnswerField::Participle);
}

void TForm1::BtnCloseClick() {
    QCoreApplication::quit();
}

void TForm1::FormActivate() {
    study_.selectFirstVerb();
    setCaption(ui->LblDeveloper, QString::fromLatin1(kCredit));
    study_.beginRandomCycles();
}

void TForm1::FormCreate() {
    study_.FormCreate();
}

void TForm1::ListboxClick() {
    study_.ListboxClick();
}

void TForm1::RadShowClick() {
    study_.RadShowClick();
}

void TForm1::RadHideClick() {
    study_.RadHideClick();
}

void TForm1::EdtMeaningClick() {
    study_.AnswerClick(AnswerField::Meaning);
}

void TForm1::Image1Click() {
    study_.Image1Click();
    drawn_->announce(ui->Listbox->item(listItemIndex())->text() + QStringLiteral(", ") +
                     ui->LblCounter->text());
}

void TForm1::Image1MouseMove() {
    study_.Image1MouseMove();
}

void TForm1::Image1MouseLeave() {
    study_.Image1MouseLeave();
}

void TForm1::Image1MouseEnter() {
    study_.Image1MouseEnter();
}

void TForm1::ChkEnglishMouseMove() {
    study_.ShowAlwaysMouseMove(AnswerField::Meaning);
}

void TForm1::ChkPresentMouseMove() {
    study_.ShowAlwaysMouseMove(AnswerField::Present);
}

void TForm1::ChkPastMouseMove() {
    study_.ShowAlwaysMouseMove(AnswerField::Past);
}

void TForm1::ChkParticipleMouseMove() {
    study_.ShowAlwaysMouseMove(AnswerField::Participle);
}

void TForm1::ChkEnglishClick() {
    study_.ShowAlwaysClick(AnswerField::Meaning);
}

void TForm1::ChkPresentClick() {
    study_.ShowAlwaysClick(AnswerField::Present);
}

void TForm1::ChkPastClick() {
    study_.ShowAlwaysClick(AnswerField::Past);
}

void TForm1::ChkParticipleClick() {
    study_.ShowAlwaysClick(AnswerField::Participle);
}

void TForm1::EdtMeaningMouseEnter() {
    study_.AnswerMouseEnter(AnswerField::Meaning);
}

void TForm1::EdtMeaningMouseLeave() {
    study_.AnswerMouseLeave(AnswerField::Meaning);
}

void TForm1::EdtPresentMouseEnter() {
    study_.AnswerMouseEnter(AnswerField::Present);
}

void TForm1::EdtPresentMouseLeave() {
    study_.AnswerMouseLeave(AnswerField::Present);
}

void TForm1::EdtPastMouseEnter() {
    study_.AnswerMouseEnter(AnswerField::Past);
}

void TForm1::EdtPastMouseLeave() {
    study_.AnswerMouseLeave(AnswerField::Past);
}

void TForm1::EdtParticipleMouseEnter() {
    study_.AnswerMouseEnter(AnswerField::Participle);
}

void TForm1::EdtParticipleMouseLeave() {
    study_.AnswerMouseLeave(AnswerField::Participle);
}

} // namespace tavolen
