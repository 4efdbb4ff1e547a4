/*
 * Maps each Program to its title screen's object name, caption, hint line and title art, and
 * builds the PictureScreen from them. Any program other than Practice, Zoglets and Tracker gets
 * the Grapher's name, caption and art. The hint is built from the caption and passed through
 * breakAfterFirstComma before the screen receives it.
 */
#include "shell/TitleScreen.h"

#include "shell/HintText.h"

namespace quorvane {

namespace {

TitleArt artFor(Program program) {
    switch (program) {
        case Program::Practice:
            return TitleArt::Practice;
        case Program::Zoglets:
            return TitleArt::Zoglets;
        case Program::Tracker:
            return TitleArt::Tracker;
        default:
            return TitleArt::Grapher;
    }
}

}  // namespace

QString TitleScreen::screenName(Program program) {
    switch (program) {
        case Program::Practice:
            return QStringLiteral("LQtitle");
        case Program::Zoglets:
            return QStringLiteral("ZOtitle");
        case Program::Tracker:
            return QStringLiteral("TRtitle");
        default:
            return QStringLiteral("EGtitle");
    }
}

QString TitleScreen::caption(Program program) {
    switch (program) {
        case Program::Practice:
            return QStringLiteral("Duvadi & Duvidedev Ivurud");
        case Program::Zoglets:
            return QStringLiteral("Zoglets");
        case Program::Tracker:
            return QStringLiteral("Tracker");
        default:
            return QStringLiteral("Vivadada Derared");
    }
}

QString TitleScreen::hintText(Program program) {
    // The caption fills the menu name, so Tracker gives "To begin, select from the Tracker menu at
    // the top of the screen."
    return QStringLiteral("To begin, select from the %1 menu at the top of the screen.")
        .arg(caption(program));
}

TitleScreen::TitleScreen(Program program, const SessionSettings& settings, QWidget* parent)
    : PictureScreen(settings, caption(program), artFor(program), QStringLiteral("lblChooseMenu"),
                    QString::fromStdString(breakAfterFirstComma(hintText(program).toStdString())), parent),
      program_(program) {
    setObjectName(screenName(program));
    setWindowTitle(caption(program));
}

}  // namespace quorvane
