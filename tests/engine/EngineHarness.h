/*
 * Bundles a graph engine, its request, a 601 by 481 recording surface and a stored message line,
 * set up for one mode. Tests call check, graph or checkAndGraph, which each set the request's
 * Operation and run it through the engine. graph reads whatever the last accepted check left in
 * the request.
 */
#pragma once

#include <string>

#include "engine/GraphEngine.h"
#include "grapher/GridScale.h"
#include "platform/MessageLine.h"
#include "platform/testing/RecordingSurface.h"

namespace quorvane::testing {

// One screen's engine, request, surface and message line, set up as the screens set them up.
struct EngineHarness {
    GraphEngine engine;
    GraphRequest request;
    RecordingSurface surface{601, 481};
    StoredMessageLine message;

    // In mode 2 the grid scale is applied before the mode is set up, and operation 0 runs once
    // before any check.
    explicit EngineHarness(int mode = 0) {
        if (mode == 2) ApplyGridScale(request, StartingGrid(1));
        SetUpMode(mode);
        request.Operation = 0;
        engine.RunGraphRequest(request, surface, message, message);
    }

    // Mode 2 keeps the grid from the constructor, and other modes take the standard grid. Every
    // mode gets pen colour 255.
    void SetUpMode(int mode) {
        if (mode == 2)
            request.Mode = 2;
        else
            SetUpStandardGrid(request, static_cast<std::int16_t>(mode));
        request.PenColour = 255;
    }

    // The check; returns ErrorCode.
    int check(const std::string& equation) {
        // The message line is cleared first, so it holds only this check's message; the same line
        // is passed for both message arguments.
        message.setText("");
        request.EquationText = equation;
        request.Operation = 10;
        engine.RunGraphRequest(request, surface, message, message);
        return request.ErrorCode;
    }

    void graph(bool draw = false) {
        request.DrawEnabled = draw ? -1 : 0;
        request.Operation = 6;
        engine.RunGraphRequest(request, surface, message, message);
    }

    // Check and, when accepted, graph.
    int checkAndGraph(const std::string& equation, bool draw = false) {
        const int code = check(equation);
        // A rejected equation skips the graph, so the request keeps the results of the last graph.
        if (code == 0) graph(draw);
        return code;
    }
};

}  // namespace quorvane::testing
