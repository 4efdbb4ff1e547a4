#include "games/tracker/screens/TrackerBoardScreen.h"

#include <QMouseEvent>
#include <QPainter>

#include "engine/figures/GameFigures.h"
#include "entry/EquationBoxWidget.h"
#include "games/common/MouseReadout.h"
#include "games/tracker/TrackerTexts.h"
#include "games/tracker/screens/TrackerLayouts.h"
#include "platform/qt/FontMapping.h"
#include "platform/qt/PlotSurfaceWidget.h"

namespace quorvane {

namespace {

FontSpec Arial(int points, bool bold) {
    return FontSpec{"Arial", points, bold, false};
}

// The axis labels' font, on the board and behind it.
FontSpec LabelFont() {
    return Arial(10, false);
}

QFrame* RoundFrame(const char* name, QWidget* parent) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setStyleSheet(
        QStringLiteral("QFrame#%1 { border: 2px solid black; border-radius: 10px; background: white; }")
            .arg(QString::fromLatin1(name)));
    return frame;
}

}  // namespace

void PaintTrackerButton(QPushButton& button, const char* colour) {
    button.setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 1px solid #404040; "
                                        "border-radius: 3px; padding: 2px; }"
                                        "QPushButton:pressed { border: 2px solid #202020; }"
                                        "QPushButton:disabled { color: #707070; }")
                             .arg(QString::fromLatin1(colour)));
}

// ---------------------------------------------------------------- the board's copy

GridCopy::GridCopy(ImagePlotSurface& grid)
    : grid_(grid), copy_(grid.width(), grid.height(), grid.devicePixelRatio()) {
    copy_.setBackColour(colours::White);
    copy_.clear();
}

void GridCopy::takeFromBoard() {
    copy_.restoreImage(grid_.image());
}

void GridCopy::putBackOnBoard() {
    grid_.restoreImage(copy_.image());
}

// ---------------------------------------------------------------- the message line

TrackerMessageLine::TrackerMessageLine(QLabel& label) : label_(label) {
    label_.setTextFormat(Qt::PlainText);
}

std::string TrackerMessageLine::text() const {
    QString shown = label_.text();
    shown.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    return shown.toStdString();
}

void TrackerMessageLine::setText(const std::string& text) {
    QString shown = QString::fromStdString(text);
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    label_.setText(shown);
}

void TrackerMessageLine::repaint() {
    label_.repaint();
}

// ---------------------------------------------------------------- the screen

TrackerBoardScreen::TrackerBoardScreen(bool twin, bool largeFonts, QWidget* parent)
    : QWidget(parent), twin_(twin), largeFonts_(largeFonts) {
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    // Moving from the board onto the screen itself clears the mouse read-out.
    setMouseTracking(true);
}

TrackerBoardScreen::~TrackerBoardScreen() = default;

int TrackerBoardScreen::buildParts(Clipboard& clipboard, bool displayOnlyBox) {
    GraphingScreenParts::Options options;
    options.kind = ScreenKind::Tracker;
    options.maxCells = kBoxCells;
    options.gridWidth = 601;
    options.gridHeight = 481;
    options.messagePoints = 12;
    options.messageWraps = twin_;
    options.gridName = "picGrid";
    parts_ = std::make_unique<GraphingScreenParts>(*this, clipboard, options);
    parts_->equationCaption().hide();
    parts_->box().setLargeFonts(largeFonts_);
    messageLine_ = std::make_unique<TrackerMessageLine>(parts_->messageLabel());
    ImagePlotSurface& grid = parts_->grid().surface();
    grid.setFont(LabelFont());
    grid.setPenColour(colours::Black);
    gridCopy_ = std::make_unique<GridCopy>(grid);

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

    picLegend_ = new PlotSurfaceWidget(twin_ ? 168 : 250, 50, this);
    picLegend_->setObjectName(QStringLiteral("picLegend"));
    picLegend_->setFocusPolicy(Qt::NoFocus);
    picLegend_->surface().setFont(Arial(12, false));
    picLegend_->surface().setPenColour(colours::Black);
    picLegend_->surface().clear();

    shpScoreFrame_ = RoundFrame("shpScoreFrame", this);
    lblScoreTitle_ = new QLabel(QString::fromLatin1(tracker_text::ScoreTitle), shpScoreFrame_);
    lblScoreTitle_->setObjectName(QStringLiteral("lblScoreTitle"));
    lblScoreTitle_->setFont(toQFont(Arial(12, true)));
    lblScoreTitle_->setAlignment(Qt::AlignCenter);
    lblShowScore_ = new QLabel(QStringLiteral("0"), shpScoreFrame_);
    lblShowScore_->setObjectName(QStringLiteral("lblShowScore"));
    lblShowScore_->setFont(toQFont(Arial(18, true)));
    lblShowScore_->setAlignment(Qt::AlignCenter);
    scoreLine_ = std::make_unique<LabelMessageLine>(*lblShowScore_);

    picMouseLoc_ = new PlotSurfaceWidget(twin_ ? 168 : 601, twin_ ? 44 : 24, this);
    picMouseLoc_->setObjectName(QStringLiteral("picMouseLoc"));
    picMouseLoc_->setFocusPolicy(Qt::NoFocus);
    picMouseLoc_->surface().setFont(Arial(12, false));
    picMouseLoc_->surface().setPenColour(colours::Black);
    picMouseLoc_->surface().clear();

    if (displayOnlyBox) {
        parts_->box().SetUpEntryDisplay(kBoxCells);
        return parts_->box().width();
    }
    return parts_->setUpBox();
}

void TrackerBoardScreen::placeParts(const Places& places) {
    form_ = places.form;
    resize(form_);
    // The small-display layouts fill the main window whatever its size.
    if (!twin_) setMinimumSize(form_);
    parts_->place(places.parts);
    lblProbeOrTracker_->setGeometry(places.probeOrTracker);
    shpFrameSayHidden_->setGeometry(places.hiddenCount);
    lblSayHidden_->setGeometry(4, 4, places.hiddenCount.width() - 8, places.hiddenCount.height() - 8);
    picLegend_->move(places.legend.topLeft());
    shpScoreFrame_->setGeometry(places.scoreFrame);
    lblScoreTitle_->setGeometry(TrackerScoreTitleIn(places.scoreFrame));
    lblShowScore_->setGeometry(TrackerScoreDigitsIn(places.scoreFrame));
    picMouseLoc_->move(places.mouse.topLeft());

    backdrop_ = std::make_unique<ImagePlotSurface>(form_.width(), form_.height());
    backdrop_->setBackColour(colours::White);
    backdrop_->clear();
    backdrop_->setFont(LabelFont());
    backdrop_->setPenColour(colours::Black);
    backdrop_->setChangeHandler([this] { update(); });
    backdrop_->setRepaintHandler([this] { repaint(); });
}

QPushButton* TrackerBoardScreen::addButton(const char* name, const char* caption, const QRect& place) {
    auto* b = new QPushButton(QString::fromLatin1(caption), this);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(place);
    // The keyboard stays with the box (or the board once the game is over); Enter presses the
    // default button through the screen.
    b->setFocusPolicy(Qt::NoFocus);
    b->setFont(toQFont(Arial(10, true)));
    return b;
}

QPushButton* TrackerBoardScreen::button(const QString& name) const {
    return findChild<QPushButton*>(name, Qt::FindDirectChildrenOnly);
}

std::string TrackerBoardScreen::scoreText() const {
    return lblShowScore_->text().toStdString();
}

void TrackerBoardScreen::showHiddenCount(const std::string& caption) {
    QString shown = QString::fromStdString(caption);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lblSayHidden_->setText(shown);
    shpFrameSayHidden_->setVisible(!caption.empty());
}

void TrackerBoardScreen::drawLegend(const Legend& legend) {
    ImagePlotSurface& s = picLegend_->surface();
    s.clear();
    DrawLegend(s, legend);
}

void TrackerBoardScreen::showMouseLocation(QPoint p) {
    if (p.x() < 0 || p.y() < 0 || p.x() >= 601 || p.y() >= 481) {
        clearMouseLocation();
        return;
    }
    const MouseReadout readout = MouseReadoutAt(p.x(), p.y(), twin_);
    const std::string shown = twin_ ? readout.firstLine + " " + readout.secondLine : readout.firstLine;
    if (shown == mouseText_) return;
    ImagePlotSurface& s = picMouseLoc_->surface();
    s.clear();
    if (!twin_) {
        s.moveTo(2, (s.height() - s.textHeight(readout.firstLine)) / 2);
        s.text(readout.firstLine);
    } else {
        s.moveTo(2, 1);
        s.text(readout.firstLine);
        s.moveTo(2, 21);
        s.text(readout.secondLine);
    }
    mouseText_ = shown;
}

void TrackerBoardScreen::clearMouseLocation() {
    if (mouseText_.empty()) return;
    picMouseLoc_->surface().clear();
    mouseText_.clear();
}

void TrackerBoardScreen::drawAxisLabels() {
    if (!backdrop_) return;
    const QPoint grid = parts_->grid().pos();
    // In black, whatever colour the last shot left the board's pen in.
    ImagePlotSurface& board = parts_->grid().surface();
    const Colour pen = board.penColour();
    board.setPenColour(colours::Black);
    DrawAxisLabels(*backdrop_, board, grid.x(), grid.y(), largeFonts_);
    board.setPenColour(pen);
}

bool TrackerBoardScreen::isOnScreen(QObject* watched) const {
    if (!watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    return widget == this || isAncestorOf(widget);
}

void TrackerBoardScreen::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    QPainter painter(this);
    if (backdrop_) painter.drawImage(QPoint(0, 0), backdrop_->image());
    // The board's edge.
    painter.setPen(QColor(0xA0, 0xA0, 0xA0));
    painter.drawRect(parts_->grid().geometry().adjusted(-1, -1, 0, 0));
    // The white box on the white screen needs an edge to be seen.
    if (parts_->box().isVisible()) {
        painter.setPen(QColor(0x80, 0x80, 0x80));
        painter.drawRect(parts_->box().geometry().adjusted(-1, -1, 0, 0));
    }
}

void TrackerBoardScreen::mouseMoveEvent(QMouseEvent* event) {
    clearMouseLocation();
    QWidget::mouseMoveEvent(event);
}

}  // namespace quorvane
