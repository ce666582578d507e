// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/controls/ClickTracker.h"

#include <QPixmap>
#include <QWidget>

namespace tavolen {

// The picture box: a picture shrunk to fit with its proportions kept, never enlarged, drawn at
// the top-left corner without smoothing. The whole box takes the clicks and pointer events. Its
// hint shows as a tooltip only once its hints are switched on.
//
// The picture is read from its file when it is first drawn, and only its fitted copy is kept:
// the full-size picture would hold two megabytes for the life of the program.
class FlagPicture : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString pictureFile READ pictureFile WRITE setPictureFile)
    Q_PROPERTY(QString hint READ hint WRITE setHint)
    Q_PROPERTY(bool showHint READ showHint WRITE setShowHint)

public:
    explicit FlagPicture(QWidget* parent = nullptr);

    // The size a picture of `picture` pixels is drawn at in a box of `box` pixels.
    static QSize fittedSize(QSize picture, QSize box);

    QString pictureFile() const { return pictureFile_; }
    void setPictureFile(const QString& file);
    QString hint() const { return hint_; }
    void setHint(const QString& hint);
    bool showHint() const { return showHint_; }
    void setShowHint(bool show);

signals:
    void clicked();
    void pointerEntered();
    void pointerLeft();
    void pointerMoved();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void updateToolTip();

    QString pictureFile_;
    QSize pictureSize_;
    QPixmap fitted_; // the picture fitted to the box in device pixels, kept between paints
    QString hint_;
    bool showHint_ = false;
    ClickTracker click_;
};

} // namespace tavolen
