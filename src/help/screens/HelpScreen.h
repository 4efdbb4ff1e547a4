#pragma once

#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <array>
#include <memory>
#include <vector>

#include "help/HelpPage.h"
#include "help/PageLayout.h"
#include "help/RulesBoard.h"

namespace quorvane {

class ImagePlotSurface;
class PlotSurfaceWidget;
class Random;

// An instruction or rules screen (EGInstructions, LQInstructions, ZONoviceRules, ZOExpertRules,
// TRInstructions): the title `lblTitle`, up to five underlined headings `lbl1`..`lbl5`, each with its
// text picture `pic1`..`pic5` below it, and on a page with the Zoglets board the picture `picGrid`.
// A screen of more than one page has "Previous Screen" (Esc) and "Next Screen" (Enter), each
// disabled at its end. The page shown is 1 when the screen opens.
class HelpScreen : public QWidget {
    Q_OBJECT

public:
    struct Options {
        bool largeFonts = false;
        // Where the board's globs come from (the session's generator); needed only by a text with the
        // board.
        Random* random = nullptr;
    };

    HelpScreen(HelpText text, Options options, QWidget* parent = nullptr);
    ~HelpScreen() override;

    const HelpText& text() const { return text_; }
    int page() const { return page_; }
    int pageCount() const { return static_cast<int>(text_.pages.size()); }
    bool paged() const { return pageCount() > 1; }

    // "Next Screen" and "Previous Screen": one page on or back, nothing at the end.
    void nextPage();
    void previousPage();

    QLabel& titleLabel() { return *lblTitle_; }
    QLabel& heading(int number) { return *headings_.at(static_cast<std::size_t>(number - 1)); }
    QPushButton& previousButton() { return *btnPrevious_; }
    QPushButton& nextButton() { return *btnNext_; }
    // The text picture of section 1..5 of the page shown, or null.
    PlotSurfaceWidget* picture(int number) const;
    // The board of the page shown, or null.
    PlotSurfaceWidget* board() const { return board_; }
    // Where the parts of the page shown stand.
    const PlacedPage& placedPage() const { return placed_; }
    // The globs on the board of the page shown (empty on other pages).
    const std::vector<BoardPoint>& globs() const { return globs_; }

    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showPage(int number);
    void clearPage();
    int pageWidth() const;

    HelpText text_;
    Options options_;
    std::unique_ptr<ImagePlotSurface> measure_;
    std::unique_ptr<PageLayout> layout_;
    int page_ = 1;
    PlacedPage placed_;
    std::vector<BoardPoint> globs_;

    QWidget* panel_ = nullptr;
    QLabel* lblTitle_ = nullptr;
    std::array<QLabel*, 5> headings_{};
    std::vector<PlotSurfaceWidget*> pictures_;
    PlotSurfaceWidget* board_ = nullptr;
    QPushButton* btnPrevious_ = nullptr;
    QPushButton* btnNext_ = nullptr;
};

}  // namespace quorvane
