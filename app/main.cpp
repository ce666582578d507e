// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Application.h"
#include "app/PlatformChoice.h"
#include "app/PlatformStartReport.h"
#include "app/ProgramSetup.h"
#include "study/RandomSource.h"
#include "window/TForm1.h"
#include "window/appearance/FormFonts.h"

int main(int argc, char* argv[]) {
    // Scale by the screen's exact factor (125 %, 150 %), not one rounded to a whole number.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    tavolen::PlatformChoice::apply();        // before the platform starts, which reads it
    tavolen::chooseFontEngine();             // before the platform starts, which reads it
    tavolen::PlatformStartReport::install(); // no display: one line and exit code 1, not an abort
    tavolen::Application application(argc, argv);
    tavolen::setUpProgram();
    tavolen::ClockSeededRandom random; // seeded at the window's first activation
    tavolen::TForm1 Form1(random);     // created hidden, its controls filled
    Form1.show();                      // placed, shown and activated
    return application.exec();
}
