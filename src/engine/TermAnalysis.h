#pragma once

#include <array>
#include <string>
#include <string_view>

namespace quorvane {

class Expression;

// The equation as coefficients: sum over the term kinds + constant = 0, where kind 1 is
// A(GX+H)^2, 2 is A(GX+H), 4 is A(GY+H)^2, 5 is A(GY+H), and kinds 3 and 6 are the X and Y factors
// of a product A3*A6*(G3X+H3)(G6Y+H6). A kind is present when its A is nonzero.
struct TermFields {
    std::array<float, 7> coef{};
    std::array<float, 7> scale{};
    std::array<float, 7> shift{};
    float constant = 0.0f;
};

enum class TermAnalysisResult {
    Fits,            // the equation is a line or conic of the recognised families
    DoesNotFit,      // some term has another shape
    CannotEvaluate,  // a coefficient could not be evaluated
};

// Reads the normalised equation (ended by a blank) term by term. Every coefficient text is
// compiled into expression and evaluated; workingText receives each text before it is compiled.
TermAnalysisResult AnalyseTerms(std::string_view normalised, Expression& expression, std::string& workingText,
                                TermFields& fields);

}  // namespace quorvane
