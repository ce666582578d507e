#include "Unit1.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // Scale by the screen's exact factor (125 %, 150 %), not one rounded to a whole number.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication application(argc, argv);
    TForm1 Form1;
    Form1.show();
    return application.exec();
}
