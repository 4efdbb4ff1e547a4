/*
 * Shows a help text one page at a time in a fixed-size white panel. The constructor measures every
 * page once to fix the picture width and the height of the tallest page, builds the title, the
 * five heading labels and the two buttons, and then shows page 1. showPage clears the previous
 * page through clearPage, then rebuilds the pictures and the optional board from the layout that
 * PageLayout returns, which it keeps in placed_. nextPage and previousPage stay within
 * 1..pageCount, and the buttons are enabled to match. eventFilter turns Enter and Esc into clicks,
 * and resizeEvent keeps the panel centred.
 */
#include "help/screens/HelpScreen.h"

#include <QKeyEvent>
#include <algorithm>

#include "platform/qt/FontMapping.h"
#include "platform/qt/ImagePlotSurface.h"
#include "platform/qt/PlotSurfaceWidget.h"
#include "platform/qt/WidgetTreeFilter.h"

namespace quorvane {

namespace {

// The text pictures are as wide as the widest line of the screen, up to this; wider lines are broken.
constexpr int MaxPictureWidth = 640;
constexpr int SideMargin = 20;
constexpr int ButtonWidth = 130;
constexpr int ButtonHeight = 30;
constexpr int ButtonGap = 24;
constexpr int BottomMargin = 12;
constexpr int ButtonGapAbove = 18;
// Only five heading labels exist in headings_, so showPage draws at most this many sections of a
// page.
constexpr std::size_t MaxSections = 5;

}  // namespace

HelpScreen::HelpScreen(HelpText text, Options options, QWidget* parent)
    : QWidget(parent), text_(std::move(text)), options_(options) {
    setObjectName(QString::fromStdString(text_.screenName));
    setWindowTitle(QString::fromStdString(text_.caption));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    // The screen keeps the keyboard, so Enter and Esc reach it whatever was clicked.
    setFocusPolicy(Qt::StrongFocus);

    // A 1 by 1 surface is enough for measuring text; it is kept as a member beside layout_, which
    // is built from it.
    measure_ = std::make_unique<ImagePlotSurface>(1, 1);
    // A throwaway layout at the largest width finds the widest line, so the kept layout is only as
    // wide as needed: a widest line of 400 gives a picture width of 401, and one of 900 gives 640.
    const int widest = PageLayout(*measure_, PageFonts{}, MaxPictureWidth).widestLine(text_.pages);
    layout_ = std::make_unique<PageLayout>(*measure_, PageFonts{}, std::min(widest + 1, MaxPictureWidth));

    panel_ = new QWidget(this);
    panel_->setObjectName(QStringLiteral("panel"));

    lblTitle_ = new QLabel(panel_);
    lblTitle_->setObjectName(QStringLiteral("lblTitle"));
    lblTitle_->setFont(toQFont(layout_->fonts().title));
    lblTitle_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblTitle_->setTextFormat(Qt::PlainText);
    // The heading labels are made once, named lbl1..lbl5 and hidden; showPage reuses them, and
    // clearPage only empties and hides them.
    for (std::size_t i = 0; i < headings_.size(); ++i) {
        auto* label = new QLabel(panel_);
        label->setObjectName(QStringLiteral("lbl%1").arg(i + 1));
        label->setFont(toQFont(layout_->fonts().heading));
        label->setTextFormat(Qt::PlainText);
        label->hide();
        headings_[i] = label;
    }

    // The screen is as tall as its tallest page, so it keeps its size from page to page.
    int tallest = 0;
    // Each page is laid out here only to find the lowest bottom, with the board's height given so
    // that a page with the board counts it.
    for (const HelpPage& page : text_.pages)
        tallest = std::max(tallest, layout_->layOutPage(page, RulesBoardHeight).bottom);

    btnPrevious_ = new QPushButton(QStringLiteral("Previous Screen"), panel_);
    btnPrevious_->setObjectName(QStringLiteral("btnPrevious"));
    btnNext_ = new QPushButton(QStringLiteral("Next Screen"), panel_);
    btnNext_->setObjectName(QStringLiteral("btnNext"));
    btnNext_->setDefault(true);
    for (QPushButton* button : {btnPrevious_, btnNext_})
        button->setFocusPolicy(Qt::NoFocus);
    connect(btnPrevious_, &QPushButton::clicked, this, &HelpScreen::previousPage);
    connect(btnNext_, &QPushButton::clicked, this, &HelpScreen::nextPage);

    const int width = pageWidth();
    int height = tallest + BottomMargin;
    // The buttons are centred as a pair. With a width of 680, left is (680 - 260 - 24) / 2 = 198
    // and Next starts at 352, and the screen ends 30 + 12 below the row's top.
    if (paged()) {
        const int top = tallest + ButtonGapAbove;
        const int left = (width - 2 * ButtonWidth - ButtonGap) / 2;
        btnPrevious_->setGeometry(left, top, ButtonWidth, ButtonHeight);
        btnNext_->setGeometry(left + ButtonWidth + ButtonGap, top, ButtonWidth, ButtonHeight);
        height = top + ButtonHeight + BottomMargin;
    } else {
        btnPrevious_->hide();
        btnNext_->hide();
    }
    // The panel's size is set only here; the widget starts at exactly that size, and sizeHint
    // reports it.
    panel_->resize(width, height);
    resize(panel_->size());

    new WidgetTreeFilter(*this, *this);
    // Showing page 1 comes last because showPage reads the panel's width and enables the buttons.
    showPage(1);
}

HelpScreen::~HelpScreen() = default;

// If any page has the board, the width is the wider of the picture and the board, plus both
// margins; with a picture width of 401 and no board, it is 441.
int HelpScreen::pageWidth() const {
    bool board = false;
    for (const HelpPage& page : text_.pages)
        board = board || page.rulesBoard;
    return std::max(layout_->pictureWidth(), board ? RulesBoardWidth : 0) + 2 * SideMargin;
}

QSize HelpScreen::sizeHint() const {
    return panel_->size();
}

// Pictures are looked up by the name each section carried into showPage, so a number whose name is
// not on the page gives null.
PlotSurfaceWidget* HelpScreen::picture(int number) const {
    const QString name = QStringLiteral("pic%1").arg(number);
    for (PlotSurfaceWidget* p : pictures_)
        if (p->objectName() == name) return p;
    return nullptr;
}

void HelpScreen::nextPage() {
    if (page_ < pageCount()) showPage(page_ + 1);
}

void HelpScreen::previousPage() {
    if (page_ > 1) showPage(page_ - 1);
}

// The widgets of the old page are deleted, but the title and heading labels stay and are reused;
// globs_ is emptied, so globs() is empty on a page without the board.
void HelpScreen::clearPage() {
    lblTitle_->clear();
    for (QLabel* label : headings_) {
        label->clear();
        label->hide();
    }
    for (PlotSurfaceWidget* p : pictures_)
        delete p;
    pictures_.clear();
    delete board_;
    board_ = nullptr;
    globs_.clear();
}

void HelpScreen::showPage(int number) {
    clearPage();
    // The number is clamped, so showPage(7) on three pages shows page 3; with no pages, page_
    // stays 1 and nothing is drawn.
    page_ = std::clamp(number, 1, std::max(1, pageCount()));
    if (text_.pages.empty()) return;
    const HelpPage& page = text_.pages[static_cast<std::size_t>(page_ - 1)];
    placed_ = layout_->layOutPage(page, RulesBoardHeight);
    const int width = panel_->width();

    lblTitle_->setText(QString::fromStdString(placed_.title));
    // A height of at least 1 keeps the geometry valid for an empty title, which the next line
    // hides.
    lblTitle_->setGeometry(0, placed_.titleTop, width, std::max(placed_.titleHeight, 1));
    lblTitle_->setVisible(!placed_.title.empty());

    if (placed_.rulesBoard) {
        board_ = new PlotSurfaceWidget(RulesBoardWidth, RulesBoardHeight, panel_);
        board_->setObjectName(QStringLiteral("picGrid"));
        board_->setFocusPolicy(Qt::NoFocus);
        board_->move((width - RulesBoardWidth) / 2, placed_.boardTop);
        // Each time the board page is shown, a new set of globs is drawn; without a generator,
        // globs_ stays empty and the board is drawn with none.
        if (options_.random) globs_ = RandomRulesGlobs(*options_.random, options_.largeFonts);
        DrawRulesBoard(board_->surface(), globs_, options_.largeFonts);
        board_->show();
    }

    // A section without a heading still gets its picture, and its heading label stays hidden.
    for (std::size_t i = 0; i < placed_.sections.size() && i < MaxSections; ++i) {
        const PlacedSection& s = placed_.sections[i];
        if (!s.heading.empty()) {
            QLabel* label = headings_[i];
            label->setText(QString::fromStdString(s.heading));
            label->setGeometry(SideMargin, s.headingTop, width - 2 * SideMargin, s.headingHeight);
            label->show();
        }
        // The picture's height is at least 1, so a section with no lines still makes a widget.
        auto* picture = new PlotSurfaceWidget(layout_->pictureWidth(), std::max(s.pictureHeight, 1), panel_);
        picture->setObjectName(QString::fromStdString(s.pictureName));
        picture->setFocusPolicy(Qt::NoFocus);
        picture->move(SideMargin, s.pictureTop);
        ImagePlotSurface& surface = picture->surface();
        surface.setBackColour(colours::White);
        surface.clear();
        layout_->drawLines(surface, s.lines, options_.largeFonts);
        picture->show();
        pictures_.push_back(picture);
    }

    btnPrevious_->setEnabled(page_ > 1);
    btnNext_->setEnabled(page_ < pageCount());
}

void HelpScreen::resizeEvent(QResizeEvent* event) {
    // A maximised window is larger than the page: the page stands in its middle.
    panel_->move(std::max(0, (width() - panel_->width()) / 2),
                 std::max(0, (height() - panel_->height()) / 2));
    QWidget::resizeEvent(event);
}

bool HelpScreen::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Keys with Ctrl or Alt held fall through to the base class, so only plain or shifted
        // Enter and Esc are taken.
        if ((key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0) {
            switch (key->key()) {
                case Qt::Key_Return:
                case Qt::Key_Enter:
                    // "Next Screen" is the default button.
                    if (paged() && btnNext_->isEnabled()) btnNext_->click();
                    // The key is consumed even on a one-page screen or at the last page, where
                    // nothing happens.
                    return true;
                case Qt::Key_Escape:
                    // "Previous Screen" is the cancel button.
                    if (paged() && btnPrevious_->isEnabled()) btnPrevious_->click();
                    return true;
                default:
                    break;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace quorvane
