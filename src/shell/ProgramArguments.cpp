/*
 * Turns the program's arguments, skipping the first, and its folder into a start-up command, with
 * each name encoded for the file system.
 */
#include "shell/ProgramArguments.h"

#include <QFile>

namespace quorvane {

StartUpCommand startUpCommandFrom(const QStringList& arguments, const QString& programFolder) {
    StartUpCommand command;
    command.programFolder = QFile::encodeName(programFolder).toStdString();
    for (qsizetype i = 1; i < arguments.size(); ++i)
        command.names.push_back(QFile::encodeName(arguments[i]).toStdString());
    return command;
}

}  // namespace quorvane
