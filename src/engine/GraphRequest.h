#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/Colour.h"

namespace quorvane {

// The record through which a screen talks to the graphing engine. One per screen, alive as long
// as the screen. Flags are 0 for false and -1 for true.
struct GraphRequest {
    static constexpr int BoardColumns = 21;
    static constexpr int BoardCells = 441;
    static constexpr int PointLogSize = 28001;

    std::int16_t Operation = 0;   // 0 initialise, 10 check, 6 graph
    std::string PlotText;         // the engine's working text; after a graph, what was plotted
    std::string EquationText;     // the equation as typed, in entry form
    std::int16_t EvalFailed = 0;  // -1 when the last compile or evaluation failed
    std::int16_t Mode = 0;        // 0 Novice, 1 Expert, 2 grapher, 3 practice, 4 Tracker
    std::int16_t Outcome = 0;     // 1 drawn, 0 off the grid, -1 no point, -2 every point
    std::int16_t ErrorCode = 0;   // 0 accepted, else the message code
    float XMin = 0.0f;
    float XMax = 0.0f;
    float YMin = 0.0f;
    float YMax = 0.0f;
    float XPixelsPerUnit = 0.0f;
    float YPixelsPerUnit = 0.0f;
    std::int16_t HasCoefficients = 0;  // nonzero: the term fields describe the equation
    std::int16_t IsGeneral = 0;        // nonzero: plotted point by point
    std::int32_t PenColour = 0;        // &H00BBGGRR
    std::int16_t PenStyle = 0;         // 0 copy pen
    std::int16_t IsXOfY = 0;
    std::int16_t IsYOfX = 0;
    std::int16_t TrackerShot = 0;      // 1 a Tracker, 0 a Probe
    std::int16_t DrawEnabled = 0;      // -1 draw; 0 only work out kind and key points
    std::int16_t StopFlag = 0;         // -1 when a shot absorber stopped the graph
    std::array<float, 7> TermCoef{};   // A of term kinds 1..6
    std::array<float, 7> TermScale{};  // G of term kinds 1..6
    std::array<float, 7> TermShift{};  // H of term kinds 1..6
    float ConstantTerm = 0.0f;
    std::array<float, 5> KeyPointX{};  // indexes 1..4, in the drawing orientation
    std::array<float, 5> KeyPointY{};
    float AnchorX = 0.0f;
    float AnchorY = 0.0f;
    float XTolerance = 0.0f;
    float YTolerance = 0.0f;
    float XStep = 0.0f;
    float YStep = 0.0f;
    std::int16_t GraphKind = 0;
    float AsymptoteX = 0.0f;
    float AsymptoteY = 0.0f;
    std::array<std::int16_t, BoardCells> Board{};  // row * 21 + column; column = x + 10, row = y + 8
    std::array<std::int16_t, 21> ColumnRerod{};
    std::array<std::int16_t, 21> RowRerod{};
    std::int16_t Score = 0;
    std::int16_t HitsThisShot = 0;
    std::int16_t RerodLeft = 0;
    std::int16_t RedrawOnly = 0;
    std::int16_t ShotNumber = 0;
    std::int16_t TrackerFlag = 0;
    std::array<std::int16_t, PointLogSize> PointLog{};  // x1, y1, x2, y2 per logged segment
    std::int16_t LogStart = 0;
    std::int16_t LogEnd = 0;
    std::int16_t LogLimit = 0;
};

// The games', practice's and Tracker's fixed grid: x -10..10, y -8..8, 30 pixels a unit.
void SetUpStandardGrid(GraphRequest& request, std::int16_t mode);

}  // namespace quorvane
