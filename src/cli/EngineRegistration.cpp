/*
 * Registers the engine commands with the picture maker that MakeToolPictures returns, which may be
 * null.
 */
#include "cli/EngineCommands.h"
#include "cli/ToolPictures.h"

namespace quorvane {

void AddEngineCommands(CLI::App& app, CommandIo& io) {
    AddEngineCommands(app, io, std::shared_ptr<PictureMaker>(MakeToolPictures()));
}

}  // namespace quorvane
