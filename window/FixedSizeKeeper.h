#pragma once

#include <QObject>
#include <QSize>

class QWidget;

// Keeps a window of fixed size at that size in device-independent pixels when it comes to lie on
// a screen of another density. Qt's X11 platform keeps the native size when the window moves to
// another screen, so that the window would shrink or grow in device-independent pixels and its
// controls, drawn at the new density, would be cut off or leave an empty margin.
class FixedSizeKeeper : public QObject {
    Q_OBJECT

public:
    // Fixes `window` at its current size and keeps it there.
    explicit FixedSizeKeeper(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    QSize size_;
};
