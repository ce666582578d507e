// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/desktop/Recentring.h"

#include <QTest>
#include <variant>

using namespace tavolen;

namespace {

// What happens to the window, in the order it happens.
struct Placed {
    // Where the program put the window's client area, and the frame it knew then; both go to
    // placed(), along with byQt.
    QPoint topLeft;
    QMargins frame;
};
// The window's first activation; it answers nothing, so the test counts it as false.
struct Activated {};
struct FrameTold {
    // The frame the window manager tells; nullopt is a report with no frame at all, unlike none,
    // which is a frame of zero margins.
    std::optional<QMargins> frame;
    // Set when the window is maximised or full-screen.
    bool enlarged = false;
};
struct Moved {
    // Where the window now stands, as the window manager reports it.
    QPoint topLeft;
    std::optional<QMargins> frame;
    bool enlarged = false;
};
using Step = std::variant<Placed, Activated, FrameTold, Moved>;
using Steps = std::vector<Step>;

// mutter at 200 %: a title bar of 88 pixels told before mapping, 74 drawn.
const QMargins told(0, 88, 0, 0);
// The drawn title bar is 14 pixels shorter than the one told, which is why withDrawn stands 14
// pixels above withTold (367 - 353).
const QMargins drawn(0, 74, 0, 0);
const QMargins none;
// Where the program puts the window with those frames, and where Qt's own move, at whole
// device-independent pixels, may put it on the way.
const QPoint withTold(718, 367);
// At 200 %, a whole device-independent pixel covers two native ones, so Qt cannot reach the odd
// 367 and lands on 366.
const QPoint byQt(718, 366);
const QPoint withDrawn(718, 353);
const QPoint elsewhere(400, 200);
// mutter framing the window first with the title bar of 100 %, the session's scale not yet known
// to it, and moving the window, for the frame drawn, to keep that frame's corner where it stood.
const QMargins atFirst(0, 37, 0, 0);
// The corner of the first frame stands at 335 - 37 = 298; under the drawn title bar of 74, the
// client area then starts at 298 + 74 = 372.
const QPoint withAtFirst(718, 335);
const QPoint atFirstsCornerWithDrawn(718, 372);

} // namespace

// Lets QTest hold Steps in a column and QFETCH read it back.
Q_DECLARE_METATYPE(Steps)

// Whether the window is centred again, told what the window manager and the learner do with it.
class RecentringTest : public QObject {
    Q_OBJECT

private slots:
    // Each row is replayed on a fresh Recentring, so no state carries from one row to the next.
    void recentring_data() {
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<bool>("recentred"); // what the last step answers
        QTest::addColumn<bool>("following"); // whether the window still follows its frame after

        // A frame that matches the one the placement used gives no reason to move, before or after
        // activation.
        QTest::newRow("the frame drawn is the one told")
            << Steps{Placed{withTold, told}, FrameTold{told}, Activated{}, FrameTold{told}} << false
            << true;
        QTest::newRow("another frame drawn before the first activation")
            << Steps{Placed{withTold, told}, FrameTold{drawn}} << true << true;
        QTest::newRow("another frame drawn after the first activation")
            << Steps{Placed{withTold, told}, Moved{withTold, told}, Activated{}, FrameTold{drawn}}
            << true << true;
        // Placed with an empty frame: the real frame arrives only after mapping, and it still
        // counts.
        QTest::newRow("the frame told only after mapping")
            << Steps{Placed{withTold, none}, Activated{}, FrameTold{drawn}} << true << true;
        QTest::newRow("a frame drawn again after the window followed it")
            << Steps{Placed{withTold, told},  Activated{},
                     FrameTold{drawn},        Placed{withDrawn, drawn},
                     Moved{withDrawn, drawn}, FrameTold{told}}
            << true << true;
        // A report with no frame answers false but does not end the following.
        QTest::newRow("no frame told")
            << Steps{Placed{withTold, told}, Activated{}, FrameTold{std::nullopt}} << false << true;

        // The window manager's own moves.
        QTest::newRow("a move with the frame drawn since")
            << Steps{Placed{withTold, told}, Activated{}, Moved{withTold + QPoint(0, 14), drawn}}
            << true << true;
        // Before the first activation, a move to anywhere does not stop the following; only later
        // moves can be the learner's.
        QTest::newRow("placed elsewhere by the window manager before the first activation")
            << Steps{Placed{withTold, told}, Moved{elsewhere, told}, Activated{}, FrameTold{drawn}}
            << true << true;
        // byQt is taken as the program's own move, not the learner's.
        QTest::newRow("Qt's own move on the way, after the first activation")
            << Steps{Placed{withTold, told}, Activated{}, Moved{byQt, told}, FrameTold{drawn}}
            << true << true;
        QTest::newRow("an earlier place of the program's, reported late")
            << Steps{Placed{elsewhere, none}, Placed{withTold, told}, Activated{},
                     Moved{elsewhere, told}, FrameTold{drawn}}
            << true << true;

        QTest::newRow("the window manager's move for the frame drawn, after the program's")
            << Steps{Placed{withTold, told}, Activated{}, FrameTold{drawn},
                     Placed{withDrawn, drawn}, Moved{withTold, drawn}}
            << true << true;
        QTest::newRow("the window manager's move keeping the frame's corner, after the program's")
            << Steps{Placed{withAtFirst, atFirst}, Activated{}, FrameTold{drawn},
                     Placed{withDrawn, drawn}, Moved{atFirstsCornerWithDrawn, drawn}}
            << true << true;
        // Once the window has already been put back for this frame, doing it again answers false,
        // but the window still follows.
        QTest::newRow("the window manager putting the window back once more")
            << Steps{Placed{withTold, told}, Activated{},
                     FrameTold{drawn},       Placed{withDrawn, drawn},
                     Moved{withTold, drawn}, Placed{withDrawn, drawn},
                     Moved{withTold, drawn}}
            << false << true;
        // Once the learner has moved the window, standing at withTold again does not bring back
        // the following.
        QTest::newRow("the window manager's move once the learner has moved the window")
            << Steps{Placed{withTold, told}, Activated{}, Moved{elsewhere, told},
                     Moved{withTold, told}}
            << false << false;

        // The learner's moves, or another program's.
        QTest::newRow("moved after the first activation")
            << Steps{Placed{withTold, told}, Activated{}, Moved{elsewhere, told}} << false << false;
        QTest::newRow("a frame drawn after the learner moved the window")
            << Steps{Placed{withTold, told}, Activated{}, Moved{elsewhere, told}, FrameTold{drawn}}
            << false << false;
        QTest::newRow("a move where the window manager tells no frame")
            << Steps{Placed{withTold, told}, Activated{}, Moved{elsewhere, std::nullopt},
                     FrameTold{drawn}}
            << false << false;

        // Full-screen and maximised.
        QTest::newRow("a full-screen request empties the frame")
            << Steps{Placed{withTold, told}, Activated{}, FrameTold{none}} << false << false;
        // After full-screen has emptied the frame, a frame given back is not followed again.
        QTest::newRow("the frame given back after full-screen")
            << Steps{Placed{withTold, told}, Activated{}, FrameTold{none}, FrameTold{told},
                     FrameTold{drawn}}
            << false << false;
        QTest::newRow("moved to the screen's corner with the frame emptied")
            << Steps{Placed{withTold, told}, Activated{}, Moved{QPoint(0, 0), none}} << false
            << false;
        // An enlarged window is never recentred, even before the first activation.
        QTest::newRow("a frame drawn while enlarged")
            << Steps{Placed{withTold, told}, FrameTold{drawn, true}} << false << false;
        QTest::newRow("moved while enlarged, before the first activation")
            << Steps{Placed{withTold, told}, Moved{QPoint(0, 0), told, true}, FrameTold{drawn}}
            << false << false;
        // An empty frame before the first activation does not end the following, unlike the
        // full-screen row after activation.
        QTest::newRow("a frame first told empty, then drawn")
            << Steps{Placed{withTold, none}, FrameTold{none}, FrameTold{drawn}} << true << true;
    }

    // Only the answer to the last step and the following state at the end are checked; earlier
    // answers are overwritten.
    void recentring() {
        QFETCH(Steps, steps);
        QFETCH(bool, recentred);
        QFETCH(bool, following);
        Recentring recentring;
        bool answer = false;
        for (const Step& step : steps) {
            answer = std::visit(
                [&](const auto& happening) {
                    using Happening = std::decay_t<decltype(happening)>;
                    // Every Placed step hands placed() the same byQt, so each row shows Qt's
                    // rounded position for the frame told.
                    if constexpr (std::is_same_v<Happening, Placed>)
                        recentring.placed(happening.topLeft, byQt, happening.frame);
                    else if constexpr (std::is_same_v<Happening, Activated>)
                        recentring.activated();
                    else if constexpr (std::is_same_v<Happening, FrameTold>)
                        return recentring.frameChanged(happening.frame, happening.enlarged);
                    else
                        return recentring.moved(happening.topLeft, happening.frame,
                                                happening.enlarged);
                    // Reached only for Placed and Activated, so the answer checked always comes
                    // from frameChanged or moved.
                    return false;
                },
                step);
        }
        QCOMPARE(answer, recentred);
        QCOMPARE(recentring.following(), following);
    }
};

// Runs without an application object; Recentring is driven only through its own calls.
QTEST_APPLESS_MAIN(RecentringTest)
#include "tst_recentring.moc"
