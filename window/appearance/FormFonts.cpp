// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/appearance/FormFonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QPainterPath>
#include <QRawFont>
#include <QResource>
#include <QSettings>
#include <QWidget>

namespace tavolen {

namespace {

// Wine's free Tahoma, regular and bold (LGPL; fonts/COPYING). They are stored in the
// program uncompressed, so that Qt reads them where they lie instead of from a copy.
constexpr const char* kBundledTahoma[] = {":/tavolen/fonts/tahoma.ttf",
                                          ":/tavolen/fonts/tahomabd.ttf"};

// The width of Tahoma's "l", a plain stem, in the face that Qt matches for the weight asked.
qreal stemWidth(QFont::Weight weight) {
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(100);
    font.setWeight(weight);
    const QRawFont face = QRawFont::fromFont(font);
    const QList<quint32> glyphs = face.glyphIndexesForString(QStringLiteral("l"));
    return glyphs.size() == 1 ? face.pathForGlyph(glyphs.first()).boundingRect().width() : 0;
}

bool systemHasBoldTahoma() {
    // The installed families only: fontconfig may answer a request for Tahoma with another
    // family, which QFontDatabase::hasFamily would take for Tahoma.
    if (!QFontDatabase::families().contains(QStringLiteral("Tahoma")))
        return false;
    // Wine's Tahoma, which newer releases of Debian's fonts-wine link into fontconfig, draws its
    // bold letters with the regular outlines: titles in it would look regular. A bold face's
    // stems are about half as wide again; a system without one gives the regular face here.
    return stemWidth(QFont::Bold) >= 1.25 * stemWidth(QFont::Normal);
}

#ifdef Q_OS_WIN
bool windowsHasTahoma() {
    // The fonts installed for the machine and for the user; Qt's FreeType engine on Windows finds
    // the system's fonts only here. Wine serves its own Tahoma without listing it.
    for (const char* fonts :
         {"HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts",
          "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts"})
        if (QSettings(QString::fromLatin1(fonts), QSettings::NativeFormat)
                .contains(QStringLiteral("Tahoma (TrueType)")))
            return true;
    return false;
}
#endif

bool addBundledTahoma() {
    bool added = true;
    for (const char* face : kBundledTahoma)
        added &= QFontDatabase::addApplicationFontFromData(
                     QResource(QString::fromLatin1(face)).uncompressedData()) >= 0;
    return added;
}

void applyPixelSize(QWidget* widget) {
    const QVariant pixelSize = widget->property("fontPixelSize");
    if (!pixelSize.isValid())
        return;
    QFont font = widget->font();
    font.setPixelSize(pixelSize.toInt());
    // Tahoma asks for no smoothing up to 16 pixels; Qt's Windows font engine then draws those
    // sizes with strokes missing under Wine. Smoothed, every size draws whole.
    font.setStyleStrategy(QFont::PreferAntialias);
    // Laid out by the typeface's own widths, as the desktop's slight hinting does: hinted in full,
    // Wine's Tahoma is wide enough at 16 pixels to break the 100-pixel participle note in three.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    widget->setFont(font);
}

} // namespace

void chooseFontEngine() {
#ifdef Q_OS_WIN
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && !windowsHasTahoma())
        qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
#endif
}

void provideTahoma() {
    // Once per run: a static's initializer runs only the first time. Beside a system Tahoma whose
    // bold is not, the faces carried take the place of its faces: they are the same foundry's
    // (Wine's), and a face registered later replaces one of the same foundry and style.
    [[maybe_unused]] static const bool provided = systemHasBoldTahoma() || addBundledTahoma();
}

void applyFormFonts(QWidget* form) {
    applyPixelSize(form);
    for (QWidget* widget : form->findChildren<QWidget*>())
        applyPixelSize(widget);
}

} // namespace tavolen
