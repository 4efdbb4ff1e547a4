/*
 * Builds and places the parts that the Tracker game and replay screens share on top of the common
 * board screen: the "Probe:"/"Tracker:" label, the framed hidden count, the legend picture, the
 * message line and a hidden copy of the board. A subclass calls buildParts once to make them, then
 * placeParts when its layout is known. The message line and board copy are made only in
 * buildParts, so messageText, message and boardCopy need it to have run. GridCopy swaps whole
 * images between the board's surface and its own, and TrackerMessageLine turns carriage returns
 * into line feeds going into the label and back again coming out.
 */
#include "games/tracker/screens/TrackerBoardScreen.h"

#include "games/tracker/TrackerTexts.h"
#include "platform/qt/FontMapping.h"
#include "platform/qt/PlotSurfaceWidget.h"

namespace quorvane {

namespace {

FontSpec Arial(int points, bool bold) {
    return FontSpec{"Arial", points, bold, false};
}

}  // namespace

// ---------------------------------------------------------------- the board's copy

GridCopy::GridCopy(ImagePlotSurface& grid)
    : grid_(grid), copy_(grid.width(), grid.height(), grid.devicePixelRatio()) {
    // The copy has the board's size and pixel ratio, so whole images can pass between them in
    // either direction; it starts cleared on white.
    copy_.setBackColour(colours::White);
    copy_.clear();
}

void GridCopy::takeFromBoard() {
    // Overwrites the copy with the board's current image, which drops whatever was drawn on the
    // copy before.
    copy_.restoreImage(grid_.image());
}

void GridCopy::putBackOnBoard() {
    // The reverse direction: the board takes the copy's picture, so anything drawn on the board
    // since takeFromBoard, and not also on the copy, is wiped.
    grid_.restoreImage(copy_.image());
}

// ---------------------------------------------------------------- the message line

TrackerMessageLine::TrackerMessageLine(QLabel& label) : label_(label) {
    // Plain text, so a message is never read as rich-text markup.
    label_.setTextFormat(Qt::PlainText);
}

std::string TrackerMessageLine::text() const {
    QString shown = label_.text();
    // Line feeds go back to carriage returns, so a message set as "A\rB" reads back as "A\rB", as
    // the game wrote it.
    shown.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    return shown.toStdString();
}

void TrackerMessageLine::setText(const std::string& text) {
    QString shown = QString::fromStdString(text);
    // The label breaks lines only on line feeds, so the small-display messages' carriage returns
    // become line feeds here.
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    label_.setText(shown);
}

void TrackerMessageLine::repaint() {
    label_.repaint();
}

// ---------------------------------------------------------------- the screen

TrackerBoardScreen::TrackerBoardScreen(bool twin, bool largeFonts, QWidget* parent)
    : GameBoardScreen(twin, largeFonts, parent) {}

TrackerBoardScreen::~TrackerBoardScreen() = default;

int TrackerBoardScreen::buildParts(Clipboard& clipboard, bool displayOnlyBox) {
    // This must come first, because the next two lines take the message label and the grid surface
    // from parts_.
    buildBoard(clipboard, ScreenKind::Tracker, kBoxCells);
    messageLine_ = std::make_unique<TrackerMessageLine>(parts_->messageLabel());
    gridCopy_ = std::make_unique<GridCopy>(parts_->grid().surface());

    lblProbeOrTracker_ = new QLabel(QString::fromLatin1(tracker_text::ProbeLabel), this);
    lblProbeOrTracker_->setObjectName(QStringLiteral("lblProbeOrTracker"));
    lblProbeOrTracker_->setFont(toQFont(Arial(12, true)));
    lblProbeOrTracker_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    shpFrameSayHidden_ = RoundFrame("shpFrameSayHidden", this);
    lblSayHidden_ = new QLabel(shpFrameSayHidden_);
    lblSayHidden_->setObjectName(QStringLiteral("lblSayHidden"));
    lblSayHidden_->setFont(toQFont(Arial(12, true)));
    lblSayHidden_->setAlignment(Qt::AlignCenter);
    lblSayHidden_->setTextFormat(Qt::PlainText);

    // The legend is 168 pixels wide in the twin layout, the width of the column there, and 250
    // otherwise; it is 50 high, as both layouts reserve.
    picLegend_ = new PlotSurfaceWidget(twin_ ? 168 : 250, 50, this);
    picLegend_->setObjectName(QStringLiteral("picLegend"));
    picLegend_->setFocusPolicy(Qt::NoFocus);
    picLegend_->surface().setFont(Arial(12, false));
    picLegend_->surface().setPenColour(colours::Black);
    picLegend_->surface().clear();

    buildScoreAndReadout(tracker_text::ScoreTitle, 168);
    // The box's width is returned so the caller can choose a layout with it.
    return setUpBox(displayOnlyBox);
}

void TrackerBoardScreen::placeParts(const Places& places) {
    placeBoard(places.form, places.parts, places.scoreFrame, places.mouse);
    lblProbeOrTracker_->setGeometry(places.probeOrTracker);
    shpFrameSayHidden_->setGeometry(places.hiddenCount);
    // The caption label sits inside the frame with a 4-pixel margin on every side: a 250 x 76
    // frame gives a 242 x 68 label.
    lblSayHidden_->setGeometry(4, 4, places.hiddenCount.width() - 8, places.hiddenCount.height() - 8);
    // The legend is only moved; it keeps the size it was given in buildParts.
    picLegend_->move(places.legend.topLeft());
}

void TrackerBoardScreen::showHiddenCount(const std::string& caption) {
    QString shown = QString::fromStdString(caption);
    // Carriage-return and line-feed pairs become single line feeds; a lone carriage return is left
    // as it is.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lblSayHidden_->setText(shown);
    // Visibility follows the caption passed in, so an empty caption hides the frame together with
    // its label.
    shpFrameSayHidden_->setVisible(!caption.empty());
}

void TrackerBoardScreen::drawLegend(const Legend& legend) {
    ImagePlotSurface& s = picLegend_->surface();
    // The surface is cleared first, so the old legend leaves nothing behind.
    s.clear();
    DrawLegend(s, legend);
}

}  // namespace quorvane
