// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Application.h"
#include "window/controls/FlagPicture.h"

#include <QFile>
#include <QIcon>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <stdexcept>

using namespace tavolen;

namespace {

// An object whose event handler fails, as a faulty handler would.
class Failing : public QObject {
public:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::User)
            throw std::runtime_error("the handler failed");
        return QObject::event(event);
    }
};

} // namespace

class ApplicationTest : public QObject {
    Q_OBJECT

private slots:
    void namesTheProgramAndCarriesItsIcon() {
        QCOMPARE(QApplication::applicationName(), QStringLiteral("Tavolen"));
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("org.tavolen.Tavolen"));
        const QList<QSize> sizes = QApplication::windowIcon().availableSizes();
        for (int size : {16, 32, 48, 64})
            QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
    }

#ifdef Q_OS_LINUX
    void readsItsPicturesWithoutImageFormatPlugins() {
        // The window's icon is made as the program starts, and the flag is read as it is drawn:
        // Qt's own PNG reader reads both, and no image-format plugin is loaded for them (a
        // reader that detects the format loads every plugin installed). The Windows build links
        // its plugins in.
        FlagPicture flag;
        flag.setPictureFile(QStringLiteral(":/tavolen/flag.png"));
        flag.resize(80, 50);
        QVERIFY(!flag.grab().isNull());
        QFile maps(QStringLiteral("/proc/self/maps"));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        const QByteArray mapped = maps.readAll();
        QVERIFY2(!mapped.contains("/imageformats/"), mapped.constData());
    }
#endif

    void aFailingHandlerShowsAnErrorBoxAndTheLoopGoesOn() {
        QString shownTitle;
        QString shownText;
        // The box is modal: look at it and close it from inside its own loop.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            shownTitle = box->windowTitle();
            shownText = box->text();
            box->accept();
        });
        Failing failing;
        QEvent event(QEvent::User);
        QCOMPARE(QCoreApplication::sendEvent(&failing, &event), false);
        QCOMPARE(shownTitle, QStringLiteral("Tavolen"));
        QCOMPARE(shownText, QStringLiteral("the handler failed"));

        bool delivered = false;
        QTimer::singleShot(0, [&] { delivered = true; });
        QTRY_VERIFY(delivered);
    }
};

int main(int argc, char* argv[]) {
    Application application(argc, argv);
    ApplicationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_application.moc"
