// SPDX-License-Identifier: MIT
// Starts the program's window and quits right after its first paint.
#include "bench/firstpaint.h"
#include "window/application.h"
#include "window/mainwindow.h"

int main(int argc, char* argv[])
{
    nash2x2::Application application(argc, argv);
    nash2x2::MainWindow window;
    nash2x2::bench::QuitAfterFirstPaint(window);
    window.show();
    return nash2x2::Application::exec();
}
