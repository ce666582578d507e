// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

namespace tavolen {

// An announcement for assistive technology, of no size and never seen: each text announced is
// presented as a notification that has just appeared, which a screen reader speaks wherever the
// focus is. Before its first text it is hidden, so that no reader meets an empty notification.
// It takes neither the pointer nor the focus.
class Announcement : public QWidget {
    Q_OBJECT

public:
    explicit Announcement(QWidget* parent);

    void announce(const QString& text);
};

} // namespace tavolen
