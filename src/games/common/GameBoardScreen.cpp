/*
 * Base of the game and replay screens: derived screens build it with buildBoard and
 * buildScoreAndReadout, measure the box with setUpBox, then call placeBoard. placeBoard positions
 * widgets the two build calls create, so it must come after them. parts_ owns the message line,
 * equation box and board grid. The backdrop is an image of the whole form, painted beneath the
 * children, and drawAxisLabels does nothing until placeBoard has made it. Keys reach the box
 * through giveKeyToBox; mouse moves off the board clear the read-out through followMouseOffBoard
 * and mouseMoveEvent.
 */
#include "games/common/GameBoardScreen.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "engine/figures/GameFigures.h"
#include "entry/EquationBoxWidget.h"
#include "entry/QtEntryKeys.h"
#include "games/common/MouseReadout.h"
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

ScreenKey ScreenKeyOf(const QKeyEvent& key) {
    const Qt::KeyboardModifiers mods = key.modifiers();
    // Any Ctrl or Alt combination counts as Other, so Ctrl+Enter never acts as the screen's Enter.
    if (mods.testFlag(Qt::ControlModifier) || mods.testFlag(Qt::AltModifier)) return ScreenKey::Other;
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) return ScreenKey::Enter;
    if (key.key() == Qt::Key_Escape) return ScreenKey::Escape;
    return ScreenKey::Other;
}

QFrame* RoundFrame(const char* name, QWidget* parent) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(name));
    // The selector names this frame by its object name, so the border and radius are not passed
    // down to the labels placed inside it.
    frame->setStyleSheet(
        QStringLiteral("QFrame#%1 { border: 2px solid black; border-radius: 10px; background: white; }")
            .arg(QString::fromLatin1(name)));
    return frame;
}

void PaintButton(QPushButton& button, const char* colour) {
    // The colour is put into the sheet as given, so any Qt style-sheet colour name or #rrggbb
    // value works.
    button.setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 1px solid #404040; "
                                        "border-radius: 3px; padding: 2px; }"
                                        "QPushButton:pressed { border: 2px solid #202020; }"
                                        "QPushButton:disabled { color: #707070; }")
                             .arg(QString::fromLatin1(colour)));
}

QRect ScoreTitleIn(const QRect& frame) {
    // The title band sits 2 pixels in from each side, 3 down, 22 tall.
    return QRect(2, 3, frame.width() - 4, 22);
}

QRect ScoreDigitsIn(const QRect& frame) {
    // The digits fill the rest down to 3 pixels above the bottom: a 120 x 70 frame gives (2, 25,
    // 116, 42).
    return QRect(2, 25, frame.width() - 4, frame.height() - 28);
}

GameBoardScreen::GameBoardScreen(bool twin, bool largeFonts, QWidget* parent)
    : QWidget(parent), twin_(twin), largeFonts_(largeFonts) {
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    // Moving from the board onto the screen itself clears the mouse read-out.
    setMouseTracking(true);
}

GameBoardScreen::~GameBoardScreen() = default;

void GameBoardScreen::buildBoard(Clipboard& clipboard, ScreenKind kind, int boxCells) {
    boxCells_ = boxCells;
    GraphingScreenParts::Options options;
    options.kind = kind;
    // The box's length limit is boxCells; in the twin layout the message line wraps.
    options.maxCells = boxCells;
    options.gridWidth = kBoardWidth;
    options.gridHeight = kBoardHeight;
    options.messagePoints = 12;
    options.messageWraps = twin_;
    options.gridName = "picGrid";
    parts_ = std::make_unique<GraphingScreenParts>(*this, clipboard, options);
    // These screens hide the equation caption that GraphingScreenParts makes.
    parts_->equationCaption().hide();
    parts_->box().setLargeFonts(largeFonts_);
    ImagePlotSurface& grid = parts_->grid().surface();
    grid.setFont(LabelFont());
    grid.setPenColour(colours::Black);
}

void GameBoardScreen::buildScoreAndReadout(const char* scoreTitle, int twinReadoutWidth) {
    shpScoreFrame_ = RoundFrame("shpScoreFrame", this);
    lblScoreTitle_ = new QLabel(QString::fromLatin1(scoreTitle), shpScoreFrame_);
    lblScoreTitle_->setObjectName(QStringLiteral("lblScoreTitle"));
    lblScoreTitle_->setFont(toQFont(Arial(12, true)));
    lblScoreTitle_->setAlignment(Qt::AlignCenter);
    lblShowScore_ = new QLabel(QStringLiteral("0"), shpScoreFrame_);
    lblShowScore_->setObjectName(QStringLiteral("lblShowScore"));
    lblShowScore_->setFont(toQFont(Arial(18, true)));
    lblShowScore_->setAlignment(Qt::AlignCenter);
    scoreLine_ = std::make_unique<LabelMessageLine>(*lblShowScore_);

    // Twin layout: twinReadoutWidth by 44 pixels for two lines; otherwise as wide as the board and
    // 24 tall for one line.
    picMouseLoc_ = new PlotSurfaceWidget(twin_ ? twinReadoutWidth : kBoardWidth, twin_ ? 44 : 24, this);
    picMouseLoc_->setObjectName(QStringLiteral("picMouseLoc"));
    picMouseLoc_->setFocusPolicy(Qt::NoFocus);
    picMouseLoc_->surface().setFont(Arial(12, false));
    picMouseLoc_->surface().setPenColour(colours::Black);
    // Starts blank, matching an empty mouseText_.
    picMouseLoc_->surface().clear();
}

int GameBoardScreen::setUpBox(bool displayOnly) {
    if (displayOnly) {
        // A display-only box is set up here, and its current width is reported.
        parts_->box().SetUpEntryDisplay(boxCells_);
        return parts_->box().width();
    }
    return parts_->setUpBox();
}

void GameBoardScreen::placeBoard(const QSize& form, const GraphingScreenLayout& parts,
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
    // The backdrop is made afresh at the form's size, so labels must be drawn again afterwards.
    makeBackdrop(form);
}

void GameBoardScreen::makeBackdrop(const QSize& size) {
    backdrop_ = std::make_unique<ImagePlotSurface>(size.width(), size.height());
    backdrop_->setBackColour(colours::White);
    backdrop_->clear();
    backdrop_->setFont(LabelFont());
    backdrop_->setPenColour(colours::Black);
    // Changes to the backdrop schedule an ordinary update, while a repaint request paints at once.
    backdrop_->setChangeHandler([this] { update(); });
    backdrop_->setRepaintHandler([this] { repaint(); });
}

QPushButton* GameBoardScreen::addButton(const char* name, const char* caption, const QRect& place) {
    auto* b = new QPushButton(QString::fromLatin1(caption), this);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(place);
    b->setFocusPolicy(Qt::NoFocus);
    b->setFont(toQFont(Arial(10, true)));
    return b;
}

QPushButton* GameBoardScreen::button(const QString& name) const {
    // Only direct children are searched; a button named so but nested in another widget, or a
    // missing name, gives null.
    return findChild<QPushButton*>(name, Qt::FindDirectChildrenOnly);
}

std::string GameBoardScreen::scoreText() const {
    return lblShowScore_->text().toStdString();
}

void GameBoardScreen::showMouseLocation(QPoint p) {
    // Board pixels run x 0..600 and y 0..480; anything else clears the read-out.
    if (p.x() < 0 || p.y() < 0 || p.x() >= kBoardWidth || p.y() >= kBoardHeight) {
        clearMouseLocation();
        return;
    }
    const MouseReadout readout = MouseReadoutAt(p.x(), p.y(), twin_);
    const std::string shown = twin_ ? readout.firstLine + " " + readout.secondLine : readout.firstLine;
    // The same text as already shown skips clearing and repainting the surface on every move.
    if (shown == mouseText_) return;
    ImagePlotSurface& s = picMouseLoc_->surface();
    s.clear();
    if (!twin_) {
        // One line, centred vertically: a 24-pixel surface with 16-pixel text puts it at y 4.
        s.moveTo(2, (s.height() - s.textHeight(readout.firstLine)) / 2);
        s.text(readout.firstLine);
    } else {
        // Two lines in the 44-pixel surface, at y 1 and y 21.
        s.moveTo(2, 1);
        s.text(readout.firstLine);
        s.moveTo(2, 21);
        s.text(readout.secondLine);
    }
    mouseText_ = shown;
}

void GameBoardScreen::clearMouseLocation() {
    // Already clear, so the surface is not cleared again.
    if (mouseText_.empty()) return;
    picMouseLoc_->surface().clear();
    mouseText_.clear();
}

void GameBoardScreen::drawAxisLabels() {
    if (!backdrop_) return;
    ImagePlotSurface& board = parts_->grid().surface();
    // The board's pen is saved and put back, so the next shot keeps drawing in its own colour.
    const Colour pen = board.penColour();
    board.setPenColour(colours::Black);
    const QPoint grid = parts_->grid().pos();
    // The grid's position lets the labels on the backdrop line up with those printed on the board.
    DrawAxisLabels(*backdrop_, board, grid.x(), grid.y(), largeFonts_);
    board.setPenColour(pen);
}

void GameBoardScreen::redrawAxisLabels() {
    // Timer ticks do nothing until axisLabelsOverdrawn resets the flag, then print the labels
    // once.
    if (labelsDrawn_) return;
    drawAxisLabels();
    labelsDrawn_ = true;
}

void GameBoardScreen::startAxisLabelTicks() {
    drawAxisLabels();
    labelsDrawn_ = true;
    tmrGridLabels_.setInterval(1000);
    // UniqueConnection keeps a second call from connecting redrawAxisLabels twice.
    connect(&tmrGridLabels_, &QTimer::timeout, this, &GameBoardScreen::redrawAxisLabels,
            Qt::UniqueConnection);
    tmrGridLabels_.start();
}

bool GameBoardScreen::isOnScreen(QObject* watched) const {
    // Objects that are not widgets are never on the screen; the static_cast relies on this test.
    if (!watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    return widget == this || isAncestorOf(widget);
}

void GameBoardScreen::followMouseOffBoard(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseMove:
            // Moves over the grid and over the screen itself are left to their own handlers; moves
            // over any other descendant clear the read-out.
            if (watched != &gridWidget() && watched != this && isOnScreen(watched)) clearMouseLocation();
            break;
        case QEvent::Leave:
            // Leaving the grid clears the read-out even when the mouse leaves the screen entirely.
            if (watched == &gridWidget()) clearMouseLocation();
            break;
        default:
            break;
    }
}

bool GameBoardScreen::giveKeyToBox(QEvent* event, const std::function<void()>& edited) {
    // The cast needs the caller to pass a key event, either ShortcutOverride or a key press.
    auto* key = static_cast<QKeyEvent*>(event);
    if (event->type() == QEvent::ShortcutOverride) {
        // Accepting ShortcutOverride makes Qt deliver the key as a normal key press instead of
        // firing a shortcut on it.
        if (!BoxWantsKey(ToEntryKeyEvent(key->key(), key->modifiers(), key->text()))) return false;
        event->accept();
        return true;
    }
    // For the key press itself, edited runs only when PreviewKey reports that the box used the
    // key.
    if (!parts_->box().PreviewKey(*key)) return false;
    edited();
    return true;
}

void GameBoardScreen::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    QPainter painter(this);
    // The backdrop goes first, so the edge rectangles drawn next lie on top of it.
    if (backdrop_) painter.drawImage(QPoint(0, 0), backdrop_->image());
    // The board's edge.
    painter.setPen(QColor(0xA0, 0xA0, 0xA0));
    // Growing the rectangle one pixel up and left makes the grey outline surround the grid instead
    // of covering its edge pixels.
    painter.drawRect(parts_->grid().geometry().adjusted(-1, -1, 0, 0));
    // The white box on the white screen needs an edge to be seen.
    if (parts_->box().isVisible()) {
        painter.setPen(QColor(0x80, 0x80, 0x80));
        painter.drawRect(parts_->box().geometry().adjusted(-1, -1, 0, 0));
    }
}

void GameBoardScreen::mouseMoveEvent(QMouseEvent* event) {
    // Moving over the screen's own background, outside every child, clears the read-out.
    clearMouseLocation();
    QWidget::mouseMoveEvent(event);
}

}  // namespace quorvane
