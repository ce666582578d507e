// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/controls/VerbEntryAccessible.h"

#include <QAbstractItemView>

namespace tavolen {

// view_ goes null once the view is destroyed, and index_ follows its entry as rows move and goes
// invalid when the entry is removed.
VerbEntryAccessible::VerbEntryAccessible(QAbstractItemView* view, const QModelIndex& index)
    : view_(view), index_(index) {}

int VerbEntryAccessible::row() const {
    return isValid() ? index_.row() : -1;
}

// False once the view is gone, the entry is removed, or the view shows another model; each query
// below then gives its empty answer.
bool VerbEntryAccessible::isValid() const {
    return view_ && index_.isValid() && index_.model() == view_->model();
}

// The entry has no QObject of its own; the view's interface stands above it as its parent.
QObject* VerbEntryAccessible::object() const {
    return nullptr;
}

QAccessibleInterface* VerbEntryAccessible::childAt(int, int) const {
    return nullptr;
}

QAccessibleInterface* VerbEntryAccessible::parent() const {
    return QAccessible::queryAccessibleInterface(view_);
}

QAccessibleInterface* VerbEntryAccessible::child(int) const {
    return nullptr;
}

int VerbEntryAccessible::childCount() const {
    return 0;
}

int VerbEntryAccessible::indexOfChild(const QAccessibleInterface*) const {
    return -1;
}

QString VerbEntryAccessible::text(QAccessible::Text kind) const {
    if (kind != QAccessible::Name || !isValid())
        return {};
    return index_.data(Qt::DisplayRole).toString();
}

void VerbEntryAccessible::setText(QAccessible::Text, const QString&) {
    // The verbs are the program's own; no client rewrites them.
}

QRect VerbEntryAccessible::rect() const {
    if (!isValid())
        return {};
    // visualRect is in the viewport's coordinates, mapped here to global ones with the size kept.
    const QRect local = view_->visualRect(index_);
    return QRect(view_->viewport()->mapToGlobal(local.topLeft()), local.size());
}

QAccessible::Role VerbEntryAccessible::role() const {
    return QAccessible::ListItem;
}

QAccessible::State VerbEntryAccessible::state() const {
    QAccessible::State state;
    if (!isValid())
        return state;
    // Scrolled out of view, an entry is still one of the list's: off-screen, not invisible.
    state.offscreen = !view_->viewport()->rect().intersects(view_->visualRect(index_));
    state.selectable = index_.flags().testFlag(Qt::ItemIsSelectable);
    state.focusable = state.selectable;
    state.selected = isSelected();
    // The current index decides it, not the keyboard focus; VerbListBox clears the current index
    // when it loses the focus, so that no entry reads as focused then.
    state.focused = view_->selectionModel()->currentIndex() == index_;
    return state;
}

// Only the table cell and action interfaces are offered; any other type gets null.
void* VerbEntryAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableCellInterface)
        return static_cast<QAccessibleTableCellInterface*>(this);
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
}

bool VerbEntryAccessible::isSelected() const {
    return isValid() && view_->selectionModel()->isSelected(index_);
}

QList<QAccessibleInterface*> VerbEntryAccessible::columnHeaderCells() const {
    return {};
}

QList<QAccessibleInterface*> VerbEntryAccessible::rowHeaderCells() const {
    return {};
}

int VerbEntryAccessible::columnIndex() const {
    return isValid() ? index_.column() : -1;
}

int VerbEntryAccessible::rowIndex() const {
    return row();
}

// An entry spans one row and one column.
int VerbEntryAccessible::columnExtent() const {
    return 1;
}

int VerbEntryAccessible::rowExtent() const {
    return 1;
}

// The cell's table is the view's own interface, whose tableInterface doAction uses to select the
// row.
QAccessibleInterface* VerbEntryAccessible::table() const {
    return parent();
}

QStringList VerbEntryAccessible::actionNames() const {
    return {toggleAction()};
}

// Only an entry not yet selected is acted on; the table's selectRow clears the others and selects
// this one, as a click would.
void VerbEntryAccessible::doAction(const QString& action) {
    // Toggling the selected entry leaves it selected: the list never loses its selection.
    if (action == toggleAction() && isValid() && !isSelected())
        table()->tableInterface()->selectRow(row());
}

QStringList VerbEntryAccessible::keyBindingsForAction(const QString&) const {
    return {};
}

} // namespace tavolen
