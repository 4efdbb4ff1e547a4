// Feeds arbitrary text through the check, the compiler, the evaluator and the graph operation in
// every mode, drawing on a surface that checks its coordinates.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/Expression.h"
#include "engine/GraphSession.h"
#include "grapher/GridScale.h"
#include "platform/MessageLine.h"
#include "platform/NullPlotSurface.h"

using namespace quorvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The length constructor keeps every byte, embedded zero bytes included, so the text matches
    // the input exactly.
    const std::string text(reinterpret_cast<const char*>(data), size);

    Expression expression;
    if (expression.compile(text)) {
        bool failed = false;
        // Each point is passed as both arguments of evaluate; the compile step is skipped when the
        // text does not compile.
        for (float x : {-3.0f, 0.0f, 0.5f, 7.25f})
            expression.evaluate(x, x, failed);
    }

    // Each mode from 0 to 4 gets a fresh session. Mode 2 takes starting grid 1, 2 or 3 by the
    // input length (for example, a size of 7 gives 7 % 3 = 1, so grid 2); the other modes take the
    // standard grid.
    for (std::int16_t mode = 0; mode <= 4; ++mode) {
        GraphSession session(static_cast<GraphMode>(mode));
        GraphRequest& request = session.request();
        NullPlotSurface surface;
        StoredMessageLine message;
        if (mode == 2)
            ApplyGridScale(request, StartingGrid(1 + static_cast<int>(size % 3)));
        else
            SetUpStandardGrid(request, mode);
        request.TrackerShot = static_cast<std::int16_t>(size % 2);
        session.initialise();
        // These are set after initialise, so checkAndGraph sees these values whatever initialise
        // left there.
        request.LogStart = request.LogEnd = 0;
        request.LogLimit = 2800;
        GraphResult graphed;
        session.checkAndGraph(text, surface, message, graphed);
    }
    return 0;
}
