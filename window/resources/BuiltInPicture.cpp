// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/resources/BuiltInPicture.h"

#include <QImageReader>

namespace tavolen {

namespace {

// Reads through QtGui's own PNG reader alone.
class PngReader : public QImageReader {
public:
    explicit PngReader(const QString& path) : QImageReader(path, "png") {
        setAutoDetectImageFormat(false);
    }
};

} // namespace

QImage builtInPicture(const QString& path) {
    return PngReader(path).read();
}

QSize builtInPictureSize(const QString& path) {
    return PngReader(path).size();
}

} // namespace tavolen
