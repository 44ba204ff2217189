// Start-up: the application object with its title and icon, the three windows in order, and the
// message loop until the main window closes.
#include "ui/Application.h"
#include "ui/Startup.h"
#include "ui/main/Unit1.h"

int main(int argc, char** argv) {
    Application app(argc, argv);
    const StartedWindows windows = StartWindows();
    return app.exec();
}
