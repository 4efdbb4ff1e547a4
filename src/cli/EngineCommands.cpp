#include "cli/EngineCommands.h"

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <ostream>

#include "cli/JsonWriter.h"
#include "cli/NullPlotSurface.h"
#include "engine/GraphEngine.h"
#include "grapher/GridScale.h"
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
};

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
        } else if (compileOptions && a == "--at") {
            float v = 0;
            if (!parseReal(value(k), v)) throw UsageError{"--at needs a number"};
            o.at = v;
        } else if (a.size() > 2 && a.rfind("--", 0) == 0) {
            throw UsageError{"unknown option " + a};
        } else if (!haveText) {
            o.text = a;
            haveText = true;
        } else {
            throw UsageError{"more than one equation given"};
        }
    }
    if (!haveText && !(graphOptions && o.terms)) throw UsageError{"no equation given"};
    if (o.grid != 0 && o.bounds) throw UsageError{"--grid and --bounds exclude each other"};
    return o;
}

void prepareRequest(GraphRequest& r, const Options& o) {
    const int mode = o.mode < 0 ? 2 : o.mode;
    if (mode == 2) {
        r.Mode = 2;
        if (o.bounds) {
            GridBounds b;
            b.XMin = (*o.bounds)[0];
            b.XMax = (*o.bounds)[1];
            b.YMin = (*o.bounds)[2];
            b.YMax = (*o.bounds)[3];
            ApplyGridScale(r, b);
        } else {
            ApplyGridScale(r, StartingGrid(o.grid == 0 ? 1 : o.grid));
        }
    } else {
        SetUpStandardGrid(r, static_cast<std::int16_t>(mode));
        if (o.bounds || o.grid != 0) {
            // Other bounds on the standard layout of 30 pixels a unit are the caller's choice.
            if (o.bounds) {
                r.XMin = (*o.bounds)[0];
                r.XMax = (*o.bounds)[1];
                r.YMin = (*o.bounds)[2];
                r.YMax = (*o.bounds)[3];
            }
        }
    }
    r.PenColour = 255;
    r.PenStyle = 0;
    r.TrackerShot = static_cast<std::int16_t>(o.trackerShot);
    r.TrackerFlag = static_cast<std::int16_t>(o.trackerFlag);
}

void addCheckKeys(JsonWriter& json, const GraphRequest& r, const std::string& message) {
    json.add("ErrorCode", r.ErrorCode);
    json.add("Message", message);
    json.add("PlotText", r.PlotText);
    json.add("IsYOfX", r.IsYOfX);
    json.add("IsXOfY", r.IsXOfY);
    json.add("HasCoefficients", r.HasCoefficients);
    json.add("IsGeneral", r.IsGeneral);
    json.addReals("TermCoef", r.TermCoef);
    json.addReals("TermScale", r.TermScale);
    json.addReals("TermShift", r.TermShift);
    json.add("ConstantTerm", r.ConstantTerm);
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
        NullPlotSurface surface;
        StoredMessageLine message;
        prepareRequest(r, o);
        r.Operation = 0;
        engine.RunGraphRequest(r, surface, message, message);
        r.EquationText = o.text;
        r.Operation = 10;
        engine.RunGraphRequest(r, surface, message, message);
        JsonWriter json;
        addCheckKeys(json, r, message.text());
        out << json.str();
        return 0;
    } catch (const UsageError& e) {
        return usage(err, e.message);
    }
}

int RunGraphCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    try {
        const Options o = parseOptions(args, true, false);
        GraphEngine engine;
        GraphRequest r;
        NullPlotSurface surface;
        StoredMessageLine message;
        prepareRequest(r, o);
        r.Operation = 0;
        engine.RunGraphRequest(r, surface, message, message);
        if (o.noDraw) r.DrawEnabled = 0;
        bool graph = true;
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
            r.EquationText = o.text;
        } else {
            r.EquationText = o.text;
            r.Operation = 10;
            engine.RunGraphRequest(r, surface, message, message);
            graph = r.ErrorCode == 0;
        }
        if (graph) {
            r.Operation = 6;
            engine.RunGraphRequest(r, surface, message, message);
        }
        JsonWriter json;
        addCheckKeys(json, r, message.text());
        json.add("Outcome", r.Outcome);
        json.add("GraphKind", r.GraphKind);
        json.addReals("KeyPointX", r.KeyPointX);
        json.addReals("KeyPointY", r.KeyPointY);
        json.add("AnchorX", r.AnchorX);
        json.add("AnchorY", r.AnchorY);
        json.add("AsymptoteX", r.AsymptoteX);
        json.add("AsymptoteY", r.AsymptoteY);
        out << json.str();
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
        JsonWriter json;
        json.add("EvalFailed", static_cast<std::int16_t>(ok ? 0 : -1));
        std::vector<int> codes;
        std::vector<float> constants;
        if (ok) {
            for (int k = 0; k < expression.codeCount(); ++k)
                codes.push_back(expression.code(k));
            for (int slot = Expression::FirstTextConstant; slot <= expression.constantCount(); ++slot)
                constants.push_back(expression.constant(slot));
        }
        json.addIntegers("CodeList", codes);
        json.addReals("ConstantTable", constants);
        if (o.at && ok) {
            bool failed = false;
            const float value = expression.evaluate(*o.at, *o.at, failed);
            json.add("EvalFailed", static_cast<std::int16_t>(failed ? -1 : 0));
            json.addRaw("Value", failed ? "null" : JsonWriter::real(value));
        }
        out << json.str();
        return 0;
    } catch (const UsageError& e) {
        return usage(err, e.message);
    }
}

}  // namespace quorvane
