/*
 * Checks the two guards on turned parts, requireStepsAndBores and requireHolesInside, which return
 * for a part that can be made and throw CalculationStopped for one that cannot. Tables of named
 * shapes go through expectCases, which runs every row and compares only whether it threw. A step
 * or bore is written as diameter, start, end, with positions measured from one end of the part.
 * The decimal test calls the guard directly, because its shapes share computed ends.
 */
#include "weights/parts/part_shapes.h"

#include <gtest/gtest.h>

#include <functional>

#include "common/calculation_stop.h"

namespace varnuk::parts {
namespace {

// The check is held as a callable so that the shape is tried inside expectCases, under its label,
// and not while the table is built.
struct Case {
    const char* what;
    std::function<void()> check;
    bool exists;
};

// EXPECT rather than ASSERT lets the later rows run after a failure, and the trace, scoped to one
// turn of the loop, names the row that failed.
void expectCases(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.exists) {
            EXPECT_NO_THROW(c.check());
        } else {
            EXPECT_THROW(c.check(), CalculationStopped);
        }
    }
}

// A flanged sleeve of length 100: a flange of 160 by 20, a body of 90; a bore of 60 from the flange
// end, 30 deep, and one of 40 over the rest.
TEST(StepsAndBores, ABoreIsNarrowerThanEveryStepItRunsThrough) {
    expectCases({
        {"the sleeve",
         [] {
             requireStepsAndBores(100, {{160, 0, 20}, {90, 20, 100}}, {{60, 0, 30}, {40, 30, 100}});
         },
         true},
        {"the first bore as wide as the body it runs into",
         [] {
             // From 20 to 30 this bore of 90 lies in the body of 90 and leaves no wall: equal
             // diameters are refused too.
             requireStepsAndBores(100, {{160, 0, 20}, {90, 20, 100}}, {{90, 0, 30}, {40, 30, 100}});
         },
         false},
        {"the same bore kept inside the flange, wider than the body",
         [] {
             // The bore ends at 20, exactly where the body starts, so it is held against the
             // flange of 160 alone.
             requireStepsAndBores(100, {{160, 0, 20}, {90, 20, 100}}, {{120, 0, 20}, {40, 20, 100}});
         },
         true},
        {"a bore wider than a step of diameter 0, which is no step",
         [] {
             requireStepsAndBores(100, {{0, 0, 20}, {90, 20, 100}}, {{60, 20, 100}});
         },
         true},
        {"a bore of diameter 0 deeper than the part is no bore",
         [] {
             requireStepsAndBores(100, {{160, 0, 20}, {90, 20, 100}}, {{0, 0, 500}});
         },
         true},
        {"but a bore over the rest of the length would begin beyond the part",
         [] {
             requireStepsAndBores(100, {{160, 0, 20}, {90, 20, 100}}, {{0, 0, 500}, {40, 500, 100}});
         },
         false},
    });
}

TEST(StepsAndBores, StepsAndBoresLieOneAfterAnotherWithinTheLength) {
    expectCases({
        {"flanges that fill the length",
         [] {
             requireStepsAndBores(100, {{160, 0, 50}, {160, 50, 100}}, {});
         },
         true},
        {"flanges thicker than the length, no body between",
         [] {
             // The middle step has diameter 0 and is skipped, so the flanges must be compared with
             // each other: the first ends at 60, the other begins at 40.
             requireStepsAndBores(100, {{160, 0, 60}, {0, 60, 40}, {160, 40, 100}}, {});
         },
         false},
        {"a body of negative length",
         [] {
             requireStepsAndBores(100, {{160, 0, 60}, {90, 60, 40}, {160, 40, 100}}, {});
         },
         false},
        {"a right flange thicker than the part",
         [] {
             requireStepsAndBores(100, {{160, -20, 100}}, {});
         },
         false},
        {"a blind bore as deep as the part",
         [] {
             requireStepsAndBores(100, {{90, 0, 100}}, {{40, 0, 100}});
         },
         true},
        {"a blind bore deeper than the part",
         [] {
             requireStepsAndBores(100, {{90, 0, 100}}, {{40, 0, 100.5}});
         },
         false},
        // The second bore has none, and the first ends beyond where the third begins: they overlap.
        {"two bores over one stretch",
         [] {
             requireStepsAndBores(200, {{100, 0, 200}}, {{60, 0, 80}, {0, 80, 50}, {30, 50, 200}});
         },
         false},
        {"the same with no third bore",
         [] {
             requireStepsAndBores(200, {{100, 0, 200}}, {{60, 0, 80}, {0, 80, 50}, {0, 50, 200}});
         },
         true},
    });
}

TEST(StepsAndBores, EndsThatMeetInTheTypedDecimalsMeet) {
    // 50.1 + 50.2 is 100.30000000000001 in binary, a little past 100.3.
    const double t1 = 50.1, t2 = 50.2, L = 100.3;
    // L − t2 comes out a hair below t1, so the body's length is negative by rounding alone and
    // must pass.
    EXPECT_NO_THROW(requireStepsAndBores(L, {{160, 0, t1}, {90, t1, L - t2}, {160, L - t2, L}}, {}));
    EXPECT_NO_THROW(requireStepsAndBores(L, {{160, 0, t1}, {160, t1, t1 + t2}}, {}));
    // An excess of 0.01 is a real one, so the tolerance must stay below it.
    EXPECT_THROW(requireStepsAndBores(L, {{160, 0, t1}, {160, t1, t1 + t2 + 0.01}}, {}), CalculationStopped);
}

// A count or a diameter of 0 means no holes, and the flange is then not looked at, even one of 0.
TEST(FlangeHoles, HolesAreNarrowerThanTheirFlange) {
    expectCases({
        {"8 holes of 20 in 160", [] { requireHolesInside(8, 20, 160); }, true},
        {"no holes, whatever their diameter", [] { requireHolesInside(0, 500, 160); }, true},
        {"holes of diameter 0", [] { requireHolesInside(8, 0, 0); }, true},
        {"holes as wide as the flange", [] { requireHolesInside(8, 160, 160); }, false},
        {"holes in no flange", [] { requireHolesInside(8, 20, 0); }, false},
    });
}

}  // namespace
}  // namespace varnuk::parts
