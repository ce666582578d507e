// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/controls/Announcement.h"

#include <QAccessible>

namespace tavolen {

Announcement::Announcement(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(0, 0);
    // Hidden until it has something to say: assistive technology meets no empty notification.
    hide();
}

void Announcement::announce(const QString& text) {
    setAccessibleName(text);
    // A notification is spoken as it appears: showing the announcement tells assistive technology
    // of the first; of each later one the announcement tells that it appears again.
    if (isHidden()) {
        show();
        return;
    }
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

} // namespace tavolen
