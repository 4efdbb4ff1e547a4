/*
 * Implements the check, graph and compile subcommands of the command-line tool. AddEngineCommands
 * registers them with CLI11, and each callback collects the leftover words as texts and calls its
 * Run function. Every Run function validates its arguments by throwing BadArguments, which it
 * catches itself to print the message followed by the command's usage. check and graph set up a
 * GraphSession's request the way the chosen mode's screen would (prepareRequest), check or graph
 * the equations, and print the request's fields as ordered JSON. compile compiles one expression
 * and prints its code list, its constants and, with --at, its value.
 */
#include "cli/EngineCommands.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "cli/PictureGrid.h"
#include "cli/PictureOutput.h"
#include "cli/SegmentRecordingSurface.h"
#include "cli/support/CommandLine.h"
#include "engine/GraphSession.h"
#include "engine/figures/GameFigures.h"
#include "grapher/GraphSlots.h"
#include "grapher/GridScale.h"
#include "platform/MessageLine.h"
#include "platform/NullPlotSurface.h"

namespace quorvane {

namespace {

using Json = nlohmann::ordered_json;

// These usage texts are printed after a BadArguments message, and each is also handed to SetUsage
// for its subcommand.
constexpr const char* CheckUsage = "usage: quorvane-cli check [--mode N] EQUATION";
constexpr const char* GraphUsage =
    "usage: quorvane-cli graph [--mode N] [--grid 1|2|3 | --bounds XMIN,XMAX,YMIN,YMAX] [--no-draw]\n"
    "                          [--tracker-shot N] [--tracker-flag N] [--globs X,Y;... --absorbers X,Y;...]\n"
    "                          [--png FILE] [--segments] (EQUATION... | --terms A1,G1,H1,...,A6,G6,H6,C)";
constexpr const char* CompileUsage = "usage: quorvane-cli compile EXPRESSION [--at X]";

// A word that does not fit its command; the command prints it with its usage (exit 2).
struct BadArguments {
    // usageError prefixes this with "quorvane-cli: " and follows it with the usage text.
    std::string message;
};

// Accepts only whole base-10 text. errno catches out-of-range values, and *end must be the
// terminator, so "12x" fails. Empty text is refused first because strtol would read it as 0 with
// no error.
bool parseInt(const std::string& text, long& value) {
    if (text.empty()) return false;
    errno = 0;
    char* end = nullptr;
    value = std::strtol(text.c_str(), &end, 10);
    return errno == 0 && *end == '\0';
}

// Uses the same rules as parseInt but through strtod, so forms such as 1e3 are accepted. The
// double is narrowed to float only after the whole text has been read.
bool parseReal(const std::string& text, float& value) {
    if (text.empty()) return false;
    errno = 0;
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    if (errno != 0 || *end != '\0') return false;
    value = static_cast<float>(v);
    return true;
}

// Splits at every comma and needs exactly count pieces. "1,2,3,4" with count 4 gives four values,
// "1,2,3" throws bad, and an empty piece such as "1,,2" fails in parseReal.
std::vector<float> parseRealList(const std::string& text, std::size_t count, const std::string& option) {
    const BadArguments bad{option + " takes " + std::to_string(count) + " numbers"};
    std::vector<float> values;
    std::size_t start = 0;
    // The test uses <= so that text ending in a comma still yields one more, empty, piece to
    // reject; the loop leaves through the npos break after the last piece.
    while (start <= text.size()) {
        const std::size_t comma = text.find(',', start);
        const std::string piece =
            text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        float v = 0;
        if (!parseReal(piece, v)) throw bad;
        values.push_back(v);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    if (values.size() != count) throw bad;
    return values;
}

// "x,y;x,y;..." of lattice points of the games' grid.
std::vector<std::pair<int, int>> parseLattice(const std::string& text, const std::string& option) {
    std::vector<std::pair<int, int>> points;
    std::size_t start = 0;
    // A trailing ";" simply ends the loop because start then equals size. An empty piece, as in
    // "1,2;;3,4" or a leading ";", has no comma and throws.
    while (start < text.size()) {
        std::size_t end = text.find(';', start);
        if (end == std::string::npos) end = text.size();
        const std::string piece = text.substr(start, end - start);
        const std::size_t comma = piece.find(',');
        long x = 0, y = 0;
        // The ranges match the board that placeBoard indexes with offsets of 10 and 8, giving
        // columns 0..20 and rows 0..16.
        if (comma == std::string::npos || !parseInt(piece.substr(0, comma), x) ||
            !parseInt(piece.substr(comma + 1), y) || x < -10 || x > 10 || y < -8 || y > 8)
            throw BadArguments{option + " takes lattice points x,y;x,y;... with x in -10..10 and y in -8..8"};
        points.emplace_back(static_cast<int>(x), static_cast<int>(y));
        start = end + 1;
    }
    // Only an empty option value arrives here with no points.
    if (points.empty()) throw BadArguments{option + " needs at least one point"};
    return points;
}

// The words that are not options are the equations; a word that looks like a long option is not one.
void refuseUnknownOptions(const EngineArguments& args) {
    // A bare "--" (size 2) and single-dash words such as "-x" or "-3" pass through as equation
    // text; only words of three or more characters that start with "--" are refused.
    for (const auto& word : args.texts)
        if (word.size() > 2 && word.rfind("--", 0) == 0) throw BadArguments{"unknown option " + word};
}

// The graph command's arguments, checked and read.
struct GraphJob {
    int mode = 2;
    // 0 means --grid was not given; in the grapher's mode prepareRequest then uses grid 1.
    int grid = 0;
    // Holds XMIN, XMAX, YMIN and YMAX, with each pair strictly increasing once checked.
    std::optional<std::array<float, 4>> bounds;
    // When present this holds exactly 19 numbers: six triples of coefficient, scale and shift,
    // then the constant.
    std::optional<std::vector<float>> terms;
    std::vector<std::pair<int, int>> globs;
    std::vector<std::pair<int, int>> absorbers;
};

GraphJob readGraphArguments(const EngineArguments& a) {
    refuseUnknownOptions(a);
    GraphJob job;
    job.mode = a.mode.value_or(2);
    job.grid = a.grid;
    if (a.bounds) {
        const std::vector<float> b = parseRealList(*a.bounds, 4, "--bounds");
        // Written as !(a < b) so that a NaN bound, which strtod accepts, fails here as well.
        if (!(b[0] < b[1]) || !(b[2] < b[3]))
            throw BadArguments{"--bounds needs XMIN < XMAX and YMIN < YMAX"};
        job.bounds = std::array<float, 4>{b[0], b[1], b[2], b[3]};
    }
    if (a.terms) job.terms = parseRealList(*a.terms, 19, "--terms");
    if (a.globs) job.globs = parseLattice(*a.globs, "--globs");
    if (a.absorbers) job.absorbers = parseLattice(*a.absorbers, "--absorbers");
    // The combination checks run after all parsing, so a malformed option value is reported before
    // any conflict between options, and only the first failing check is reported.
    if (a.texts.empty() && !job.terms) throw BadArguments{"no equation given"};
    if (job.grid != 0 && job.bounds) throw BadArguments{"--grid and --bounds exclude each other"};
    // The JSON holds only the last equation's request fields, so several equations need a picture
    // or a segment log to show each of them.
    if (a.texts.size() > 1 && a.pngPath.empty() && !a.segments)
        throw BadArguments{"several equations need --png or --segments"};
    if (a.texts.size() > 10) throw BadArguments{"at most ten equations"};
    if (job.terms && !a.texts.empty()) throw BadArguments{"--terms replaces the equation"};
    // Globs and absorbers sit on the games' board, so only modes 0 and 1 (Novice and Expert in the
    // --mode help) take them.
    if ((!job.globs.empty() || !job.absorbers.empty()) && job.mode != 0 && job.mode != 1)
        throw BadArguments{"--globs and --absorbers need --mode 0 or 1"};
    return job;
}

// check and compile take exactly one text.
const std::string& onlyText(const EngineArguments& a) {
    refuseUnknownOptions(a);
    if (a.texts.empty()) throw BadArguments{"no equation given"};
    if (a.texts.size() > 1) throw BadArguments{"more than one equation given"};
    return a.texts.front();
}

// The bound as the grapher would show it: the shortest text that reads back as the same single.
std::string boundText(float value) {
    // Tries 1 to 9 significant digits and stops at the first text that strtof reads back as
    // exactly this float. 0.1f stops at "0.1" with one digit; a value needing all nine keeps the
    // nine-digit text, which always reads back as the same float.
    char buf[32];
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(buf, nullptr) == value) break;
    }
    return buf;
}

// Sets up the request as the screen of the mode would; in the grapher's mode its scale as well.
void prepareRequest(GraphRequest& r, GridScale& scale, int mode, int grid,
                    const std::optional<std::array<float, 4>>& bounds, int trackerShot, int trackerFlag) {
    // Only the grapher's mode derives the request's range from a GridScale through ComputeScale.
    // The other modes start from the mode's standard grid, and any --bounds values are written
    // straight over it.
    if (mode == static_cast<int>(GraphMode::Grapher)) {
        r.Mode = static_cast<std::int16_t>(GraphMode::Grapher);
        if (bounds) {
            // Other bounds take the layout of grid 1.
            scale = StartingScale(1);
            const auto& b = *bounds;
            scale.bounds.XMin = b[0];
            scale.bounds.XMax = b[1];
            scale.bounds.YMin = b[2];
            scale.bounds.YMax = b[3];
            // The shortest texts let the grid show a bound typed as 0.1 as "0.1"; they are set
            // before RecomputeLabelDecimals runs.
            scale.XMinText = boundText(b[0]);
            scale.XMaxText = boundText(b[1]);
            scale.YMinText = boundText(b[2]);
            scale.YMaxText = boundText(b[3]);
            scale.piFlags = {};
            RecomputeLabelDecimals(scale);
        } else {
            scale = StartingScale(grid == 0 ? 1 : grid);
        }
        ComputeScale(scale, r);
    } else {
        SetUpStandardGrid(r, static_cast<std::int16_t>(mode));
        if (bounds) {
            r.XMin = (*bounds)[0];
            r.XMax = (*bounds)[1];
            r.YMin = (*bounds)[2];
            r.YMax = (*bounds)[3];
        }
    }
    // These are set after either branch, so every mode starts with the same pen. The tracker
    // values are narrowed to 16 bits, and the CLI11 range checks on those options keep them inside
    // that range.
    r.PenColour = 255;
    r.PenStyle = 0;
    r.TrackerShot = static_cast<std::int16_t>(trackerShot);
    r.TrackerFlag = static_cast<std::int16_t>(trackerFlag);
}

template <std::size_t N>
Json reals(const std::array<float, N>& values) {
    Json list = Json::array();
    for (float v : values)
        list.push_back(JsonReal(v));
    return list;
}

// ordered_json keeps insertion order, so the keys appear in the output in the order they are
// written here.
void addCheckKeys(Json& json, const GraphRequest& r, const std::string& message) {
    json["ErrorCode"] = r.ErrorCode;
    json["Message"] = JsonText(message);
    json["PlotText"] = JsonText(r.PlotText);
    json["IsYOfX"] = r.IsYOfX;
    json["IsXOfY"] = r.IsXOfY;
    json["HasCoefficients"] = r.HasCoefficients;
    json["IsGeneral"] = r.IsGeneral;
    json["TermCoef"] = reals(r.TermCoef);
    json["TermScale"] = reals(r.TermScale);
    json["TermShift"] = reals(r.TermShift);
    json["ConstantTerm"] = JsonReal(r.ConstantTerm);
}

void usageError(CommandIo& io, const std::string& problem, const char* usage) {
    UsageError(io, "quorvane-cli: " + problem + "\n" + usage);
}

// Places the globs and absorbers of --globs and --absorbers on the board and draws them.
void placeBoard(GraphRequest& r, PlotSurface& surface, const GraphJob& job) {
    // Maps lattice x -10..10 and y -8..8 to column 0..20 and row 0..16; for example, (3,-2)
    // becomes column 13, row 6, cell 6*BoardColumns+13.
    auto place = [&](const std::pair<int, int>& p, std::int16_t value) {
        const int column = p.first + 10, row = p.second + 8;
        r.Board[row * GraphRequest::BoardColumns + column] = value;
        // Globs (1) and absorbers (2) both count toward their column and row totals, but only
        // globs add to RerodLeft. A point listed twice is counted twice, while its cell keeps the
        // last value written.
        ++r.ColumnRerod[column];
        ++r.RowRerod[row];
        if (value == 1) ++r.RerodLeft;
        surface.moveTo(LatticePixelX(p.first), LatticePixelY(p.second));
        if (value == 1)
            DrawGlob(surface, -1);
        else
            DrawAbsorber(surface);
    };
    for (const auto& g : job.globs)
        place(g, 1);
    for (const auto& a : job.absorbers)
        place(a, 2);
    // Leaves the board as at the start of the first shot, with no hits yet.
    r.ShotNumber = 1;
    r.HitsThisShot = 0;
    r.RedrawOnly = -1;  // no sounds and no pauses
}

}  // namespace

// Checks without graphing, using grid 0 and no bounds, so the grapher's mode falls back to grid 1.
// The message line collects what the check would show, and it is printed with the request's
// fields.
void RunCheckCommand(const EngineArguments& args, CommandIo& io) {
    try {
        const std::string& text = onlyText(args);
        const int mode = args.mode.value_or(2);
        GraphSession session(static_cast<GraphMode>(mode));
        GridScale scale;
        prepareRequest(session.request(), scale, mode, 0, std::nullopt, 0, 0);
        // Runs after prepareRequest, in the same order as RunGraphCommand.
        session.initialise();
        StoredMessageLine message;
        session.check(text, message);
        Json json = Json::object();
        addCheckKeys(json, session.request(), message.text());
        PrintJson(io, json);
    } catch (const BadArguments& e) {
        usageError(io, e.message, CheckUsage);
    }
}

void RunGraphCommand(const EngineArguments& args, CommandIo& io, PictureMaker* pictures) {
    try {
        const GraphJob job = readGraphArguments(args);
        GraphSession session(static_cast<GraphMode>(job.mode));
        GraphRequest& r = session.request();
        GridScale scale;
        StoredMessageLine message;
        prepareRequest(r, scale, job.mode, job.grid, job.bounds, args.trackerShot, args.trackerFlag);
        const bool grapher = session.mode() == GraphMode::Grapher;
        const bool board = !job.globs.empty() || !job.absorbers.empty();

        // Where the graphs go: a picture for --png, else nowhere; every line and point is kept.
        NullPlotSurface nowhere;
        std::unique_ptr<Picture> picture;
        if (!args.pngPath.empty()) {
            // pictures is null when the build has no picture maker; only --png needs one, so this
            // is refused only in that case.
            if (pictures == nullptr) throw BadArguments{"this build of quorvane-cli writes no pictures"};
            picture =
                grapher ? pictures->make(scale.gridWidth(), scale.gridHeight()) : pictures->make(601, 481);
        }
        PlotSurface& target = picture ? picture->surface() : nowhere;
        // Wraps the target so drawn segments are logged. Recording stays off while the grid and
        // board are drawn, so --segments lists only what the graphs themselves draw.
        SegmentRecordingSurface surface(target);
        surface.record(false);
        if (picture) DrawPictureGrid(surface, scale, r);
        if (board) placeBoard(r, surface, job);
        surface.record(true);
        // The pen width is set after the grid and board are drawn, so it applies to the graphs.
        surface.setPenWidth(2);

        session.initialise();
        if (args.noDraw) r.DrawEnabled = 0;

        // Each graph in its own slot of the grapher (its colour and its part of the segment log).
        auto prepareSlot = [&](std::size_t index) {
            // In the grapher, equation k goes into slot k+1; in the other modes the pen is reset
            // to 255 before each graph.
            if (grapher)
                GraphSlots::prepareRequest(r, static_cast<int>(index) + 1);
            else
                r.PenColour = 255;
        };
        if (job.terms) {
            const auto& t = *job.terms;
            TermSet terms;
            // Term kinds run from 1 to 6 and are read from triples in --terms order: kind 2's
            // coefficient, scale and shift are t[3], t[4] and t[5], and t[18] is the constant.
            for (int kind = 1; kind <= 6; ++kind) {
                terms.coef[kind] = t[(kind - 1) * 3];
                terms.scale[kind] = t[(kind - 1) * 3 + 1];
                terms.shift[kind] = t[(kind - 1) * 3 + 2];
            }
            terms.constant = t[18];
            prepareSlot(0);
            session.graphTerms(terms, surface, message);
        } else {
            for (std::size_t k = 0; k < args.texts.size(); ++k) {
                message.setText("");
                // The message is cleared for each equation, so the printed Message belongs to the
                // last one. An equation that check rejects is skipped rather than graphed, and the
                // loop carries on.
                if (!session.check(args.texts[k], message).accepted()) continue;
                prepareSlot(k);
                session.graph(surface, message);
            }
        }

        if (picture) {
            // The picture is saved before any JSON is printed; if saving fails, the command ends
            // with exit code 1 and prints no JSON.
            const std::string problem = picture->savePng(args.pngPath);
            if (!problem.empty()) {
                io.err << "quorvane-cli: " << problem << "\n";
                io.exitCode = 1;
                return;
            }
        }

        Json json = Json::object();
        addCheckKeys(json, r, message.text());
        json["Outcome"] = r.Outcome;
        json["GraphKind"] = r.GraphKind;
        json["KeyPointX"] = reals(r.KeyPointX);
        json["KeyPointY"] = reals(r.KeyPointY);
        json["AnchorX"] = JsonReal(r.AnchorX);
        json["AnchorY"] = JsonReal(r.AnchorY);
        json["AsymptoteX"] = JsonReal(r.AsymptoteX);
        json["AsymptoteY"] = JsonReal(r.AsymptoteY);
        if (board) {
            json["Score"] = r.Score;
            json["HitsThisShot"] = r.HitsThisShot;
            json["RerodLeft"] = r.RerodLeft;
            json["StopFlag"] = r.StopFlag;
            Json cells = Json::array();
            for (int cell = 0; cell < GraphRequest::BoardCells; ++cell) {
                if (r.Board[cell] == 0) continue;
                // Converts cells back to lattice coordinates, the inverse of placeBoard: cell
                // 6*BoardColumns+13 gives (3,-2). Each entry is x, y, value, and empty cells are
                // left out.
                cells.push_back({cell % GraphRequest::BoardColumns - 10,
                                 cell / GraphRequest::BoardColumns - 8, r.Board[cell]});
            }
            json["Board"] = std::move(cells);
        }
        if (args.segments) {
            Json segments = Json::array();
            for (const auto& q : surface.segments())
                segments.push_back({q[0], q[1], q[2], q[3]});
            json["Segments"] = std::move(segments);
        }
        PrintJson(io, json);
    } catch (const BadArguments& e) {
        usageError(io, e.message, GraphUsage);
    }
}

void RunCompileCommand(const EngineArguments& args, CommandIo& io) {
    try {
        // The text is copied because it is upper-cased below, which leaves args unchanged.
        std::string text = onlyText(args);
        std::optional<float> at;
        if (args.at) {
            float v = 0;
            if (!parseReal(*args.at, v)) throw BadArguments{"--at needs a number"};
            at = v;
        }
        // Only ASCII a-z are upper-cased; every other character passes through unchanged.
        for (char& c : text)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        Expression expression;
        const bool ok = expression.compile(text);
        bool failed = !ok;
        float value = 0.0f;
        // The --at value is passed as both of evaluate's first two arguments; failed is passed in
        // and may be set by the call.
        if (at && ok) value = expression.evaluate(*at, *at, failed);
        Json json = Json::object();
        // -1 means either the compile or the evaluation failed, 0 means neither did; without --at
        // only the compile counts.
        json["EvalFailed"] = failed ? -1 : 0;
        Json codes = Json::array();
        for (int k = 0; ok && k < expression.codeCount(); ++k)
            codes.push_back(static_cast<int>(expression.code(k)));
        json["CodeList"] = std::move(codes);
        Json constants = Json::array();
        // Covers the slots from FirstTextConstant up to and including constantCount; both lists
        // stay empty when compile fails.
        for (int slot = Expression::FirstTextConstant; ok && slot <= expression.constantCount(); ++slot)
            constants.push_back(JsonReal(expression.constant(slot)));
        json["ConstantTable"] = std::move(constants);
        // The key appears only with --at and a successful compile, and holds null if evaluation
        // failed.
        if (at && ok) json["Value"] = failed ? Json(nullptr) : JsonReal(value);
        PrintJson(io, json);
    } catch (const BadArguments& e) {
        usageError(io, e.message, CompileUsage);
    }
}

void AddEngineCommands(CLI::App& app, CommandIo& io, std::shared_ptr<PictureMaker> pictures) {
    // Every word that is not an option is kept (allow_extras), in order, so that an equation may
    // start with a minus sign; the commands refuse the words that look like long options.
    auto command = [&app](const char* name, const char* description, const char* usage) {
        CLI::App* sub = app.add_subcommand(name, description);
        SetUsage(*sub, usage);
        sub->allow_extras();
        return sub;
    };
    auto mode = [](CLI::App* sub, EngineArguments& args) {
        sub->add_option("--mode", args.mode, "0 Novice, 1 Expert, 2 grapher, 3 practice, 4 Tracker")
            ->check(CLI::Range(0, 4));
    };

    // Each subcommand's arguments live in a shared_ptr held by its callback, so they outlive this
    // function. io is captured by reference, so it must outlive app's parsing.
    auto check = std::make_shared<EngineArguments>();
    CLI::App* checkCommand = command("check", "Checks an equation as the screens do", CheckUsage);
    mode(checkCommand, *check);
    checkCommand->callback([&io, check, checkCommand] {
        check->texts = checkCommand->remaining();
        RunCheckCommand(*check, io);
    });

    auto graph = std::make_shared<EngineArguments>();
    CLI::App* graphCommand = command("graph", "Checks and graphs equations", GraphUsage);
    mode(graphCommand, *graph);
    // CLI11 limits --grid to 1..3, so 0 remains the not-given default.
    graphCommand->add_option("--grid", graph->grid)->check(CLI::Range(1, 3));
    graphCommand->add_option("--bounds", graph->bounds);
    graphCommand->add_option("--terms", graph->terms);
    graphCommand->add_flag("--no-draw", graph->noDraw);
    graphCommand->add_option("--tracker-shot", graph->trackerShot)->check(CLI::Range(-32768, 32767));
    graphCommand->add_option("--tracker-flag", graph->trackerFlag)->check(CLI::Range(-32768, 32767));
    graphCommand->add_option("--globs", graph->globs);
    graphCommand->add_option("--absorbers", graph->absorbers);
    graphCommand->add_option("--png", graph->pngPath);
    graphCommand->add_flag("--segments", graph->segments);
    // Capturing the shared_ptr by value keeps the picture maker alive for the callback; it is
    // passed on as a raw pointer, which is null when there is no picture maker.
    graphCommand->callback([&io, graph, graphCommand, pictures] {
        graph->texts = graphCommand->remaining();
        RunGraphCommand(*graph, io, pictures.get());
    });

    auto compile = std::make_shared<EngineArguments>();
    CLI::App* compileCommand = command("compile", "Compiles an expression and evaluates it", CompileUsage);
    compileCommand->add_option("--at", compile->at);
    compileCommand->callback([&io, compile, compileCommand] {
        compile->texts = compileCommand->remaining();
        RunCompileCommand(*compile, io);
    });
}

}  // namespace quorvane
