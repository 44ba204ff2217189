// Start-up: the application object, the three windows in order, and the message loop.
#include <QApplication>

#include "ui/Unit1.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    TForm1 form;
    form.show();
    return app.exec();
}
