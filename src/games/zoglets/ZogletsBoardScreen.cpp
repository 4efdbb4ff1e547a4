#include "games/zoglets/ZogletsBoardScreen.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "engine/figures/GameFigures.h"
#include "entry/EquationBoxWidget.h"
#include "games/common/MouseReadout.h"
#include "games/zoglets/ZogletsLayouts.h"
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

}  // namespace

void PaintButton(QPushButton& button, const char* colour) {
    button.setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 1px solid #404040; "
                                        "border-radius: 3px; padding: 2px; }"
                                        "QPushButton:pressed { border: 2px solid #202020; }"
                                        "QPushButton:disabled { color: #707070; }")
                             .arg(QString::fromLatin1(colour)));
}

ZogletsBoardScreen::ZogletsBoardScreen(GameLevel level, bool twin, bool largeFonts, QWidget* parent)
    : QWidget(parent), level_(level), twin_(twin), largeFonts_(largeFonts) {
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    // Moving from the board onto the screen itself clears the mouse read-out.
    setMouseTracking(true);
}

ZogletsBoardScreen::~ZogletsBoardScreen() = default;

int ZogletsBoardScreen::buildParts(Clipboard& clipboard, bool displayOnlyBox) {
    GraphingScreenParts::Options options;
    options.kind = level_ == GameLevel::Expert ? ScreenKind::ZogletsExpert : ScreenKind::ZogletsNovice;
    options.maxCells = equationBoxLength(level_);
    options.gridWidth = 601;
    options.gridHeight = 481;
    options.messagePoints = 12;
    options.messageWraps = twin_;
    options.gridName = "picGrid";
    parts_ = std::make_unique<GraphingScreenParts>(*this, clipboard, options);
    parts_->equationCaption().hide();
    parts_->box().setLargeFonts(largeFonts_);
    ImagePlotSurface& grid = parts_->grid().surface();
    grid.setFont(LabelFont());
    grid.setPenColour(colours::Black);

    shpScoreFrame_ = new QFrame(this);
    shpScoreFrame_->setObjectName(QStringLiteral("shpScoreFrame"));
    shpScoreFrame_->setStyleSheet(QStringLiteral(
        "QFrame#shpScoreFrame { border: 2px solid black; border-radius: 10px; background: white; }"));
    lblScoreTitle_ = new QLabel(QStringLiteral("Score"), shpScoreFrame_);
    lblScoreTitle_->setObjectName(QStringLiteral("lblScoreTitle"));
    lblScoreTitle_->setFont(toQFont(Arial(12, true)));
    lblScoreTitle_->setAlignment(Qt::AlignCenter);
    lblShowScore_ = new QLabel(QStringLiteral("0"), shpScoreFrame_);
    lblShowScore_->setObjectName(QStringLiteral("lblShowScore"));
    lblShowScore_->setFont(toQFont(Arial(18, true)));
    lblShowScore_->setAlignment(Qt::AlignCenter);
    scoreLine_ = std::make_unique<LabelMessageLine>(*lblShowScore_);

    picMouseLoc_ = new PlotSurfaceWidget(twin_ ? 176 : 601, twin_ ? 44 : 24, this);
    picMouseLoc_->setObjectName(QStringLiteral("picMouseLoc"));
    picMouseLoc_->setFocusPolicy(Qt::NoFocus);
    picMouseLoc_->surface().setFont(Arial(12, false));
    picMouseLoc_->surface().setPenColour(colours::Black);
    picMouseLoc_->surface().clear();

    if (displayOnlyBox) {
        parts_->box().SetUpEntryDisplay(equationBoxLength(level_));
        return parts_->box().width();
    }
    return parts_->setUpBox();
}

void ZogletsBoardScreen::placeParts(const QSize& form, const GraphingScreenLayout& parts,
                                    const QRect& scoreFrame, const QRect& mouse) {
    form_ = form;
    resize(form);
    // The small-display layouts fill the main window whatever its size.
    if (!twin_) setMinimumSize(form);
    parts_->place(parts);
    shpScoreFrame_->setGeometry(scoreFrame);
    lblScoreTitle_->setGeometry(ScoreTitleIn(scoreFrame));
    lblShowScore_->setGeometry(ScoreDigitsIn(scoreFrame));
    picMouseLoc_->move(mouse.topLeft());

    makeBackdrop(form);
}

void ZogletsBoardScreen::makeBackdrop(const QSize& size) {
    backdrop_ = std::make_unique<ImagePlotSurface>(size.width(), size.height());
    backdrop_->setBackColour(colours::White);
    backdrop_->clear();
    backdrop_->setFont(LabelFont());
    backdrop_->setPenColour(colours::Black);
    backdrop_->setChangeHandler([this] { update(); });
    backdrop_->setRepaintHandler([this] { repaint(); });
}

void ZogletsBoardScreen::resizeEvent(QResizeEvent* event) {
    // A maximised twin is wider than its form: the labels behind the board's right edge need room.
    if (backdrop_ && (width() > backdrop_->width() || height() > backdrop_->height())) {
        makeBackdrop(QSize(std::max(width(), backdrop_->width()), std::max(height(), backdrop_->height())));
        drawAxisLabels();
    }
    QWidget::resizeEvent(event);
}

QPushButton* ZogletsBoardScreen::addButton(const char* name, const char* caption, const QRect& place) {
    auto* b = new QPushButton(QString::fromLatin1(caption), this);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(place);
    // The keyboard stays with the box (or the board once the game is over); Enter and Esc press the
    // default and cancel buttons through the screen.
    b->setFocusPolicy(Qt::NoFocus);
    b->setFont(toQFont(Arial(10, true)));
    return b;
}

std::string ZogletsBoardScreen::messageText() const {
    return parts_->messageLabel().text().toStdString();
}

std::string ZogletsBoardScreen::scoreText() const {
    return lblShowScore_->text().toStdString();
}

void ZogletsBoardScreen::showMouseLocation(QPoint p) {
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

void ZogletsBoardScreen::clearMouseLocation() {
    if (mouseText_.empty()) return;
    picMouseLoc_->surface().clear();
    mouseText_.clear();
}

void ZogletsBoardScreen::drawAxisLabels() {
    if (!backdrop_) return;
    // In black, whatever colour the last shot left the board's pen in.
    ImagePlotSurface& board = parts_->grid().surface();
    const Colour pen = board.penColour();
    board.setPenColour(colours::Black);
    const QPoint grid = parts_->grid().pos();
    DrawAxisLabels(*backdrop_, board, grid.x(), grid.y(), largeFonts_);
    board.setPenColour(pen);
}

bool ZogletsBoardScreen::isOnScreen(QObject* watched) const {
    if (!watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    return widget == this || isAncestorOf(widget);
}

void ZogletsBoardScreen::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    QPainter painter(this);
    if (backdrop_) painter.drawImage(QPoint(0, 0), backdrop_->image());
    // The board's edge.
    painter.setPen(QColor(0xA0, 0xA0, 0xA0));
    painter.drawRect(parts_->grid().geometry().adjusted(-1, -1, 0, 0));
    // The white box on the white screen needs an edge to be seen.
    if (parts_ && parts_->box().isVisible()) {
        painter.setPen(QColor(0x80, 0x80, 0x80));
        painter.drawRect(parts_->box().geometry().adjusted(-1, -1, 0, 0));
    }
}

void ZogletsBoardScreen::mouseMoveEvent(QMouseEvent* event) {
    clearMouseLocation();
    QWidget::mouseMoveEvent(event);
}

}  // namespace quorvane
