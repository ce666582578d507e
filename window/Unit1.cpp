/*
 * Builds the program's window from its form description, readies fonts, colours and label sizes,
 * and hands each control event to the matching handler of the study logic held in study_. The
 * window is also the control surface through which that logic reads and writes the list, answer
 * fields, check boxes, mode buttons and captions. Study code runs at three points: creation
 * (FormCreate, at the end of the constructor), first activation (FormActivate) and each bound
 * control event. Arrow keys and Tab move the focus through moveFocus, which walks the window's
 * focus chain.
 */
#include "Unit1.h"

#include "DesktopPlacement.h"
#include "FirstActivation.h"
#include "FixedSizeKeeper.h"
#include "FormFonts.h"
#include "NamedColours.h"
#include "ui_TForm1.h"

#include <QCoreApplication>
#include <QKeyEvent>

using tavolen::AnswerField;

// Appended to the version text in the developer caption when the window is first activated.
const QString TForm1::CreditText = QStringLiteral("Tavolen, 2026");

namespace {

// Used on every label once the form is built, and again by setCaption each time a caption changes.
void fitToText(QLabel* label) {
    // A label's left edge stays; its box follows its text, and a wrapping label keeps its width.
    if (label->wordWrap())
        label->resize(label->width(), label->heightForWidth(label->width()));
    else
        label->resize(label->sizeHint());
}

bool isArrowKey(int key) {
    return key == Qt::Key_Left || key == Qt::Key_Up || key == Qt::Key_Right || key == Qt::Key_Down;
}

} // namespace

// The flags ask for a fixed-size window whose title bar carries only the system menu, minimize and
// close buttons. study_ gets this window as its control surface, and random_ as the source for its
// picker.
TForm1::TForm1(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::TForm1>()), study_(*this, random_) {
    // Tahoma must be available before setupUi creates the controls, so that their fonts are
    // matched once, against the face they will use.
    provideTahoma();
    ui->setupUi(this);
    new FixedSizeKeeper(*this);
    new DesktopPlacement(*this);
    // FormActivate runs at the window's first activation rather than here, so the first verb is
    // selected in a window that is already showing.
    new FirstActivation(*this, [this] { FormActivate(); });
    // Fonts come before the label fitting below, because a label's size hint depends on the pixel
    // size applied here.
    applyFormFonts(this);
    applyNamedColoursToChildren(this);
    for (QLabel* label : findChildren<QLabel*>())
        fitToText(label);

    // Both arrays follow the order of AnswerField, because edit() and box() index them by
    // int(field).
    edits_ = {ui->EdtMeaning, ui->EdtPresent, ui->EdtPast, ui->EdtParticiple};
    boxes_ = {ui->ChkEnglish, ui->ChkPresent, ui->ChkPast, ui->ChkParticiple};
    // These take no arrow keys themselves: the arrows move the focus along the tab order.
    for (QWidget* control :
         std::initializer_list<QWidget*>{ui->RadShow, ui->RadHide, ui->BtnClose, ui->ChkEnglish,
                                         ui->ChkPresent, ui->ChkPast, ui->ChkParticiple})
        control->installEventFilter(this);

    // Events are bound before FormCreate, so any signal a control raises while the study logic
    // fills the form already reaches its handler.
    bindEvents();
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::bindEvents() {
    connect(ui->Listbox, &VerbListBox::clicked, this, &TForm1::ListboxClick);

    connect(ui->EdtMeaning, &AnswerEdit::clicked, this, &TForm1::EdtMeaningClick);
    connect(ui->EdtMeaning, &AnswerEdit::pointerEntered, this, &TForm1::EdtMeaningMouseEnter);
    connect(ui->EdtMeaning, &AnswerEdit::pointerLeft, this, &TForm1::EdtMeaningMouseLeave);
    connect(ui->EdtPresent, &AnswerEdit::clicked, this, &TForm1::EdtPresentClick);
    connect(ui->EdtPresent, &AnswerEdit::pointerEntered, this, &TForm1::EdtPresentMouseEnter);
    connect(ui->EdtPresent, &AnswerEdit::pointerLeft, this, &TForm1::EdtPresentMouseLeave);
    connect(ui->EdtPast, &AnswerEdit::clicked, this, &TForm1::EdtPastClick);
    connect(ui->EdtPast, &AnswerEdit::pointerEntered, this, &TForm1::EdtPastMouseEnter);
    connect(ui->EdtPast, &AnswerEdit::pointerLeft, this, &TForm1::EdtPastMouseLeave);
    connect(ui->EdtParticiple, &AnswerEdit::clicked, this, &TForm1::EdtParticipleClick);
    connect(ui->EdtParticiple, &AnswerEdit::pointerEntered, this, &TForm1::EdtParticipleMouseEnter);
    connect(ui->EdtParticiple, &AnswerEdit::pointerLeft, this, &TForm1::EdtParticipleMouseLeave);

    connect(ui->ChkEnglish, &QCheckBox::clicked, this, &TForm1::ChkEnglishClick);
    connect(ui->ChkEnglish, &ShowAlwaysBox::pointerMoved, this, &TForm1::ChkEnglishMouseMove);
    connect(ui->ChkPresent, &QCheckBox::clicked, this, &TForm1::ChkPresentClick);
    connect(ui->ChkPresent, &ShowAlwaysBox::pointerMoved, this, &TForm1::ChkPresentMouseMove);
    connect(ui->ChkPast, &QCheckBox::clicked, this, &TForm1::ChkPastClick);
    connect(ui->ChkPast, &ShowAlwaysBox::pointerMoved, this, &TForm1::ChkPastMouseMove);
    connect(ui->ChkParticiple, &QCheckBox::clicked, this, &TForm1::ChkParticipleClick);
    connect(ui->ChkParticiple, &ShowAlwaysBox::pointerMoved, this, &TForm1::ChkParticipleMouseMove);

    // A mode button raises its event only when it becomes checked, not when clicked while on.
    connect(ui->RadShow, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            RadShowClick();
    });
    connect(ui->RadHide, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            RadHideClick();
    });

    connect(ui->Image1, &FlagPicture::clicked, this, &TForm1::Image1Click);
    connect(ui->Image1, &FlagPicture::pointerMoved, this, &TForm1::Image1MouseMove);
    connect(ui->Image1, &FlagPicture::pointerLeft, this, &TForm1::Image1MouseLeave);
    connect(ui->Image1, &FlagPicture::pointerEntered, this, &TForm1::Image1MouseEnter);

    connect(ui->BtnClose, &QPushButton::clicked, this, &TForm1::BtnCloseClick);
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
    return edit(field)->text();
}

void TForm1::setFieldText(AnswerField field, const QString& text) {
    // Writing the text already shown changes nothing. A text too long for the field shows from
    // its start, where QLineEdit would scroll to its end.
    if (edit(field)->text() != text) {
        edit(field)->setText(text);
        // With false, the cursor moves to the start without selecting text, so a long answer shows
        // its beginning.
        edit(field)->home(false);
    }
}

tavolen::TextColour TForm1::fieldColour(AnswerField field) const {
    return edit(field)->textColour();
}

void TForm1::setFieldColour(AnswerField field, tavolen::TextColour colour) {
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

// Only HandPoint sets a cursor of the window's own; any other shape returns to the inherited one.
void TForm1::setWindowPointer(tavolen::PointerShape shape) {
    if (shape == tavolen::PointerShape::HandPoint)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

// Each caption change passes through here, so the label's size and its accessible description stay
// in step with the text.
void TForm1::setCaption(QLabel* label, const QString& caption) {
    label->setText(caption);
    fitToText(label);
    // The label's accessible name says what it is ("Verb counter"); a screen reader reads what it
    // says from its description.
    label->setAccessibleDescription(caption);
}

// The window's own events.

void TForm1::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The named colours are derived from the learner's scheme, so they are worked out again
    // whenever the application palette changes.
    if (event->type() == QEvent::ApplicationPaletteChange)
        applyNamedColoursToChildren(this);
}

// Tab and Shift+Tab use the same walk as the arrow keys, but stop only at tab stops.
bool TForm1::focusNextPrevChild(bool next) {
    return moveFocus(next, true);
}

// Installed on the mode buttons, the close button and the check boxes. Right and Down move
// forward, Left and Up move back. When no other control takes the focus, moveFocus returns false
// and the key goes on to the control itself.
bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (isArrowKey(key))
            return moveFocus(key == Qt::Key_Right || key == Qt::Key_Down, false);
    }
    return QWidget::eventFilter(watched, event);
}

// Steps through the focus chain from the focused control, or from the window when none has focus.
// The first control that qualifies gets the focus, with the Tab or Backtab reason. Example: with
// Show checked, an arrow key can stop on Hide, but Tab skips it.
bool TForm1::moveFocus(bool forward, bool tabStopsOnly) {
    auto takesFocus = [&](QWidget* control) {
        // Only direct children of the window count, so widgets nested inside another control are
        // passed over.
        if (control->parentWidget() != this || !control->isEnabled() || !control->isVisible() ||
            control->focusPolicy() == Qt::NoFocus)
            return false;
        if (!tabStopsOnly)
            return true;
        // Of the two mode buttons only the one that is on is a tab stop.
        const auto* radio = qobject_cast<QRadioButton*>(control);
        return (control->focusPolicy() & Qt::TabFocus) && (!radio || radio->isChecked());
    };
    QWidget* start = focusWidget() ? focusWidget() : this;
    for (QWidget* control = start;;) {
        control = forward ? control->nextInFocusChain() : control->previousInFocusChain();
        // A full circle without a candidate leaves the focus where it was and reports false.
        if (control == start)
            return false;
        if (takesFocus(control)) {
            control->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
}

// The handlers, in the order the window declares them.

void TForm1::EdtPresentClick() {
    // Each answer field's click passes its own AnswerField to the one shared handler.
    study_.AnswerClick(AnswerField::Present);
}

void TForm1::EdtPastClick() {
    study_.AnswerClick(AnswerField::Past);
}

void TForm1::EdtParticipleClick() {
    study_.AnswerClick(AnswerField::Participle);
}

// Ends the whole application rather than only closing the window.
void TForm1::BtnCloseClick() {
    QCoreApplication::quit();
}

// Runs once, from the FirstActivation set up in the constructor. The first verb is selected before
// the random cycles begin.
void TForm1::FormActivate() {
    study_.SelectFirstVerb();
    setCaption(ui->LblDeveloper, QStringLiteral("Ver 1.0  ") + CreditText);
    study_.BeginRandomCycles();
}

void TForm1::FormCreate() {
    // Runs at the end of construction, after every control and binding is in place.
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

// Each check box concerns the answer field at its own place in the AnswerField order, so
// ChkEnglish stands for Meaning.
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

// A click reaches the study logic after the box has changed state, so showAlwaysChecked already
// reports the new value.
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

// Entering and leaving each answer field go to a shared pair of handlers, told apart by the field
// passed.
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
