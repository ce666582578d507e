// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The per-event cost of the study logic against a surface of plain values: a row change in the
// Hide mode, HideItems, and a whole cycle of 192 random draws.
#include "FakeSurface.h"
#include "study/HideItems.h"
#include "study/Study.h"

#include <QTest>

using namespace tavolen;
using namespace tavolen::test;

class StudyBenchmark : public QObject {
    Q_OBJECT

    FakeSurface form;
    ClockSeededRandom random;
    Study study{form, random};

private slots:
    void initTestCase() {
        study.FormCreate();
        study.FormActivate();
        form.hideMode = true;
        form.at(AnswerField::Past).showAlways = true;
    }

    void rowChange() {
        int position = 0;
        QBENCHMARK {
            form.selected = position;
            study.ListboxClick();
            position = (position + 1) % 192;
        }
    }

    void hideItems() {
        QBENCHMARK {
            HideItems(form);
        }
    }

    void wholeCycleOfDraws() {
        QBENCHMARK {
            for (int draw = 0; draw < 192; ++draw)
                study.Image1Click();
        }
        QCOMPARE(study.picker().RandomItemsTillNow(), 0);
    }
};

QTEST_GUILESS_MAIN(StudyBenchmark)
#include "bench_study.moc"
