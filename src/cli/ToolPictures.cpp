#include "cli/ToolPictures.h"

#include <QGuiApplication>
#include <cstdlib>
#include <iostream>

#include "cli/PngPictureMaker.h"

namespace quorvane {

namespace {

// Pictures need the font machinery of a GUI application, but never a display: the application starts
// on the offscreen platform when the first picture is made, and lives as long as the maker.
class ToolPictures : public PictureMaker {
public:
    std::unique_ptr<Picture> make(int width, int height) override {
        if (!application_) {
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
            // Qt's remark about a missing runtime folder means nothing to someone making a picture.
            qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
                if (type == QtDebugMsg || type == QtInfoMsg || message.startsWith("QStandardPaths:")) return;
                std::cerr << message.toStdString() << "\n";
            });
            application_ = std::make_unique<QGuiApplication>(argc_, argv_);
        }
        return pictures_.make(width, height);
    }

private:
    char name_[13] = "quorvane-cli";
    char* argv_[2] = {name_, nullptr};
    int argc_ = 1;
    std::unique_ptr<QGuiApplication> application_;
    PngPictureMaker pictures_;
};

}  // namespace

std::unique_ptr<PictureMaker> MakeToolPictures() {
    return std::make_unique<ToolPictures>();
}

}  // namespace quorvane
