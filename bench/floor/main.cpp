// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The toolkit's floor for the start-up benchmark: a bare Qt Widgets window of Tavolen's size with
// a 192-entry list and four line edits, and nothing else.
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>

int main(int argc, char* argv[]) {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(562, 484);
    auto* list = new QListWidget(&window);
    list->setGeometry(26, 24, 137, 428);
    for (int entry = 1; entry <= 192; ++entry)
        list->addItem(QStringLiteral("entry %1").arg(entry));
    for (int field = 0; field < 4; ++field)
        (new QLineEdit(QStringLiteral("field"), &window))
            ->setGeometry(374, 24 + 60 * field, 163, 27);
    window.show();
    return application.exec();
}
