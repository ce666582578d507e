// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/controls/FlagPicture.h"

#include "window/resources/BuiltInPicture.h"

#include <QPainter>

namespace tavolen {

FlagPicture::FlagPicture(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

QSize FlagPicture::fittedSize(QSize picture, QSize box) {
    if (picture.isEmpty() || box.isEmpty())
        return {};
    if (picture.width() <= box.width() && picture.height() <= box.height())
        return picture;
    // Integer arithmetic, fractions dropped: the width fills the box unless the height would
    // then overflow it.
    const qint64 height = qint64(box.width()) * picture.height() / picture.width();
    if (height <= box.height())
        return {box.width(), int(height)};
    return {int(qint64(box.height()) * picture.width() / picture.height()), box.height()};
}

void FlagPicture::setPictureFile(const QString& file) {
    pictureFile_ = file;
    pictureSize_ = builtInPictureSize(file);
    fitted_ = {};
    update();
}

void FlagPicture::setHint(const QString& hint) {
    hint_ = hint;
    updateToolTip();
}

void FlagPicture::setShowHint(bool show) {
    showHint_ = show;
    updateToolTip();
}

void FlagPicture::updateToolTip() {
    setToolTip(showHint_ ? hint_ : QString());
}

void FlagPicture::paintEvent(QPaintEvent*) {
    if (pictureSize_.isEmpty())
        return;
    // Fit in device pixels, so that the picture is exact at any scale factor.
    const qreal ratio = devicePixelRatioF();
    const QSize target = fittedSize(pictureSize_, (QSizeF(size()) * ratio).toSize());
    if (fitted_.size() != target || fitted_.devicePixelRatio() != ratio) {
        fitted_ =
            QPixmap::fromImage(builtInPicture(pictureFile_)
                                   .scaled(target, Qt::IgnoreAspectRatio, Qt::FastTransformation));
        fitted_.setDevicePixelRatio(ratio);
    }
    QPainter(this).drawPixmap(0, 0, fitted_);
}

void FlagPicture::mousePressEvent(QMouseEvent* event) {
    click_.press(*event);
}

void FlagPicture::mouseDoubleClickEvent(QMouseEvent*) {
    // The second press of a double click is no new click.
}

void FlagPicture::mouseReleaseEvent(QMouseEvent* event) {
    if (click_.release(*event, rect()))
        emit clicked();
}

void FlagPicture::mouseMoveEvent(QMouseEvent*) {
    emit pointerMoved();
}

void FlagPicture::enterEvent(QEnterEvent*) {
    emit pointerEntered();
}

void FlagPicture::leaveEvent(QEvent*) {
    emit pointerLeft();
}

} // namespace tavolen
