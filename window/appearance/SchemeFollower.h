// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <functional>

namespace tavolen {

// Runs a function that gives colours from the learner's colour scheme: at once, and again each
// time the scheme changes while the program runs. Such a change is told to the application
// object only, not to its widgets, so it is watched there.
class SchemeFollower : public QObject {
public:
    SchemeFollower(QObject* owner, std::function<void()> applyColours);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> applyColours_;
};

} // namespace tavolen
