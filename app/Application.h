// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>

namespace tavolen {

// The application object: names the program, carries its icon and its desktop entry, and keeps
// the event loop going when a handler fails, showing the failure in a standard error box.
class Application : public QApplication {
    Q_OBJECT

public:
    // The reverse-domain identifier under which the desktop knows the program.
    static constexpr auto Id = "org.tavolen.Tavolen";

    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    void showFailure(const QString& message);
};

} // namespace tavolen
