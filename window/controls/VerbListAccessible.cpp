// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/controls/VerbListAccessible.h"

#include "window/controls/VerbEntryAccessible.h"

#include <QAbstractItemView>

namespace tavolen {

VerbListAccessible::VerbListAccessible(QAbstractItemView* view)
    : QAccessibleWidget(view, QAccessible::List) {}

VerbListAccessible::~VerbListAccessible() {
    for (const QAccessible::Id id : std::as_const(entries_))
        QAccessible::deleteAccessibleInterface(id);
}

QAbstractItemView* VerbListAccessible::view() const {
    return static_cast<QAbstractItemView*>(widget());
}

QAccessibleInterface* VerbListAccessible::child(int index) const {
    if (index < 0 || index >= childCount())
        return nullptr;
    if (const auto made = entries_.constFind(index); made != entries_.cend()) {
        auto* entry = static_cast<VerbEntryAccessible*>(QAccessible::accessibleInterface(*made));
        if (entry && entry->row() == index)
            return entry;
        // Rows inserted or removed before it have moved its entry on: a row's interface names
        // the entry in that row.
        QAccessible::deleteAccessibleInterface(*made);
    }
    auto* entry = new VerbEntryAccessible(view(), view()->model()->index(index, 0));
    entries_.insert(index, QAccessible::registerAccessibleInterface(entry));
    return entry;
}

int VerbListAccessible::childCount() const {
    return view()->model()->rowCount();
}

int VerbListAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const auto* entry = dynamic_cast<const VerbEntryAccessible*>(child);
    return entry && entry->parent() == this ? entry->row() : -1;
}

QAccessibleInterface* VerbListAccessible::childAt(int x, int y) const {
    const QPoint point = view()->viewport()->mapFromGlobal(QPoint(x, y));
    if (!view()->viewport()->rect().contains(point))
        return nullptr;
    const QModelIndex index = view()->indexAt(point);
    return index.isValid() ? child(index.row()) : nullptr;
}

QAccessibleInterface* VerbListAccessible::focusChild() const {
    const QModelIndex current = view()->currentIndex();
    return current.isValid() ? child(current.row()) : nullptr;
}

void* VerbListAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    if (type == QAccessible::SelectionInterface)
        return static_cast<QAccessibleSelectionInterface*>(this);
#endif
    // No action of the widget's (set the focus): a reader selects the entries, not the list.
    return nullptr;
}

QAccessibleInterface* VerbListAccessible::caption() const {
    return nullptr;
}

QAccessibleInterface* VerbListAccessible::summary() const {
    return nullptr;
}

QAccessibleInterface* VerbListAccessible::cellAt(int row, int column) const {
    return column == 0 ? child(row) : nullptr;
}

int VerbListAccessible::selectedCellCount() const {
    return int(view()->selectionModel()->selectedIndexes().size());
}

QList<QAccessibleInterface*> VerbListAccessible::selectedCells() const {
    QList<QAccessibleInterface*> cells;
    for (const QModelIndex& index : view()->selectionModel()->selectedIndexes())
        cells.append(child(index.row()));
    return cells;
}

QString VerbListAccessible::columnDescription(int column) const {
    return view()->model()->headerData(column, Qt::Horizontal).toString();
}

QString VerbListAccessible::rowDescription(int row) const {
    return view()->model()->headerData(row, Qt::Vertical).toString();
}

int VerbListAccessible::selectedColumnCount() const {
    return int(selectedColumns().size());
}

int VerbListAccessible::selectedRowCount() const {
    return int(selectedRows().size());
}

int VerbListAccessible::columnCount() const {
    return view()->model()->columnCount();
}

int VerbListAccessible::rowCount() const {
    return childCount();
}

QList<int> VerbListAccessible::selectedColumns() const {
    QList<int> columns;
    for (const QModelIndex& index : view()->selectionModel()->selectedColumns())
        columns.append(index.column());
    return columns;
}

QList<int> VerbListAccessible::selectedRows() const {
    QList<int> rows;
    for (const QModelIndex& index : view()->selectionModel()->selectedRows())
        rows.append(index.row());
    return rows;
}

bool VerbListAccessible::isColumnSelected(int column) const {
    return view()->selectionModel()->isColumnSelected(column, {});
}

bool VerbListAccessible::isRowSelected(int row) const {
    return view()->selectionModel()->isRowSelected(row, {});
}

bool VerbListAccessible::selectRow(int row) {
    const QModelIndex index = view()->model()->index(row, 0);
    if (!index.isValid())
        return false;
    // One entry is selected at a time, as the learner's click selects it.
    view()->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
    return true;
}

bool VerbListAccessible::selectColumn(int) {
    // The column is every entry, and the list selects one.
    return false;
}

bool VerbListAccessible::unselectRow(int) {
    // Once an entry is selected, the list never loses its selection.
    return false;
}

bool VerbListAccessible::unselectColumn(int) {
    return false;
}

void VerbListAccessible::modelChange(QAccessibleTableModelChangeEvent*) {
    // Nothing to follow: child() checks the row of each entry it hands out.
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
int VerbListAccessible::selectedItemCount() const {
    return selectedCellCount();
}

QList<QAccessibleInterface*> VerbListAccessible::selectedItems() const {
    return selectedCells();
}

bool VerbListAccessible::select(QAccessibleInterface* childItem) {
    const int row = indexOfChild(childItem);
    return row >= 0 && selectRow(row);
}

bool VerbListAccessible::unselect(QAccessibleInterface*) {
    // Once an entry is selected, the list never loses its selection.
    return false;
}

bool VerbListAccessible::selectAll() {
    // The list selects one entry.
    return false;
}

bool VerbListAccessible::clear() {
    // Once an entry is selected, the list never loses its selection.
    return false;
}
#endif

} // namespace tavolen
