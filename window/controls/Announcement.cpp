// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/controls/Announcement.h"

#include <QAccessible>

namespace tavolen {

Announcement::Announcement(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(0, 0);
}

void Announcement::announce(const QString& text) {
    setAccessibleName(text);
    if (!QAccessible::isActive())
        return;
    // A notification is spoken as it appears.
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

} // namespace tavolen
