// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>
#include <QHash>

class QAbstractItemView;

namespace tavolen {

// What assistive technology sees of the verb list: a list whose children are all its entries,
// each at its row, as Qt's own interface for item views gives them, but with an entry that is
// scrolled out of view off-screen rather than invisible: Qt's UI Automation bridge leaves
// invisible children out, and a reader that counts an entry's siblings would place it among the
// rows in view alone ("3 of 21"). A reader selects an entry as the learner's click does; the list
// itself offers no action, as Qt's does not.
// Since Qt 6.5 an item view's interface is a selection interface too, which AT-SPI hands on.
// clang-format off
class VerbListAccessible : public QAccessibleWidget,
                           public QAccessibleTableInterface
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
                         , public QAccessibleSelectionInterface
#endif
{
    // clang-format on
public:
    explicit VerbListAccessible(QAbstractItemView* view);
    ~VerbListAccessible() override;

    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QAccessibleInterface* caption() const override;
    QAccessibleInterface* summary() const override;
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override;
    int selectedRowCount() const override;
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override;
    QList<int> selectedRows() const override;
    bool isColumnSelected(int column) const override;
    bool isRowSelected(int row) const override;
    bool selectRow(int row) override;
    bool selectColumn(int column) override;
    bool unselectRow(int row) override;
    bool unselectColumn(int column) override;
    void modelChange(QAccessibleTableModelChangeEvent* event) override;

#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    int selectedItemCount() const override;
    QList<QAccessibleInterface*> selectedItems() const override;
    bool select(QAccessibleInterface* childItem) override;
    bool unselect(QAccessibleInterface* childItem) override;
    bool selectAll() override;
    bool clear() override;
#endif

private:
    QAbstractItemView* view() const;

    // The entries' interfaces by row, made as a client first asks for them.
    mutable QHash<int, QAccessible::Id> entries_;
};

} // namespace tavolen
