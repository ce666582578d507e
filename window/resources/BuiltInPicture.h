// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace tavolen {

// The pictures built into the program, all PNGs, read as PNGs: QtGui reads PNG itself, while a
// reader left to detect the format first loads every image-format plugin installed (GIF, ICO,
// JPEG and its library ...) to ask each whether it reads the file, at every start.

// The picture at `path`, a null image where it cannot be read.
QImage builtInPicture(const QString& path);

// Its size, read from its header alone; invalid where it cannot be read.
QSize builtInPictureSize(const QString& path);

} // namespace tavolen
