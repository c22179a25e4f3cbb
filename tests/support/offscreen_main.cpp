// SPDX-License-Identifier: MIT
// The GUI tests run inside the program's own application object, on the
// offscreen platform, so no display is needed. CTest runs some of them again
// with "--set-env=NAME=VALUE" arguments (a locale, a scale factor), which
// take effect before the application reads its environment.
#include "window/application.h"

#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const char* const setEnv = "--set-env=";
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], setEnv, std::strlen(setEnv)) == 0) {
            const QByteArray assignment(argv[i] + std::strlen(setEnv));
            const qsizetype equals = assignment.indexOf('=');
            if (equals > 0)
                qputenv(assignment.left(equals).constData(), assignment.mid(equals + 1));
            continue;
        }
        argv[kept++] = argv[i];
    }
    argc = kept;
    argv[argc] = nullptr;
    // Remembered settings (the explorer's place) go to a folder of this
    // process's own: never the user's, and never shared with a test program
    // that CTest runs at the same time.
    QStandardPaths::setTestModeEnabled(true);
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    nash2x2::Application application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
