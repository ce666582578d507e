#include "FormFonts.h"

#include <QFontDatabase>
#include <QResource>
#include <QWidget>

namespace {

// Wine's free Tahoma, regular and bold (LGPL; resources/fonts/COPYING). They are stored in the
// program uncompressed, so that Qt reads them where they lie instead of from a copy.
constexpr const char* kBundledTahoma[] = {":/tavolen/fonts/tahoma.ttf",
                                          ":/tavolen/fonts/tahomabd.ttf"};

bool systemHasTahoma() {
    // The installed families only: fontconfig may answer a request for Tahoma with another
    // family, which QFontDatabase::hasFamily would take for Tahoma.
    return QFontDatabase::families().contains(QStringLiteral("Tahoma"));
}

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
    widget->setFont(font);
}

} // namespace

void provideTahoma() {
    // Once per run: a static's initializer runs only the first time.
    [[maybe_unused]] static const bool provided = systemHasTahoma() || addBundledTahoma();
}

void applyFormFonts(QWidget* form) {
    applyPixelSize(form);
    for (QWidget* widget : form->findChildren<QWidget*>())
        applyPixelSize(widget);
}
