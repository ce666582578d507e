// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/controls/TypeAhead.h"
#include "window/desktop/PlatformKeyTime.h"

#include <QListWidget>
#include <functional>
#include <optional>

namespace tavolen {

// The verb list. It keeps its entries in German dictionary order, as they are added, and raises
// `learnerSelected` after every change of selection that the learner makes, by mouse, by the keys
// that move it or through assistive technology, and after every selection its type-ahead makes,
// even of the entry already selected. Selecting from code raises nothing. Once an entry is
// selected, the list never loses its selection. Only while it holds the focus has it a current
// entry, which assistive technology reads as focused: the selected one. A letter composed through
// the platform's input method (a dead key, Compose, ibus) is one typed character, as on Windows,
// where the list receives composed letters as typed ones. The type-ahead tells a pause by the time
// the learner typed, the window system's time of each key, not by when the program, busy perhaps,
// handles it.
class VerbListBox : public QListWidget {
    Q_OBJECT
    Q_PROPERTY(int itemHeight READ itemHeight WRITE setItemHeight)

public:
    explicit VerbListBox(QWidget* parent = nullptr);

    // Adds an entry at its sorted place.
    void addSorted(const QString& text);

    // The 0-based position of the selected entry, -1 with none.
    int itemIndex() const;
    void setItemIndex(int position);

    int itemHeight() const { return itemHeight_; }
    void setItemHeight(int height);

    // When the text that an input method commits now was typed, in the window system's
    // milliseconds, given the time of the last key that reached the list, or none where the
    // platform does not tell. Unless set, what PlatformKeyTime reads.
    using CommitTime = std::function<std::optional<quint64>(std::optional<quint64>)>;
    void setCommitTime(CommitTime commitTime) { commitTime_ = std::move(commitTime); }

    // The type-ahead: the item view's own search, which it is handed every typed text, from the
    // keys and from the input method, replaced by one that keeps to the list's order and delay.
    void keyboardSearch(const QString& search) override;

signals:
    void learnerSelected();

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;

private:
    void makeSelectedCurrent();
    void tellFocusedEntry();
    void typeAhead(QChar character);
    int firstEntryStartingWith(const QString& search) const;

    TypeAhead typeAhead_;
    PlatformKeyTime platformKeyTime_;
    CommitTime commitTime_;
    // The window system's time of the key last delivered to the list, and of what it types.
    std::optional<quint64> lastKeyAtMs_;
    quint64 typedAtMs_ = 0;
    int itemHeight_ = 21;
    bool selectingFromCode_ = false;
};

} // namespace tavolen
