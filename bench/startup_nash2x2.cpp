// SPDX-License-Identifier: MIT
// Starts the program's window and quits right after its first paint.
#include "bench/firstpaint.h"
#include "window/application.h"
#include "window/tform1.h"

int main(int argc, char* argv[])
{
    nash2x2::Application application(argc, argv);
    nash2x2::TForm1 form1;
    nash2x2::bench::QuitAfterFirstPaint(form1);
    form1.show();
    return nash2x2::Application::exec();
}
