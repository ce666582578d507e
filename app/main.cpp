#include "Application.h"
#include "FormFonts.h"
#include "PlatformStartReport.h"
#include "RandomSource.h"
#include "Unit1.h"

int main(int argc, char* argv[]) {
    // Scale by the screen's exact factor (125 %, 150 %), not one rounded to a whole number.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    PlatformStartReport::install(); // no display: one line and exit code 1, not an abort
    chooseFontEngine();             // before the platform starts, which reads it
    Application application(argc, argv);
    tavolen::ClockSeededRandom random; // seeded at the window's first activation
    TForm1 Form1(random);              // created hidden, its controls filled
    Form1.show();                      // placed, shown and activated
    return application.exec();
}
