// SPDX-License-Identifier: MIT
// The window tests run inside the program's own application object, on the
// offscreen platform, so no display is needed.
#include "window/application.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    nash2x2::Application application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
