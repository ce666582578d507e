// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/controls/VerbListBox.h"

#include "catalogue/GermanOrder.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QScopedValueRollback>

namespace tavolen {

VerbListBox::VerbListBox(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    commitTime_ = [this](std::optional<quint64> ms) { return platformKeyTime_.commitTime(ms); };
}

void VerbListBox::addSorted(const QString& text) {
    // After the last entry that does not sort after the new one, as a sorted list box adds.
    int low = 0;
    int high = count();
    while (low < high) {
        const int middle = (low + high) / 2;
        if (germanCompare(item(middle)->text(), text) <= 0)
            low = middle + 1;
        else
            high = middle;
    }
    auto* entry = new QListWidgetItem(text);
    entry->setSizeHint(QSize(0, itemHeight_));
    insertItem(low, entry);
}

int VerbListBox::itemIndex() const {
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void VerbListBox::setItemIndex(int position) {
    const QScopedValueRollback fromCode(selectingFromCode_, true);
    if (hasFocus())
        setCurrentRow(position);
    else
        selectionModel()->select(model()->index(position, 0), QItemSelectionModel::ClearAndSelect);
    scrollToItem(item(position));
}

void VerbListBox::makeSelectedCurrent() {
    const int position = itemIndex();
    if (position >= 0 && currentRow() != position)
        selectionModel()->setCurrentIndex(model()->index(position, 0),
                                          QItemSelectionModel::NoUpdate);
}

void VerbListBox::focusInEvent(QFocusEvent* event) {
    // The keys go on from the selected entry, and assistive technology hears it as the focus:
    // told once the focus change is through, since the platform tells the list itself after
    // this event, and a reader keeps the focus it heard last.
    makeSelectedCurrent();
    QListWidget::focusInEvent(event);
    QMetaObject::invokeMethod(this, &VerbListBox::tellFocusedEntry, Qt::QueuedConnection);
}

void VerbListBox::tellFocusedEntry() {
    if (!hasFocus() || currentRow() < 0 || !QAccessible::isActive())
        return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(currentRow());
    QAccessible::updateAccessibility(&focus);
}

void VerbListBox::focusOutEvent(QFocusEvent* event) {
    // An entry that is current reads as focused: without the focus, none is.
    QListWidget::focusOutEvent(event);
    selectionModel()->setCurrentIndex({}, QItemSelectionModel::NoUpdate);
}

void VerbListBox::setItemHeight(int height) {
    itemHeight_ = height;
    for (int row = 0; row < count(); ++row)
        item(row)->setSizeHint(QSize(0, height));
}

QItemSelectionModel::SelectionFlags VerbListBox::selectionCommand(const QModelIndex& index,
                                                                  const QEvent* event) const {
    // Once a verb is selected the list never loses its selection: a click below the last entry
    // or a Ctrl+click on the selected one leaves it as it is.
    const QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
    if (!index.isValid() || command.testFlag(QItemSelectionModel::Deselect))
        return QItemSelectionModel::NoUpdate;
    return command;
}

void VerbListBox::keyPressEvent(QKeyEvent* event) {
    lastKeyAtMs_ = typedAtMs_ = event->timestamp();
    // Also when a key reaches the list while its window is not active.
    makeSelectedCurrent();
    // The item view hands a typed text, without Ctrl, Alt or Meta, to keyboardSearch; Backspace
    // it ignores.
    if (event->key() == Qt::Key_Backspace)
        typeAhead(u'\b');
    else
        QListWidget::keyPressEvent(event);
}

void VerbListBox::keyReleaseEvent(QKeyEvent* event) {
    // An input method lets the releases through, also of the keys whose presses it takes.
    lastKeyAtMs_ = event->timestamp();
    QListWidget::keyReleaseEvent(event);
}

void VerbListBox::inputMethodEvent(QInputMethodEvent* event) {
    // The type-ahead counts the characters in the order typed. Where the platform tells no
    // such time, the key last delivered comes nearest: the dead key's release.
    typedAtMs_ = commitTime_(lastKeyAtMs_).value_or(lastKeyAtMs_.value_or(0));
    QListWidget::inputMethodEvent(event);
}

void VerbListBox::keyboardSearch(const QString& search) {
    // What a key types, and what the input method commits: a dead key or a sequence still being
    // composed hands over nothing.
    for (const QChar character : search) {
        if (character.isPrint())
            typeAhead(character);
    }
}

QVariant VerbListBox::inputMethodQuery(Qt::InputMethodQuery query) const {
    // The item view takes input-method text only while an editable entry is current, and none is:
    // without this, the platform's input method never hands the list a composed letter.
    if (query == Qt::ImEnabled)
        return true;
    return QListWidget::inputMethodQuery(query);
}

void VerbListBox::selectionChanged(const QItemSelection& selected,
                                   const QItemSelection& deselected) {
    QListWidget::selectionChanged(selected, deselected);
    if (selectingFromCode_)
        return;
    // Assistive technology selects an entry by clearing the selection first: the change is told
    // once an entry is selected.
    const int position = itemIndex();
    if (position < 0)
        return;
    // The keys go on from the entry selected, however it was selected.
    if (hasFocus())
        makeSelectedCurrent();
    emit learnerSelected();
}

void VerbListBox::typeAhead(QChar character) {
    const int found = firstEntryStartingWith(typeAhead_.type(character, typedAtMs_));
    if (found < 0)
        return;
    setItemIndex(found);
    emit learnerSelected();
}

int VerbListBox::firstEntryStartingWith(const QString& search) const {
    if (search.isEmpty())
        return count() > 0 ? 0 : -1;
    for (int row = 0; row < count(); ++row) {
        if (item(row)->text().startsWith(search, Qt::CaseInsensitive))
            return row;
    }
    return -1;
}

} // namespace tavolen
