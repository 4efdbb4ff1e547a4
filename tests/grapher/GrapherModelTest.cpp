// The grapher screen's logic without widgets: graphing into slots, the full list, erasing with the
// gaps closed, copying, hiding the list, the mouse read-out and redrawing after new bounds.
#include <gtest/gtest.h>

#include <algorithm>

#include "grapher/GrapherModel.h"
#include "grapher/SpanningSurface.h"
#include "platform/BusyPointer.h"
#include "platform/testing/MemoryClipboard.h"
#include "platform/testing/RecordingSurface.h"

namespace quorvane {
namespace {

using Kind = RecordingSurface::Kind;

// Stands in for the widgets: it records the box text, the box pointer and the Graph button, and
// counts the calls. It also serves as its own busy pointer.
class FakeHost : public GrapherHost, public BusyPointer {
public:
    std::string boxText() const override { return text; }
    void clearBoxSelection() override { ++selectionClears; }
    void hideBoxPointer() override { pointerShown = false; }
    void showBoxPointer() override { pointerShown = true; }
    void focusBox() override { ++focuses; }
    void setGraphEnabled(bool enabled) override { graphEnabled = enabled; }
    BusyPointer& busyPointer() override { return *this; }
    void showBusy() override { ++busy; }
    void showIdle() override { ++idle; }

    std::string text;
    bool pointerShown = true;
    bool graphEnabled = true;
    int selectionClears = 0;
    int focuses = 0;
    int busy = 0;
    int idle = 0;
};

class GrapherModelTest : public ::testing::Test {
protected:
    // The list column runs from x 0 to 220, with its rows starting at y 90. The grid starts where
    // the list ends, at x 220.
    static ListGeometry Geometry() {
        ListGeometry g;
        g.listLeft = 0;
        g.listTop = 90;
        g.listRight = 220;
        g.gridLeft = 220;
        return g;
    }

    // Makes a new model on each call but keeps the same surfaces, so drawing calls from earlier
    // loads stay recorded. listShown sets whether the list starts visible.
    void Load(int grid = 1, bool listShown = true) {
        model = std::make_unique<GrapherModel>(host, GrapherModel::Surfaces{gridSurface, screen, {}}, message,
                                               clipboard, Geometry(), false, listShown);
        model->Load(grid);
    }

    // Acts like typing an equation and pressing Graph. The button is enabled again first, as an
    // edit of the box would do.
    void Graph(const std::string& equation) {
        host.text = equation;
        host.graphEnabled = true;
        model->GraphEquation(host.text);
    }

    // The slot of each row, in list order.
    std::vector<int> Slots() const {
        std::vector<int> out;
        for (const GraphRow& r : model->list().rows())
            out.push_back(r.slot);
        return out;
    }

    // Rows are 20 pixels high; the middle of row r.
    static int RowY(int r) { return 20 * (r - 1) + 10; }

    FakeHost host;
    // The grid is 601 by 481 pixels. The screen places the list surface at (0, 90) and the grid at
    // (220, 110), so one surface covers both.
    RecordingSurface gridSurface{601, 481};
    RecordingSurface listSurface{220, 210};
    SpanningSurface screen{1000, 700, {{&listSurface, 0, 90}, {&gridSurface, 220, 110}}};
    StoredMessageLine message;
    MemoryClipboard clipboard;
    std::unique_ptr<GrapherModel> model;
};

TEST_F(GrapherModelTest, EachGraphTakesTheLowestFreeSlotAndItsColour) {
    Load();
    Graph("y=x");
    Graph("y=x^2");
    EXPECT_EQ(message.text(), "Graphing completed.  Edit this equation, or enter another.");
    EXPECT_EQ(model->lastMessage(), 1);
    EXPECT_EQ(Slots(), (std::vector<int>{1, 2}));
    EXPECT_FALSE(host.graphEnabled) << "graphing disables the button until the box changes";
    EXPECT_EQ(model->list().row(2).equation, "y=x^2");
    EXPECT_EQ(model->list().row(2).plotText, model->request().PlotText);
    // The second graph is drawn in green and its segments are logged in slot 2's part.
    const auto lines = gridSurface.callsOf(Kind::Line);
    // Slot 2's colour, which the list text below must match as well.
    EXPECT_EQ(lines.back().colour, 0x008000);
    // Slot 2's log is not empty and ends below twice the span.
    EXPECT_GT(model->graphSlots().logEnd(2), GraphSlots::logBase(2));
    EXPECT_LT(model->graphSlots().logEnd(2), 2 * GraphSlots::LogSpan);
    // Its row is printed in the slot colour on the list.
    const auto texts = listSurface.callsOf(Kind::Text);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back().colour, 0x008000);
    // Row 2 starts at y 20, and the exponent is drawn 3 pixels higher, at 17.
    EXPECT_EQ(texts.back().y1, 20 - 3) << "the raised 2 of row 2";
}

TEST_F(GrapherModelTest, TheEleventhGraphIsRefusedAndDrawsNothing) {
    // Runs once with the list shown and once hidden. The grid surface keeps its calls across both
    // runs, so the check compares against a count taken just before the refused graph.
    for (bool shown : {true, false}) {
        SCOPED_TRACE(shown ? "list shown" : "list hidden");
        Load(1, shown);
        for (int k = 0; k < 10; ++k)
            Graph("y=x+" + std::to_string(k));
        ASSERT_EQ(model->list().count(), 10);
        const std::size_t drawn = gridSurface.calls().size();
        Graph("y=2x");
        EXPECT_EQ(model->list().count(), 10);
        EXPECT_EQ(gridSurface.calls().size(), drawn);
        EXPECT_TRUE(host.graphEnabled) << "the refused equation can be graphed once a graph is erased";
        if (shown) {
            EXPECT_EQ(message.text(), "First click on an equation and press DELETE to erase its graph.");
        } else {
            EXPECT_EQ(message.text(),
                      "First select \"Show Equations Beside Grid\" in the Vivadada Derared menu,\n"
                      "then click on an equation and press DELETE to erase its graph.");
        }
    }
}

// The message follows whether the list is visible when the graph is refused, not how the model was
// loaded.
TEST_F(GrapherModelTest, HidingTheListAfterwardsGivesTheTwoLineMessage) {
    Load();
    for (int k = 0; k < 10; ++k)
        Graph("y=x+" + std::to_string(k));
    model->HideList();
    Graph("y=2x");
    EXPECT_NE(message.text().find("\nthen click on an equation"), std::string::npos);
}

TEST_F(GrapherModelTest, ErasingGraph2Of4MovesRowsUpAndFreesGreen) {
    Load();
    for (const char* eq : {"y=x", "y=-x", "y=2", "x=3"})
        Graph(eq);
    // RowY(2) is 30, the middle of row 2. Selecting a row enters list selection and hides the box
    // pointer.
    model->ListMouseDown(RowY(2), false, false);
    EXPECT_TRUE(model->listSelecting());
    EXPECT_FALSE(host.pointerShown);
    // Counts slot 2's segments from its log, at four log entries per segment, as this test reads
    // the log.
    const int slot2Segments = (model->graphSlots().logEnd(2) - GraphSlots::logBase(2)) / 4;
    // Cleared so that only the erase's drawing is counted.
    gridSurface.forgetCalls();
    model->EraseSelected();

    EXPECT_EQ(Slots(), (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(model->list().row(2).equation, "y=2");
    EXPECT_EQ(model->list().row(3).equation, "x=3");
    EXPECT_FALSE(model->listSelecting());
    EXPECT_TRUE(host.pointerShown);
    EXPECT_EQ(message.text(), "");
    // Graph 2's segments were drawn over in white, then the grid and the other graphs again.
    const auto calls = gridSurface.calls();
    const auto white = std::count_if(calls.begin(), calls.end(), [](const RecordingSurface::Call& c) {
        return (c.kind == Kind::Line || c.kind == Kind::Point) && c.colour == colours::White;
    });
    EXPECT_EQ(white, slot2Segments);
    EXPECT_EQ(calls.back().colour, GraphSlots::colourOf(4)) << "the remaining graphs are drawn last";

    // The freed slot 2 is the lowest free one. Its row still goes to the end of the list, as row
    // 4.
    Graph("y=x/2");
    EXPECT_EQ(Slots(), (std::vector<int>{1, 3, 4, 2}));
    EXPECT_EQ(model->request().PenColour, 0x008000);
    EXPECT_EQ(model->list().row(4).equation, "y=x/2");
}

// A circle of ordinary size draws far more segments than the request's log span holds; erasing it
// and repainting the grid must still cover every one of them.
TEST_F(GrapherModelTest, ErasingAndRepaintingABigCircleCoverEverySegmentItDrew) {
    Load();
    gridSurface.forgetCalls();
    Graph("x^2+y^2=49");
    auto slotLines = [this](Colour colour) {
        const auto calls = gridSurface.calls();
        return std::count_if(calls.begin(), calls.end(), [colour](const RecordingSurface::Call& c) {
            return (c.kind == Kind::Line || c.kind == Kind::Point) && c.colour == colour;
        });
    };
    // Every line or point in slot 1's colour belongs to the circle, because the forgetCalls before
    // graphing removed the grid's own drawing.
    const auto drawn = slotLines(GraphSlots::colourOf(1));
    ASSERT_GT(drawn, 699) << "the circle must draw more segments than the request's span keeps";
    // The slot keeps every segment the circle drew, not just the part its log span holds.
    EXPECT_EQ(static_cast<long>(model->graphSlots().segments(1).size()), drawn);

    gridSurface.forgetCalls();
    model->RepaintGrid();
    EXPECT_EQ(slotLines(GraphSlots::colourOf(1)), drawn) << "a repaint draws the whole circle again";

    // RowY(1) selects the circle's row so that EraseSelected has something to erase.
    model->ListMouseDown(RowY(1), false, false);
    gridSurface.forgetCalls();
    model->EraseSelected();
    EXPECT_EQ(slotLines(colours::White), drawn) << "erasing covers the whole circle";
    EXPECT_TRUE(model->graphSlots().segments(1).empty());
}

TEST_F(GrapherModelTest, AGraphOffTheScreenIsListedAndCanBeErased) {
    Load();
    // On grid 1, y runs from -8 to 8, while y = x + 100 is at least 90 for x from -10 to 10. Even
    // so, the graph takes slot 1 and a row.
    Graph("y=x+100");
    EXPECT_EQ(message.text(), "Your graph is not on the screen.");
    ASSERT_EQ(model->list().count(), 1);
    EXPECT_TRUE(model->graphSlots().used(1));
    model->ListMouseDown(RowY(1), false, false);
    model->EraseSelected();
    EXPECT_EQ(model->list().count(), 0);
    EXPECT_FALSE(model->graphSlots().used(1));
}

TEST_F(GrapherModelTest, GraphsWithNoPointOrEveryPointAreNotListed) {
    Load();
    // Neither equation takes a slot, so slot 1 stays the lowest free.
    Graph("1=2");
    EXPECT_EQ(message.text(), "That is false for all points.");
    Graph("3=3");
    EXPECT_EQ(message.text(), "That is true for all points.");
    EXPECT_EQ(model->list().count(), 0);
    EXPECT_EQ(model->graphSlots().lowestFree(), 1);
}

TEST_F(GrapherModelTest, AnEquationTheEngineRefusesChangesNothing) {
    Load();
    Graph("y=x");
    // The unmatched parenthesis leaves the list as it was and the Graph button enabled.
    Graph("y=(x");
    EXPECT_EQ(message.text(), "You are missing one right parenthesis.");
    EXPECT_EQ(model->list().count(), 1);
    EXPECT_TRUE(host.graphEnabled);
}

TEST_F(GrapherModelTest, CopyJoinsRows1And3AndCutErasesThem) {
    Load();
    for (const char* eq : {"y=x^2", "y=2x", "x^2+y^2=25"})
        Graph(eq);
    model->ListMouseDown(RowY(1), false, false);
    // Ctrl adds row 3 to row 1. Copying leaves all three rows, and cutting removes rows 1 and 3,
    // so y=2x moves up to row 1.
    model->ListMouseDown(RowY(3), true, false);
    model->ListCopy();
    EXPECT_EQ(clipboard.text(), "y=x^2,x^2+y^2=25");
    EXPECT_EQ(model->list().count(), 3);
    model->ListCut();
    EXPECT_EQ(model->list().count(), 1);
    EXPECT_EQ(model->list().row(1).equation, "y=2x");
}

TEST_F(GrapherModelTest, ClicksBelowTheLastRowLeaveListSelection) {
    Load();
    Graph("y=x");
    model->ListMouseDown(RowY(1), false, false);
    // RowY(2) is below the only row, so the click ends list selection and clears it.
    model->ListMouseDown(RowY(2), false, false);
    EXPECT_FALSE(model->listSelecting());
    EXPECT_FALSE(model->list().anySelected());
}

TEST_F(GrapherModelTest, WithTheListHiddenClicksSelectNothing) {
    Load();
    Graph("y=x");
    model->HideList();
    // While the list is hidden, neither the mouse down nor the drag selects anything.
    model->ListMouseDown(RowY(1), false, false);
    model->ListDragOver(RowY(1));
    EXPECT_FALSE(model->listSelecting());
    EXPECT_FALSE(model->list().anySelected());
    listSurface.forgetCalls();
    model->ShowList();
    EXPECT_EQ(listSurface.callsOf(Kind::Text).size(), 3u) << "showing the list prints its rows again";
}

TEST_F(GrapherModelTest, HidingTheListErasesItsRowsAndRepairsTheGridWhereTheyRanOn) {
    Load();
    Graph("y=x^2+x^3+x^4+x^5+x^6+x^7+x^8+x^9+x+1");  // far longer than the list is wide
    // rightX past 220, where the grid starts, means the row's text runs onto the grid.
    ASSERT_GT(model->list().row(1).rightX, 220);
    gridSurface.forgetCalls();
    model->HideList();
    const auto calls = gridSurface.calls();
    ASSERT_FALSE(calls.empty());
    // The Box that wipes the text must come before the graph is drawn again. Otherwise it would
    // cover the repaired red line, which is slot 1's colour.
    EXPECT_EQ(calls.front().kind, Kind::Box) << "the part over the grid is wiped";
    EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [](const auto& c) {
        return c.kind == Kind::Line && c.colour == colours::Red;
    })) << "and the graph under it drawn again";
    EXPECT_TRUE(gridSurface.callsOf(Kind::Text).empty()) << "no row text comes back while hidden";
}

TEST_F(GrapherModelTest, MouseOverTheLeftColumnAndTheAxes) {
    Load(1);
    // Grid 1 spans 20 units across 600 pixel steps and 16 units down 480, so each unit is 30
    // pixels. Pixel (0, 0) is (-10, 8), and (300, 240) is the origin. Pixel (15, 255) gives x =
    // -10 + 15/30 = -9.5 and y = 8 - 255/30 = -0.5, printed without the leading zero.
    auto pair = model->MouseOverGrid(0, 0);
    ASSERT_TRUE(pair);
    EXPECT_EQ(pair->xText, "-10.00");
    EXPECT_EQ(pair->yText, "8.00");
    EXPECT_FALSE(model->MouseOverGrid(0, 0)) << "the same pixel is not printed again";
    pair = model->MouseOverGrid(300, 240);
    ASSERT_TRUE(pair);
    EXPECT_EQ(pair->xText, "0");
    EXPECT_EQ(pair->yText, "0");
    pair = model->MouseOverGrid(15, 255);
    ASSERT_TRUE(pair);
    EXPECT_EQ(pair->xText, "-9.50");
    EXPECT_EQ(pair->yText, "-.50");
    // Leaving the grid forgets the last pixel, so the same pixel is printed again.
    model->HideCoordinates();
    EXPECT_TRUE(model->MouseOverGrid(15, 255)) << "coming back to the grid prints again";
}

TEST_F(GrapherModelTest, Grid2ShowsXInMultiplesOfPi) {
    Load(2);
    // Pixel 75 lies 225 left of the centre column 300 and reads -1.5 pi, so each unit of pi is 150
    // pixels here. At the top row, y reads 5.00.
    auto pair = model->MouseOverGrid(75, 240);
    ASSERT_TRUE(pair);
    EXPECT_EQ(pair->xText, "-1.500");
    EXPECT_TRUE(pair->xPi);
    EXPECT_EQ(pair->yText, "0");
    EXPECT_FALSE(pair->yPi);
    pair = model->MouseOverGrid(300, 0);
    EXPECT_EQ(pair->xText, "0");
    EXPECT_FALSE(pair->xPi) << "no pi after 0";
    EXPECT_EQ(pair->yText, "5.00");
}

TEST_F(GrapherModelTest, TheZoomCentreGivesItsExactCoordinates) {
    Load(1);
    // At the mark's own pixel, the read-out takes the stored coordinates rather than values worked
    // out from the pixel.
    model->setCentre(CentreMark{37, 41, 1.2345f, -0.5f});
    auto pair = model->MouseOverGrid(37, 41);
    ASSERT_TRUE(pair);
    EXPECT_FLOAT_EQ(model->mouseX(), 1.2345f);
    EXPECT_FLOAT_EQ(model->mouseY(), -0.5f);
}

TEST_F(GrapherModelTest, NewBoundsGraphEveryListedEquationAgainInItsSlot) {
    Load(1);
    for (const char* eq : {"y=x", "y=x^2", "y=1/x"})
        Graph(eq);
    model->ListMouseDown(RowY(1), false, false);
    // Erases slot 1 first, so only slots 2 and 3 are graphed again.
    model->EraseSelected();
    const std::int16_t before = model->graphSlots().logEnd(3);
    GridScale& s = model->scale();
    s.bounds.XMin = -2;
    s.bounds.XMax = 2;
    s.XMinText = "-2";
    s.XMaxText = "2";
    gridSurface.forgetCalls();
    model->ApplyNewBounds();
    EXPECT_EQ(Slots(), (std::vector<int>{2, 3}));
    // x now spans 4 units across 600 pixel steps: 600 / 4 = 150.
    EXPECT_FLOAT_EQ(model->request().XPixelsPerUnit, 150.0f);
    EXPECT_NE(model->graphSlots().logEnd(3), before);
    // A new scale clears the grid first. The last line drawn is slot 3's, the last row in the
    // list.
    EXPECT_EQ(gridSurface.calls().front().kind, Kind::Clear);
    EXPECT_EQ(gridSurface.callsOf(Kind::Line).back().colour, GraphSlots::colourOf(3));
}

TEST_F(GrapherModelTest, RestoredRowsKeepTheirSlotsAndOrder) {
    Load(1);
    // Rows come as slot and equation pairs and keep the given order. They are only drawn by
    // ApplyNewBounds.
    model->RestoreRows({{3, "y=x"}, {1, "y=2"}});
    model->ApplyNewBounds();
    EXPECT_EQ(Slots(), (std::vector<int>{3, 1}));
    EXPECT_GT(model->graphSlots().logEnd(3), GraphSlots::logBase(3));
    // Slot 2 is the lowest one the restored rows left free, and its row goes to the end.
    Graph("y=-x");
    EXPECT_EQ(Slots(), (std::vector<int>{3, 1, 2}));
}

}  // namespace
}  // namespace quorvane
