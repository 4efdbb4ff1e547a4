#pragma once

#include <QString>
#include <QStringList>

#include "shell/StartUpCommand.h"

namespace quorvane {

// The start-up command of this run from the program's arguments (the first being the program itself)
// and its folder. Each argument is one file name exactly as given, so a name with blanks or dots in its
// folders stays whole; names are kept in the file system's own encoding.
StartUpCommand startUpCommandFrom(const QStringList& arguments, const QString& programFolder);

}  // namespace quorvane
