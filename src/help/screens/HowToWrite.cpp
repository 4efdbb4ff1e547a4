/*
 * Builds the single-page "How to Write Equations" form, with a practice equation box under its
 * text pictures, and checks what is typed there as the owning program would. CheckingModeOf maps
 * the program to the GraphMode that the GraphSession uses, both at construction and in setProgram.
 * The constructor lays the page out once at the width of its widest line, draws each section's
 * picture, then places the caption, the box, its sunken frame and the message line, widening the
 * form if the practice row needs it. Enter, caught in eventFilter, runs checkEquation, which
 * reports through the message line.
 */
#include "help/screens/HowToWrite.h"

#include <QFrame>
#include <QKeyEvent>
#include <algorithm>

#include "entry/EquationBoxWidget.h"
#include "help/HelpTexts.h"
#include "platform/qt/FontMapping.h"
#include "platform/qt/ImagePlotSurface.h"
#include "platform/qt/LabelMessageLine.h"
#include "platform/qt/PlotSurfaceWidget.h"
#include "platform/qt/WidgetTreeFilter.h"
#include "ui/BoxScreenCommands.h"

namespace quorvane {

namespace {

// The text pictures are as wide as their widest line, up to this; wider lines are broken.
constexpr int MaxPictureWidth = 700;
constexpr int SideMargin = 20;
constexpr int BottomMargin = 12;
constexpr int MessageHeight = 24;

// The form's own font: "Calibri" 12 bold.
FontSpec FormFont(int points, bool underline = false) {
    return FontSpec{"Calibri", points, true, underline};
}

// Only the title (16 bold) and the headings (12 bold, underlined) are set; every other font keeps
// the PageFonts default.
PageFonts HowToWriteFonts() {
    PageFonts fonts;
    fonts.title = FormFont(16);
    fonts.heading = FormFont(12, true);
    return fonts;
}

}  // namespace

GraphMode CheckingModeOf(Program program) {
    switch (program) {
        case Program::Practice:
            return GraphMode::Practice;
        case Program::Zoglets:
            // The Expert game takes every function the Novice game takes and the trig functions too.
            return GraphMode::ExpertGame;
        case Program::Tracker:
            return GraphMode::Tracker;
        // Any program not listed is checked as the Grapher checks.
        default:
            return GraphMode::Grapher;
    }
}

HowToWrite::HowToWrite(Program program, Clipboard& clipboard, Options options, QWidget* parent)
    : QWidget(parent), program_(program), session_(CheckingModeOf(program)) {
    setObjectName(QStringLiteral("HowToWrite"));
    setWindowTitle(QStringLiteral("How to Write Equations"));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    // The session is initialised before any check can reach it.
    session_.initialise();

    measure_ = std::make_unique<ImagePlotSurface>(1, 1);
    const HelpPage page = HowToWritePage();
    // As on the help screens, a first layout at the largest width finds the widest line, and the
    // kept layout is only that wide, capped at 700.
    const int widest = PageLayout(*measure_, HowToWriteFonts(), MaxPictureWidth).widestLine({page});
    const int pictureWidth = std::min(widest + 1, MaxPictureWidth);
    layout_ = std::make_unique<PageLayout>(*measure_, HowToWriteFonts(), pictureWidth);
    // The page is laid out with 0 where the help screens pass the board's height.
    placed_ = layout_->layOutPage(page, 0);

    panel_ = new QWidget(this);
    panel_->setObjectName(QStringLiteral("panel"));
    // The width can still grow to fit the practice row further down.
    int width = pictureWidth + 2 * SideMargin;

    lblTitle_ = new QLabel(QString::fromStdString(placed_.title), panel_);
    lblTitle_->setObjectName(QStringLiteral("lblTitle"));
    lblTitle_->setFont(toQFont(layout_->fonts().title));
    lblTitle_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblTitle_->setGeometry(0, placed_.titleTop, width, placed_.titleHeight);

    // Headings are named lbl1, lbl2 and so on in section order; no limit is put on the number of
    // sections here.
    int number = 1;
    for (const PlacedSection& s : placed_.sections) {
        auto* heading = new QLabel(QString::fromStdString(s.heading), panel_);
        heading->setObjectName(QStringLiteral("lbl%1").arg(number++));
        heading->setFont(toQFont(layout_->fonts().heading));
        heading->setTextFormat(Qt::PlainText);
        heading->setGeometry(SideMargin, s.headingTop, width - 2 * SideMargin, s.headingHeight);
        headings_.push_back(heading);

        auto* picture = new PlotSurfaceWidget(pictureWidth, std::max(s.pictureHeight, 1), panel_);
        picture->setObjectName(QString::fromStdString(s.pictureName));
        picture->setFocusPolicy(Qt::NoFocus);
        picture->move(SideMargin, s.pictureTop);
        picture->surface().setBackColour(colours::White);
        picture->surface().clear();
        layout_->drawLines(picture->surface(), s.lines, options.largeFonts);
        pictures_.push_back(picture);
    }

    lblMessage_ = new QLabel(panel_);
    lblMessage_->setObjectName(QStringLiteral("lblMessage"));
    lblMessage_->setFont(toQFont(FontSpec{"Arial", 12, false, false}));
    lblMessage_->setAlignment(Qt::AlignCenter);
    // The message line must exist before the box, which is built with it; checkEquation reports
    // through it too.
    messageLine_ = std::make_unique<LabelMessageLine>(*lblMessage_);

    lblPractice_ = new QLabel(QStringLiteral("Practice here:"), panel_);
    lblPractice_->setObjectName(QStringLiteral("lblPractice"));
    lblPractice_->setFont(toQFont(FormFont(12)));
    lblPractice_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    box_ = new EquationBoxWidget(ScreenKind::HowToWrite, *messageLine_, clipboard, panel_);
    box_->setObjectName(QStringLiteral("picEqArrow"));
    box_->setLargeFonts(options.largeFonts);
    box_->SetUpEntry(MaxCells);

    // "Practice here:" and the box stand together in the middle, a line below the last picture; the
    // message line is below the box.
    const int captionWidth = lblPractice_->sizeHint().width() + 4;
    // The row needs the caption, an 8-pixel gap, the box and both margins: with a caption of 104
    // and a box of 300, that is 452. A narrower form is widened, and the title is placed again so
    // it stays centred on the new width.
    if (captionWidth + 8 + box_->width() + 2 * SideMargin > width) {
        width = captionWidth + 8 + box_->width() + 2 * SideMargin;
        lblTitle_->setGeometry(0, placed_.titleTop, width, placed_.titleHeight);
    }
    // The practice row starts one text line below the bottom of the last picture.
    const int rowTop = placed_.bottom + layout_->lineHeight();
    // With a width of 600, a caption of 104 and a box of 300, rowLeft is (600 - 104 - 8 - 300) / 2
    // = 94; it never goes below the side margin.
    const int rowLeft = std::max(SideMargin, (width - captionWidth - 8 - box_->width()) / 2);
    lblPractice_->setGeometry(rowLeft, rowTop, captionWidth, box_->height());
    box_->move(rowLeft + captionWidth + 8, rowTop);
    // The white box on the white form gets a sunken frame around it.
    auto* frame = new QFrame(panel_);
    frame->setObjectName(QStringLiteral("shpEqArrow"));
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame->setLineWidth(2);
    // The frame is 2 pixels larger than the box on every side, and lower() puts it beneath the box
    // so it does not cover it.
    frame->setGeometry(box_->geometry().adjusted(-2, -2, 2, 2));
    frame->lower();
    // The message line sits 6 pixels below the box, and the panel ends 24 + 12 below that.
    const int messageTop = rowTop + box_->height() + 6;
    lblMessage_->setGeometry(SideMargin, messageTop, width - 2 * SideMargin, MessageHeight);

    panel_->resize(width, messageTop + MessageHeight + BottomMargin);
    resize(panel_->size());

    commands_ = new BoxScreenCommands(*this, *box_);
    // The box gets the keys of the whole screen; Enter, which types nothing, checks the equation.
    box_->PreviewKeysOf(this);
    new WidgetTreeFilter(*this, *this);
}

HowToWrite::~HowToWrite() = default;

void HowToWrite::setProgram(Program program) {
    // The mode changes at once; the text in the box is left as it is.
    program_ = program;
    session_.setMode(CheckingModeOf(program));
}

MessageLine& HowToWrite::message() {
    return *messageLine_;
}

ScreenCommands* HowToWrite::commands() {
    return commands_;
}

PlotSurfaceWidget* HowToWrite::picture(const QString& name) const {
    for (PlotSurfaceWidget* p : pictures_)
        if (p->objectName() == name) return p;
    return nullptr;
}

CheckResult HowToWrite::checkEquation() {
    EntryEditor& editor = box_->box().editor();
    // Clearing the message before the check leaves the line empty unless the session writes a new
    // message.
    editor.ClearSelection();
    // A message of an earlier check does not stay beside an equation that passes.
    messageLine_->setText({});
    const CheckResult result = session_.check(box_->box().entry().text, *messageLine_);
    // After the check, the box's pointer is shown again, and the result is returned to the caller.
    editor.ShowPointer();
    return result;
}

void HowToWrite::focusBox() {
    // Nothing happens while the box has no surface widget.
    if (box_->surfaceWidget()) box_->surfaceWidget()->setFocus(Qt::OtherFocusReason);
}

QSize HowToWrite::sizeHint() const {
    return panel_->size();
}

void HowToWrite::resizeEvent(QResizeEvent* event) {
    // A maximised window is larger than the form: the form stands in its middle.
    panel_->move(std::max(0, (width() - panel_->width()) / 2),
                 std::max(0, (height() - panel_->height()) / 2));
    QWidget::resizeEvent(event);
}

bool HowToWrite::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (enter && (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0) {
            // Enter is consumed even when the box is disabled; only the check is skipped.
            if (box_->box().enabled()) checkEquation();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace quorvane
