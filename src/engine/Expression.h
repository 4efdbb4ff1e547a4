#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace quorvane {

// A compiled expression: a postfix code list over a constant table, run by a stack machine in
// single precision. Compile once, evaluate per sample; evaluation allocates nothing.
//
// Codes: -k pushes constant slot k; 0 add, 1 subtract, 2 multiply, 3 divide, 4 power, 5 push X,
// 6 negate, 7 push Y, 8 apply the function whose number follows, 9 equals.
// Slots 1..8 are the template registers QA..QH, slot 9 is pi, numbers in the text take 10, 11, ...
class Expression {
public:
    static constexpr int MaxCodes = 512;
    static constexpr int MaxConstants = 256;
    static constexpr int FirstTextConstant = 10;
    static constexpr float Pi = 3.141593f;

    using Registers = std::array<float, 8>;  // QA..QH

    // Replaces the compiled expression with the postfix form of text; false when the text is not a
    // well-formed expression (or does not fit the tables).
    bool compile(std::string_view text, const Registers& registers);
    bool compile(std::string_view text) { return compile(text, Registers{}); }

    // Evaluates with X = x and Y = y. failed is set when a domain guard or an arithmetic fault
    // (overflow, not a number) stops the evaluation; the result is then meaningless.
    float evaluate(float x, float y, bool& failed);

    bool compiled() const { return compiled_; }
    int codeCount() const { return codeCount_; }
    std::int16_t code(int index) const { return codes_[index]; }
    int constantCount() const { return constantCount_; }  // highest slot in use
    float constant(int slot) const { return constants_[slot]; }

private:
    struct Operator {
        std::int16_t code;
        std::int16_t precedence;
    };
    // The code list as the evaluator runs it: the top of the stack is kept apart, and an operand
    // pushed just before a binary operator is folded into it. Results are the same, op by op.
    // Binary operations are split by where their right operand comes from (the stack, a constant,
    // X or Y), so each step is one jump; a whole constant exponent has its own step.
    enum class Op : std::uint8_t {
        PushConstant,
        PushX,
        PushY,
        Negate,
        Function,
        Equals,
        Add,
        Subtract,
        Multiply,
        Divide,
        Power,  // right operand: the stack's top
        AddConstant,
        SubtractConstant,
        MultiplyConstant,
        DivideConstant,
        PowerConstant,
        PowerWhole,
        AddX,
        SubtractX,
        MultiplyX,
        DivideX,
        PowerX,
        AddY,
        SubtractY,
        MultiplyY,
        DivideY,
        PowerY,
        PushXPowerWhole,  // X raised to a whole constant exponent, pushed
        PushYPowerWhole,
        PushConstantTimesX,  // c * X, pushed
        PushConstantTimesY,
        PushConstantTimesXPower,  // c * X^n, pushed
        PushConstantTimesYPower,
    };
    struct Instruction {
        Op op;
        std::int8_t function;
        std::int16_t whole;  // PowerWhole: the exponent
        float value;
    };
    void buildProgram();
    bool stackIsSound() const;
    bool emitCode(std::int16_t code);
    bool popOperator(int index);
    bool fail();

    std::array<std::int16_t, MaxCodes> codes_{};
    int codeCount_ = 0;
    std::array<float, MaxConstants + 1> constants_{};
    int constantCount_ = 0;
    std::array<Operator, MaxCodes> operators_{};
    std::array<std::int16_t, MaxCodes> functions_{};
    int functionTop_ = 0;
    std::array<float, MaxCodes> values_{};
    std::array<Instruction, MaxCodes> program_{};
    int programCount_ = 0;
    bool compiled_ = false;
};

}  // namespace quorvane
