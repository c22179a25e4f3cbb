// SPDX-License-Identifier: MIT
#include "window/filesmodule.h"

#include "window/buildconfig.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QStringList>

namespace nash2x2 {

namespace {

// Finds the nash2x2_files library, loads it and hands out its function table. Folders gives the
// places to try in order, the folder kept here coming first, and FilesModule keeps the first
// library whose table has the expected abi. A folder set after a successful load changes nothing,
// because the loaded table is returned before any search.
QString& ExtraFolder()
{
    static QString folder;
    return folder;
}

QStringList Folders()
{
    const QDir program(QCoreApplication::applicationDirPath());
    QStringList folders;
    if (!ExtraFolder().isEmpty())
        folders << ExtraFolder();
    // Cleaning resolves ".." steps, so two spellings of one folder compare equal and
    // removeDuplicates drops the second.
    folders << program.path() << QDir::cleanPath(program.filePath(QString::fromUtf8(FilesModuleFolder)));
    folders.removeDuplicates();
    return folders;
}

} // namespace

void SetFilesModuleFolder(const QString& folder)
{
    ExtraFolder() = folder;
}

const files::Api* FilesModule(QString* error)
{
    // Only success is remembered; after a failure the next call searches all folders again.
    static const files::Api* loaded = nullptr;
    if (loaded)
        return loaded;
    QStringList reasons;
    for (const QString& folder : Folders()) {
        // QLibrary adds the platform's prefix and suffix (libnash2x2_files.so,
        // nash2x2_files.dll). The module stays loaded until the program ends.
        QLibrary library(QDir(folder).filePath(QStringLiteral("nash2x2_files")));
        if (!library.load()) {
            reasons << library.errorString();
            continue;
        }
        using Entry = const files::Api* (*)();
        const auto entry = reinterpret_cast<Entry>(library.resolve(files::EntryPoint));
        const files::Api* api = entry ? entry() : nullptr;
        // A missing entry point, a null table and a different abi all count as a mismatch, and the
        // search goes on.
        if (api && api->abi == files::Abi) {
            loaded = api;
            return loaded;
        }
        reasons << QCoreApplication::translate("FilesModule", "%1: модуль другой сборки программы")
                       .arg(QDir::toNativeSeparators(library.fileName()));
        // QLibrary's destructor does not unload, so a rejected library has to be released
        // explicitly.
        library.unload();
    }
    if (error)
        *error = QCoreApplication::translate("FilesModule", "Не удалось загрузить модуль записи SVG и печати: %1")
                     .arg(reasons.join(QLatin1Char('\n')));
    return nullptr;
}

} // namespace nash2x2
