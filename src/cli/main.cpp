#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "cli/EngineCommands.h"
#ifdef QUORVANE_PICTURES
#include <QGuiApplication>

#include "cli/PngPictureMaker.h"
#endif
#ifdef QUORVANE_RECORDS_COMMANDS
#include "records/cli/RecordsCommand.h"
#endif
#ifdef QUORVANE_GRID_COMMANDS
#include "grapher/GridCommands.h"
#endif

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        std::cerr << "usage: quorvane-cli check|graph|compile|grid|records ... (quorvane-cli COMMAND --help "
                     "for more)\n";
        return 2;
    }
    const std::string command = args.front();
    args.erase(args.begin());
    if (command == "check") return quorvane::RunCheckCommand(args, std::cout, std::cerr);
    if (command == "graph") {
#ifdef QUORVANE_PICTURES
        // Pictures need the font machinery of a GUI application, but never a display.
        std::unique_ptr<QGuiApplication> application;
        quorvane::PngPictureMaker pictures;
        bool wantsPicture = false;
        for (const auto& a : args)
            wantsPicture = wantsPicture || a == "--png";
        if (wantsPicture) {
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
            // Qt's remark about a missing runtime folder means nothing to someone making a picture.
            qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
                if (type == QtDebugMsg || type == QtInfoMsg || message.startsWith("QStandardPaths:")) return;
                std::cerr << message.toStdString() << "\n";
            });
            application = std::make_unique<QGuiApplication>(argc, argv);
        }
        return quorvane::RunGraphCommand(args, std::cout, std::cerr, &pictures);
#else
        return quorvane::RunGraphCommand(args, std::cout, std::cerr);
#endif
    }
    if (command == "compile") return quorvane::RunCompileCommand(args, std::cout, std::cerr);
#ifdef QUORVANE_GRID_COMMANDS
    if (command == "grid") return quorvane::runGridCommand(args, std::cout, std::cerr);
#endif
#ifdef QUORVANE_RECORDS_COMMANDS
    if (command == "records") return quorvane::runRecordsCommand(args, std::cout, std::cerr, std::cin);
#endif
    std::cerr << "quorvane-cli: unknown command " << command
              << "\nusage: quorvane-cli check|graph|compile|grid|records ...\n";
    return 2;
}
