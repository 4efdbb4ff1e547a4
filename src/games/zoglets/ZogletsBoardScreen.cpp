/*
 * Shared base of the game and replay screens. It builds the board, score, read-out and box for the
 * screen's level, and grows the backdrop when the window gets bigger than it.
 */
#include "games/zoglets/ZogletsBoardScreen.h"

#include <algorithm>

namespace quorvane {

ZogletsBoardScreen::ZogletsBoardScreen(GameLevel level, bool twin, bool largeFonts, QWidget* parent)
    : GameBoardScreen(twin, largeFonts, parent), level_(level) {}

ZogletsBoardScreen::~ZogletsBoardScreen() = default;

int ZogletsBoardScreen::buildParts(Clipboard& clipboard, bool displayOnlyBox) {
    buildBoard(clipboard, level_ == GameLevel::Expert ? ScreenKind::ZogletsExpert : ScreenKind::ZogletsNovice,
               equationBoxLength(level_));
    buildScoreAndReadout("Score", 176);
    return setUpBox(displayOnlyBox);
}

std::string ZogletsBoardScreen::messageText() const {
    return parts_->messageLabel().text().toStdString();
}

void ZogletsBoardScreen::resizeEvent(QResizeEvent* event) {
    // The backdrop only grows. A backdrop of 800×600 and a window of 1000×500 give 1000×600, and
    // the labels are drawn again on it.
    if (hasBackdrop() && (width() > backdrop().width() || height() > backdrop().height())) {
        makeBackdrop(QSize(std::max(width(), backdrop().width()), std::max(height(), backdrop().height())));
        drawAxisLabels();
    }
    QWidget::resizeEvent(event);
}

}  // namespace quorvane
