// Evaluation runs once per plotted point and must not allocate: this binary counts every
// allocation made through the global operator new.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/Expression.h"

namespace {
std::atomic<long> allocations{0};
}

void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace quorvane {
namespace {

TEST(EvaluationAllocation, EvaluatingACompiledExpressionAllocatesNothing) {
    for (const char* text : {"X^2+2*X+1", "SIN(X)*COS(X)", "3*X^3-2*X^2", "1/(X-2)+3", "SQR(ABS(X))",
                             "EXP(-1*X^2)", "QA*SQR(QC+QD*(QG*X+QH)^2)+QE"}) {
        Expression e;
        ASSERT_TRUE(e.compile(text, {1, 0, 1, 1, 0, 0, 1, 0}));
        const long before = allocations.load();
        float sum = 0;
        for (int k = 0; k < 1000; ++k) {
            bool failed = false;
            sum += e.evaluate(k * 0.01f - 5, k * 0.01f - 5, failed);
        }
        EXPECT_EQ(allocations.load(), before) << text;
        EXPECT_TRUE(sum == sum);
    }
}

}  // namespace
}  // namespace quorvane
