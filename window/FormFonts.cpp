#include "FormFonts.h"

#include <QFontDatabase>
#include <QWidget>

namespace {

// Where Debian's fonts-wine keeps its Tahoma, a free font of Tahoma's metrics. It lies outside
// fontconfig's folders, so the program registers it itself when no Tahoma is installed. Only the
// regular face: the bold one draws hairline strokes under FreeType, and Qt emboldens the regular
// face well.
constexpr auto kTahomaFile = "/usr/share/wine/fonts/tahoma.ttf";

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
    [[maybe_unused]] static const bool provided =
        QFontDatabase::hasFamily(QStringLiteral("Tahoma")) ||
        QFontDatabase::addApplicationFont(QString::fromLatin1(kTahomaFile)) >= 0;
}

void applyFormFonts(QWidget* form) {
    applyPixelSize(form);
    for (QWidget* widget : form->findChildren<QWidget*>())
        applyPixelSize(widget);
}
