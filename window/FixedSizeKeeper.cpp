#include "FixedSizeKeeper.h"

#include <QEvent>
#include <QWidget>

FixedSizeKeeper::FixedSizeKeeper(QWidget& window)
    : QObject(&window), window_(window), size_(window.size()) {
    window_.setFixedSize(size_);
    window_.installEventFilter(this);
}

bool FixedSizeKeeper::eventFilter(QObject* watched, QEvent* event) {
    // The platform has kept the native size at the new density. Resizing sends the size, and the
    // minimum and maximum with it, to the platform again in the new density's native pixels.
    if (watched == &window_ && event->type() == QEvent::Resize && window_.size() != size_)
        window_.resize(size_);
    return QObject::eventFilter(watched, event);
}
