#include "cli/EngineCommands.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <ostream>

#include "platform/NullPlotSurface.h"
#include "cli/PictureGrid.h"
#include "cli/PictureOutput.h"
#include "cli/SegmentRecordingSurface.h"
#include "engine/GraphEngine.h"
#include "engine/figures/GameFigures.h"
#include "grapher/GraphSlots.h"
#include "grapher/GridScale.h"
#include "platform/JsonWriter.h"
#include "platform/MessageLine.h"

namespace quorvane {

namespace {

struct UsageError {
    std::string message;
};

bool parseInt(const std::string& text, long& value) {
    if (text.empty()) return false;
    errno = 0;
    char* end = nullptr;
    value = std::strtol(text.c_str(), &end, 10);
    return errno == 0 && *end == '\0';
}

bool parseReal(const std::string& text, float& value) {
    if (text.empty()) return false;
    errno = 0;
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    if (errno != 0 || *end != '\0') return false;
    value = static_cast<float>(v);
    return true;
}

std::vector<float> parseRealList(const std::string& text, std::size_t count, const std::string& option) {
    std::vector<float> values;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t comma = text.find(',', start);
        const std::string piece =
            text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        float v = 0;
        if (!parseReal(piece, v)) throw UsageError{option + " takes " + std::to_string(count) + " numbers"};
        values.push_back(v);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    if (values.size() != count) throw UsageError{option + " takes " + std::to_string(count) + " numbers"};
    return values;
}

struct Options {
    int mode = -1;
    int grid = 0;
    std::optional<std::vector<float>> bounds;
    std::optional<std::vector<float>> terms;
    bool noDraw = false;
    int trackerShot = 0;
    int trackerFlag = 0;
    std::optional<float> at;
    std::string text;
    std::vector<std::string> texts;
    std::string pngPath;
    bool segments = false;
    std::vector<std::pair<int, int>> globs;
    std::vector<std::pair<int, int>> absorbers;
};

// "x,y;x,y;..." of lattice points of the games' grid.
std::vector<std::pair<int, int>> parseLattice(const std::string& text, const std::string& option) {
    std::vector<std::pair<int, int>> points;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(';', start);
        if (end == std::string::npos) end = text.size();
        const std::string piece = text.substr(start, end - start);
        const std::size_t comma = piece.find(',');
        long x = 0, y = 0;
        if (comma == std::string::npos || !parseInt(piece.substr(0, comma), x) ||
            !parseInt(piece.substr(comma + 1), y) || x < -10 || x > 10 || y < -8 || y > 8)
            throw UsageError{option + " takes lattice points x,y;x,y;... with x in -10..10 and y in -8..8"};
        points.emplace_back(static_cast<int>(x), static_cast<int>(y));
        start = end + 1;
    }
    if (points.empty()) throw UsageError{option + " needs at least one point"};
    return points;
}

Options parseOptions(const std::vector<std::string>& args, bool graphOptions, bool compileOptions) {
    Options o;
    bool haveText = false;
    auto value = [&](std::size_t& k) -> const std::string& {
        if (k + 1 >= args.size()) throw UsageError{args[k] + " needs a value"};
        return args[++k];
    };
    auto intValue = [&](std::size_t& k, long lo, long hi) {
        const std::string& name = args[k];
        long v = 0;
        if (!parseInt(value(k), v) || v < lo || v > hi) throw UsageError{"bad value for " + name};
        return static_cast<int>(v);
    };
    for (std::size_t k = 0; k < args.size(); ++k) {
        const std::string& a = args[k];
        if (!compileOptions && a == "--mode") {
            o.mode = intValue(k, 0, 4);
        } else if (graphOptions && a == "--grid") {
            o.grid = intValue(k, 1, 3);
        } else if (graphOptions && a == "--bounds") {
            o.bounds = parseRealList(value(k), 4, "--bounds");
            const auto& b = *o.bounds;
            if (!(b[0] < b[1]) || !(b[2] < b[3]))
                throw UsageError{"--bounds needs XMIN < XMAX and YMIN < YMAX"};
        } else if (graphOptions && a == "--terms") {
            o.terms = parseRealList(value(k), 19, "--terms");
        } else if (graphOptions && a == "--no-draw") {
            o.noDraw = true;
        } else if (graphOptions && a == "--tracker-shot") {
            o.trackerShot = intValue(k, -32768, 32767);
        } else if (graphOptions && a == "--tracker-flag") {
            o.trackerFlag = intValue(k, -32768, 32767);
        } else if (graphOptions && a == "--png") {
            o.pngPath = value(k);
        } else if (graphOptions && a == "--segments") {
            o.segments = true;
        } else if (graphOptions && a == "--globs") {
            o.globs = parseLattice(value(k), "--globs");
        } else if (graphOptions && a == "--absorbers") {
            o.absorbers = parseLattice(value(k), "--absorbers");
        } else if (compileOptions && a == "--at") {
            float v = 0;
            if (!parseReal(value(k), v)) throw UsageError{"--at needs a number"};
            o.at = v;
        } else if (a.size() > 2 && a.rfind("--", 0) == 0) {
            throw UsageError{"unknown option " + a};
        } else if (!haveText || graphOptions) {
            if (!haveText) o.text = a;
            o.texts.push_back(a);
            haveText = true;
        } else {
            throw UsageError{"more than one equation given"};
        }
    }
    if (!haveText && !(graphOptions && o.terms)) throw UsageError{"no equation given"};
    if (o.grid != 0 && o.bounds) throw UsageError{"--grid and --bounds exclude each other"};
    if (o.texts.size() > 1 && o.pngPath.empty() && !o.segments)
        throw UsageError{"several equations need --png or --segments"};
    if (o.texts.size() > 10) throw UsageError{"at most ten equations"};
    if (o.terms && !o.texts.empty()) throw UsageError{"--terms replaces the equation"};
    if ((!o.globs.empty() || !o.absorbers.empty()) && o.mode != 0 && o.mode != 1)
        throw UsageError{"--globs and --absorbers need --mode 0 or 1"};
    return o;
}

// The bound as the grapher would show it: the shortest text that reads back as the same single.
std::string boundText(float value) {
    char buf[32];
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(buf, nullptr) == value) break;
    }
    return buf;
}

// Sets up the request as the screen of the mode would; in mode 2 the grapher's scale as well.
void prepareRequest(GraphRequest& r, GridScale& scale, const Options& o) {
    const int mode = o.mode < 0 ? 2 : o.mode;
    if (mode == 2) {
        r.Mode = 2;
        if (o.bounds) {
            // Other bounds take the layout of grid 1.
            scale = StartingScale(1);
            const auto& b = *o.bounds;
            scale.bounds.XMin = b[0];
            scale.bounds.XMax = b[1];
            scale.bounds.YMin = b[2];
            scale.bounds.YMax = b[3];
            scale.XMinText = boundText(b[0]);
            scale.XMaxText = boundText(b[1]);
            scale.YMinText = boundText(b[2]);
            scale.YMaxText = boundText(b[3]);
            scale.piFlags = {};
            RecomputeLabelDecimals(scale);
        } else {
            scale = StartingScale(o.grid == 0 ? 1 : o.grid);
        }
        ComputeScale(scale, r);
    } else {
        SetUpStandardGrid(r, static_cast<std::int16_t>(mode));
        if (o.bounds) {
            r.XMin = (*o.bounds)[0];
            r.XMax = (*o.bounds)[1];
            r.YMin = (*o.bounds)[2];
            r.YMax = (*o.bounds)[3];
        }
    }
    r.PenColour = 255;
    r.PenStyle = 0;
    r.TrackerShot = static_cast<std::int16_t>(o.trackerShot);
    r.TrackerFlag = static_cast<std::int16_t>(o.trackerFlag);
}

template <std::size_t N>
void reals(JsonWriter& json, const std::string& name, const std::array<float, N>& values) {
    json.key(name).beginArray();
    for (float v : values)
        json.value(v);
    json.endArray();
}

void addCheckKeys(JsonWriter& json, const GraphRequest& r, const std::string& message) {
    json.field("ErrorCode", r.ErrorCode);
    json.field("Message", message);
    json.field("PlotText", r.PlotText);
    json.field("IsYOfX", r.IsYOfX);
    json.field("IsXOfY", r.IsXOfY);
    json.field("HasCoefficients", r.HasCoefficients);
    json.field("IsGeneral", r.IsGeneral);
    reals(json, "TermCoef", r.TermCoef);
    reals(json, "TermScale", r.TermScale);
    reals(json, "TermShift", r.TermShift);
    json.field("ConstantTerm", r.ConstantTerm);
}

int usage(std::ostream& err, const std::string& problem) {
    err << "quorvane-cli: " << problem << "\n"
        << "usage: quorvane-cli check [--mode N] EQUATION\n"
        << "       quorvane-cli graph [--mode N] [--grid 1|2|3 | --bounds XMIN,XMAX,YMIN,YMAX] [--no-draw]\n"
        << "                          [--tracker-shot N] [--tracker-flag N] (EQUATION | --terms "
           "A1,G1,H1,...,C)\n"
        << "       quorvane-cli compile EXPRESSION [--at X]\n";
    return 2;
}

}  // namespace

int RunCheckCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    try {
        const Options o = parseOptions(args, false, false);
        GraphEngine engine;
        GraphRequest r;
        GridScale scale;
        NullPlotSurface surface;
        StoredMessageLine message;
        prepareRequest(r, scale, o);
        r.Operation = 0;
        engine.RunGraphRequest(r, surface, message, message);
        r.EquationText = o.text;
        r.Operation = 10;
        engine.RunGraphRequest(r, surface, message, message);
        JsonWriter json(out);
        json.beginObject();
        addCheckKeys(json, r, message.text());
        json.endObject();
        out << "\n";
        return 0;
    } catch (const UsageError& e) {
        return usage(err, e.message);
    }
}

int RunGraphCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                    PictureMaker* pictures) {
    try {
        const Options o = parseOptions(args, true, false);
        GraphEngine engine;
        GraphRequest r;
        GridScale scale;
        StoredMessageLine message;
        prepareRequest(r, scale, o);
        const bool grapher = r.Mode == 2;
        const bool board = !o.globs.empty() || !o.absorbers.empty();

        // Where the graphs go: a picture for --png, else nowhere; every line and point is kept.
        NullPlotSurface nowhere;
        std::unique_ptr<Picture> picture;
        if (!o.pngPath.empty()) {
            if (pictures == nullptr) throw UsageError{"this build of quorvane-cli writes no pictures"};
            picture =
                grapher ? pictures->make(scale.gridWidth(), scale.gridHeight()) : pictures->make(601, 481);
        }
        PlotSurface& target = picture ? picture->surface() : nowhere;
        SegmentRecordingSurface surface(target);
        surface.record(false);
        if (picture) DrawPictureGrid(surface, scale, r);

        if (board) {
            auto place = [&](const std::pair<int, int>& p, std::int16_t value) {
                const int column = p.first + 10, row = p.second + 8;
                r.Board[row * GraphRequest::BoardColumns + column] = value;
                ++r.ColumnRerod[column];
                ++r.RowRerod[row];
                if (value == 1) ++r.RerodLeft;
                surface.moveTo(LatticePixelX(p.first), LatticePixelY(p.second));
                if (value == 1)
                    DrawGlob(surface, -1);
                else
                    DrawAbsorber(surface);
            };
            for (const auto& g : o.globs)
                place(g, 1);
            for (const auto& a : o.absorbers)
                place(a, 2);
            r.ShotNumber = 1;
            r.HitsThisShot = 0;
            r.RedrawOnly = -1;  // no sounds and no pauses
        }
        surface.record(true);
        surface.setPenWidth(2);

        r.Operation = 0;
        engine.RunGraphRequest(r, surface, message, message);
        if (o.noDraw) r.DrawEnabled = 0;

        auto graphOne = [&](std::size_t index) {
            r.PenColour = grapher ? GraphSlots::colourOf(static_cast<int>(index) + 1) : 255;
            if (grapher) {
                r.LogStart = r.LogEnd = static_cast<std::int16_t>(index * 2800);
                r.LogLimit = static_cast<std::int16_t>((index + 1) * 2800);
            }
            r.Operation = 6;
            engine.RunGraphRequest(r, surface, message, message);
        };
        if (o.terms) {
            const auto& t = *o.terms;
            for (int kind = 1; kind <= 6; ++kind) {
                r.TermCoef[kind] = t[(kind - 1) * 3];
                r.TermScale[kind] = t[(kind - 1) * 3 + 1];
                r.TermShift[kind] = t[(kind - 1) * 3 + 2];
            }
            r.ConstantTerm = t[18];
            r.HasCoefficients = -1;
            r.IsGeneral = 0;
            graphOne(0);
        } else {
            for (std::size_t k = 0; k < o.texts.size(); ++k) {
                message.setText("");
                r.EquationText = o.texts[k];
                r.Operation = 10;
                engine.RunGraphRequest(r, surface, message, message);
                if (r.ErrorCode == 0) graphOne(k);
            }
        }

        if (picture) {
            const std::string problem = picture->savePng(o.pngPath);
            if (!problem.empty()) {
                err << "quorvane-cli: " << problem << "\n";
                return 1;
            }
        }

        JsonWriter json(out);
        json.beginObject();
        addCheckKeys(json, r, message.text());
        json.field("Outcome", r.Outcome);
        json.field("GraphKind", r.GraphKind);
        reals(json, "KeyPointX", r.KeyPointX);
        reals(json, "KeyPointY", r.KeyPointY);
        json.field("AnchorX", r.AnchorX);
        json.field("AnchorY", r.AnchorY);
        json.field("AsymptoteX", r.AsymptoteX);
        json.field("AsymptoteY", r.AsymptoteY);
        if (board) {
            json.field("Score", r.Score);
            json.field("HitsThisShot", r.HitsThisShot);
            json.field("RerodLeft", r.RerodLeft);
            json.field("StopFlag", r.StopFlag);
            json.key("Board").beginArray();
            for (int cell = 0; cell < GraphRequest::BoardCells; ++cell) {
                if (r.Board[cell] == 0) continue;
                json.beginArray().value(cell % 21 - 10).value(cell / 21 - 8).value(r.Board[cell]).endArray();
            }
            json.endArray();
        }
        if (o.segments) {
            json.key("Segments").beginArray();
            for (const auto& q : surface.segments())
                json.beginArray().value(q[0]).value(q[1]).value(q[2]).value(q[3]).endArray();
            json.endArray();
        }
        json.endObject();
        out << "\n";
        return 0;
    } catch (const UsageError& e) {
        return usage(err, e.message);
    }
}

int RunCompileCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    try {
        const Options o = parseOptions(args, false, true);
        std::string text = o.text;
        for (char& c : text)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        Expression expression;
        const bool ok = expression.compile(text);
        bool failed = !ok;
        float value = 0.0f;
        if (o.at && ok) value = expression.evaluate(*o.at, *o.at, failed);
        JsonWriter json(out);
        json.beginObject();
        json.field("EvalFailed", static_cast<std::int16_t>(failed ? -1 : 0));
        json.key("CodeList").beginArray();
        for (int k = 0; ok && k < expression.codeCount(); ++k)
            json.value(static_cast<int>(expression.code(k)));
        json.endArray();
        json.key("ConstantTable").beginArray();
        for (int slot = Expression::FirstTextConstant; ok && slot <= expression.constantCount(); ++slot)
            json.value(expression.constant(slot));
        json.endArray();
        if (o.at && ok) {
            json.key("Value");
            if (failed)
                json.null();
            else
                json.value(value);
        }
        json.endObject();
        out << "\n";
        return 0;
    } catch (const UsageError& e) {
        return usage(err, e.message);
    }
}

}  // namespace quorvane
