// SPDX-License-Identifier: MIT
#include "window/application.h"
#include "window/mainwindow.h"

int main(int argc, char* argv[])
{
    // The application object comes first, since Qt needs it before any widget.
    nash2x2::Application application(argc, argv);
    nash2x2::MainWindow window;
    window.show();
    return nash2x2::Application::exec();
}
