#include "FixedSizeKeeper.h"

#include <QEvent>
#include <QWidget>

namespace {

constexpr Qt::WindowStates Enlarged = Qt::WindowMaximized | Qt::WindowFullScreen;

} // namespace

FixedSizeKeeper::FixedSizeKeeper(QWidget& window)
    : QObject(&window), window_(window), size_(window.size()) {
    window_.setFixedSize(size_);
    window_.installEventFilter(this);
}

bool FixedSizeKeeper::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window_)
        return QObject::eventFilter(watched, event);
    // The platform has kept the native size at the new density. Resizing sends the size, and the
    // minimum and maximum with it, to the platform again in the new density's native pixels.
    if (event->type() == QEvent::Resize && window_.size() != size_ &&
        !(window_.windowState() & Enlarged))
        window_.resize(size_);
    else if (event->type() == QEvent::WindowStateChange && (window_.windowState() & Enlarged))
        window_.setWindowState(window_.windowState() & ~Enlarged);
    return QObject::eventFilter(watched, event);
}
