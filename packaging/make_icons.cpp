// SPDX-License-Identifier: MIT
// Build step: writes the icon as PNG files at the given sizes into a folder,
// as <folder>/<size>x<size>/apps/<name>.png.
#include "graphs/appicon.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

// Returns 2 for bad usage and 1 at the first size that fails; pictures written before it stay.
int main(int argc, char* argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: make_icons FOLDER NAME SIZE...\n");
        return 2;
    }
    // Must precede the application object, which picks its platform as it is built; no display is
    // then needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString name = QString::fromLocal8Bit(argv[2]);
    for (int i = 3; i < argc; ++i) {
        const int size = QString::fromLatin1(argv[i]).toInt();
        const QString sizeFolder = QStringLiteral("%1/%2x%2/apps").arg(folder).arg(size);
        // toInt gives 0 for text that is no number, so no folder is made for it.
        if (size <= 0 || !QDir().mkpath(sizeFolder)
            || !nash2x2::AppIcon(size).save(QStringLiteral("%1/%2.png").arg(sizeFolder, name))) {
            std::fprintf(stderr, "make_icons: cannot write size %s\n", argv[i]);
            return 1;
        }
    }
    return 0;
}
