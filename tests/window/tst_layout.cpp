// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the controls stand and how they are drawn, compared with the form itself, at any density.

#include "WindowFixture.h"
#include "ui_TForm1.h"

#include <QApplication>
#include <QScopeGuard>
#include <QStyleFactory>
#include <cmath>

using namespace tavolen;
using namespace tavolen::test;

namespace {

// The form as its file draws it, before the window fits its labels to their texts.
struct FormAsDrawn {
    QWidget form;
    Ui::TForm1 ui;

    FormAsDrawn() { ui.setupUi(&form); }

    QList<QWidget*> controls() const {
        return form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    }
};

QStringList namesOf(const QList<QWidget*>& controls) {
    QStringList names;
    for (const QWidget* control : controls)
        names << control->objectName();
    names.sort();
    return names;
}

enum class OfKind { Labels, OtherThanLabels };

// A row for each of the form's controls of one kind, with the rectangle the form gives it.
void addTheFormsControls(OfKind kind) {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");
    const FormAsDrawn drawn;
    for (const QWidget* control : drawn.controls()) {
        if (bool(qobject_cast<const QLabel*>(control)) == (kind == OfKind::Labels))
            QTest::newRow(qPrintable(control->objectName()))
                << control->objectName() << control->geometry();
    }
}

} // namespace

class LayoutTest : public QObject {
    Q_OBJECT

private slots:
    void controlsStandWhereTheFormPutsThem_data() { addTheFormsControls(OfKind::OtherThanLabels); }

    void controlsStandWhereTheFormPutsThem() {
        QFETCH(QString, name);
        QFETCH(QRect, rect);
        Window w;
        QCOMPARE(w.get(name.toLatin1().constData())->geometry(), rect);
    }

    void labelsKeepTheirLeftEdgeAndFollowTheirText_data() { addTheFormsControls(OfKind::Labels); }

    void labelsKeepTheirLeftEdgeAndFollowTheirText() {
        QFETCH(QString, name);
        QFETCH(QRect, rect);
        Window w;
        auto* label = w.get<QLabel>(name.toLatin1().constData());
        QCOMPARE(label->pos(), rect.topLeft());
        if (label->wordWrap())
            QCOMPARE(label->height(), label->heightForWidth(label->width()));
        else
            QCOMPARE(label->size(), label->sizeHint());
    }

    void participleNoteShowsOneAmpersandOnTwoLines() {
        Window w;
        auto* note = w.get<QLabel>("LblParticipleItalic");
        QCOMPARE(note->text().count('&'), 1);
        QCOMPARE(note->width(), 100);
        QVERIFY(note->height() >= 2 * note->fontMetrics().height());
        QVERIFY(note->height() < 3 * note->fontMetrics().height());
    }

    void pastTenseTitleTakesOneLine() {
        Window w;
        auto* title = w.get<QLabel>("LblPast");
        QVERIFY(title->wordWrap());
        QCOMPARE(title->width(), 90);
        QVERIFY(title->height() < 2 * title->fontMetrics().height());
    }

    void counterGrowsToTheRight() {
        Window w;
        auto* counter = w.get<QLabel>("LblCounter");
        const int narrow = counter->width();
        QTest::keyClick(w.list(), Qt::Key_End);
        QCOMPARE(counter->x(), 64);
        QVERIFY(counter->width() > narrow);
        QCOMPARE(counter->width(), counter->sizeHint().width());
    }

    // Windows' styles draw a frame in lines of one device pixel from the control's origin, which
    // at 125 % falls between two pixels for a control at x 374: every side must still show its
    // two lines, the sunken frame's top and left dark, its bottom and right light.
    void sunkenFramesShowEverySideInWindowsStyle_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("side");
        for (const char* control : {"EdtMeaning", "EdtPresent", "EdtPast", "EdtParticiple"}) {
            for (const char* side : {"left", "top", "right", "bottom"})
                QTest::addRow("%s, %s", control, side) << QString(control) << QString(side);
        }
        QTest::newRow("Listbox, left") << "Listbox"
                                       << "left";
        QTest::newRow("Listbox, bottom") << "Listbox"
                                         << "bottom";
    }

    void sunkenFramesShowEverySideInWindowsStyle() {
        QFETCH(QString, control);
        QFETCH(QString, side);
        QStyle* windows = QStyleFactory::create(QStringLiteral("windows"));
        if (!windows)
            QSKIP("Qt has no Windows style here");
        const QString before = QApplication::style()->name();
        QApplication::setStyle(windows);
        const auto restore =
            qScopeGuard([&before] { QApplication::setStyle(QStyleFactory::create(before)); });
        Window w;
        const QImage shot = w.form->grab().toImage();
        const qreal ratio = shot.devicePixelRatio();
        auto device = [ratio](qreal logical) { return int(std::floor(logical * ratio + 0.5)); };
        const QRect box = w.get(control.toLatin1().constData())->geometry();
        // From three pixels outside the side to past its two lines, near the top, clear of text.
        const bool vertical = side == u"left" || side == u"right";
        const bool far = side == u"right" || side == u"bottom";
        const int edge = vertical ? (far ? device(box.x() + box.width()) - 1 : device(box.x()))
                                  : (far ? device(box.y() + box.height()) - 1 : device(box.y()));
        const int across = vertical ? device(box.y() + 3.5) : device(box.x() + box.width() / 2.0);
        QStringList crossed;
        for (int step = -3; step < int(std::ceil(2 * ratio)) + 2; ++step) {
            const int at = far ? edge - step : edge + step;
            const QString colour =
                (vertical ? shot.pixelColor(at, across) : shot.pixelColor(across, at)).name();
            if (crossed.isEmpty() || crossed.last() != colour)
                crossed << colour;
        }
        // After the face outside: the outer line, then the inner one (at 200 % the style leaves a
        // line of the face colour before the inside).
        const QPalette palette = w.form->palette();
        const QStringList lines = far ? QStringList{palette.color(QPalette::Light).name(),
                                                    palette.color(QPalette::Button).name()}
                                      : QStringList{palette.color(QPalette::Dark).name(),
                                                    palette.color(QPalette::Shadow).name()};
        QCOMPARE(crossed.mid(1, 2).join(u' '), lines.join(u' '));
    }

    void noTwoControlsOverlap() {
        Window w;
        const QStringList insideTheFrame{"LblMode", "RadShow", "RadHide"};
        const QList<QWidget*> controls = w.form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        QCOMPARE(namesOf(controls), namesOf(FormAsDrawn().controls()));
        for (QWidget* a : controls) {
            for (QWidget* b : controls) {
                if (a >= b)
                    continue;
                const bool frameAndContent =
                    (a->objectName() == "Bevel1" && insideTheFrame.contains(b->objectName())) ||
                    (b->objectName() == "Bevel1" && insideTheFrame.contains(a->objectName()));
                if (!frameAndContent)
                    QVERIFY2(!a->geometry().intersects(b->geometry()),
                             qPrintable(a->objectName() + " overlaps " + b->objectName()));
            }
            QVERIFY2(w.form->rect().contains(a->geometry()), qPrintable(a->objectName()));
        }
    }

    void scalesWithTheScreen() {
        // Run under QT_SCALE_FACTOR too: lengths stay in 96 ppi units, device pixels follow.
        Window w;
        const qreal ratio = w.form->devicePixelRatioF();
        const qreal expected = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                                   ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                                   : 1.0;
        QCOMPARE(ratio, expected);
        const QImage shown = w.form->grab().toImage();
        QCOMPARE(shown.size(), (QSizeF(562, 484) * ratio).toSize());
        QCOMPARE(w.list()->visualItemRect(w.list()->item(1)).top(), 21);
    }
};

QTEST_MAIN(LayoutTest)
#include "tst_layout.moc"
