/*
 * Builds the controls every graphing screen shares as children of the screen widget, so the
 * screen's widget tree deletes them; only the message-line adapter is owned here. The constructor
 * creates each control with its font, alignment and object name. setUpBox sizes the box for its
 * cells, and place moves the controls to a layout. A screen may call place again once setUpBox has
 * told it the box's width.
 */
#include "ui/GraphingScreenParts.h"

#include <QWidget>

#include "entry/EquationBoxWidget.h"
#include "platform/qt/FontMapping.h"
#include "platform/qt/PlotSurfaceWidget.h"

namespace quorvane {

namespace {

QFont arial(int points, bool bold) {
    return toQFont(FontSpec{"Arial", points, bold, false});
}

}  // namespace

GraphingScreenParts::GraphingScreenParts(QWidget& screen, Clipboard& clipboard, const Options& options)
    : screen_(screen), options_(options) {
    message_ = new QLabel(&screen);
    message_->setObjectName(QStringLiteral("lblMessage"));
    message_->setFont(arial(options.messagePoints, false));
    // A wrapping message reads from the top left of a tall box; a single line is centred.
    message_->setAlignment(options.messageWraps ? (Qt::AlignLeft | Qt::AlignTop) : Qt::AlignCenter);
    message_->setWordWrap(options.messageWraps);
    // The message line is created before the box because the box is given it.
    messageLine_ = std::make_unique<LabelMessageLine>(*message_);

    caption_ = new QLabel(QStringLiteral("Equation :"), &screen);
    caption_->setObjectName(QStringLiteral("lblEquation"));
    caption_->setFont(arial(12, true));
    caption_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    box_ = new EquationBoxWidget(options.kind, *messageLine_, clipboard, &screen);
    box_->setObjectName(QStringLiteral("picEqArrow"));

    button_ = new QPushButton(QStringLiteral(" Graph Equation"), &screen);
    button_->setObjectName(QStringLiteral("btnOK"));
    // The keyboard stays with the box; Enter presses the button through the screen.
    button_->setFocusPolicy(Qt::NoFocus);

    // The grid's pixel size comes from the options at construction; place only moves the grid.
    grid_ = new PlotSurfaceWidget(options.gridWidth, options.gridHeight, &screen);
    grid_->setObjectName(QString::fromLatin1(options.gridName));
    grid_->setMouseTracking(true);
    grid_->setFocusPolicy(Qt::NoFocus);
    grid_->setCursor(Qt::CrossCursor);
}

GraphingScreenParts::~GraphingScreenParts() = default;

int GraphingScreenParts::setUpBox() {
    box_->SetUpEntry(options_.maxCells);
    return box_->width();
}

void GraphingScreenParts::place(const GraphingScreenLayout& layout) {
    message_->setGeometry(layout.message);
    caption_->setGeometry(layout.equationCaption);
    // The box and the grid take only their positions from the layout, so the size in layout.grid
    // is not used.
    box_->move(layout.box);
    button_->setGeometry(layout.graphButton);
    grid_->move(layout.grid.topLeft());
}

std::string GraphingScreenParts::boxText() const {
    // Before the box is set up, the text is empty.
    return box_->isSetUp() ? box_->box().entry().text : std::string();
}

void GraphingScreenParts::focusBox() {
    // Nothing happens while the box has no surface widget.
    if (box_->surfaceWidget()) box_->surfaceWidget()->setFocus(Qt::OtherFocusReason);
}

}  // namespace quorvane
