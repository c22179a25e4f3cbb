// SPDX-License-Identifier: MIT
// Finds and loads the module that writes SVG and prints (files/files.h) the
// first time it is needed. It is looked for beside the program (a build
// folder; Windows) and where the program's installation keeps it.
#pragma once

#include "files/files.h"

#include <QString>

namespace nash2x2 {

// The module's functions; nullptr, with the message to show in *error, when
// it cannot be loaded.
const files::Api* FilesModule(QString* error);

// A folder to look in before the program's own places (tests, which run
// from their own folders of the build).
void SetFilesModuleFolder(const QString& folder);

} // namespace nash2x2
