#include "stale_results.h"

namespace varnuk::test {
namespace {

constexpr int External = 0;
constexpr int Internal = 1;
constexpr int Formula = 0;

constexpr char NoData[] = "螺纹无参数";

// Every limit pair of each page, maximum first.
const std::vector<LimitPair> ExternalPairs = {{"w5", "w6"}, {"w9", "w10"}, {"w13", "w14"}};
const std::vector<LimitPair> InternalPairs = {{"w21", "w20"}, {"w25", "w24"}, {"w29", "w28"}};
const std::vector<LimitPair> StubPairs = {{"s5", "s6"},   {"s9", "s10"},  {"s13", "s14"},
                                          {"s18", "s17"}, {"s22", "s21"}, {"s26", "s25"}};

// 1-5 with the 2.886 wire: a series thread that every page computes in full.
ExtremeCase external(std::string title, const char* D, const char* n, const char* classOption,
                     const char* message = "") {
    return {std::move(title),
            "Form21",
            External,
            {{"txtmd", "1"}, {"txtw4", "5"}, {"txtd01", "2.886"}, {"Op1", "on"}},
            {{"txtmd", D}, {"txtw4", n}, {"txtd01", "0.118"}, {classOption, "on"}},
            "Command101",
            message,
            ExternalPairs};
}

// 1-1/2-4 2G: a series thread whose plugs both exist and have gauge tolerances.
ExtremeCase internal(std::string title, const char* whole, const char* numerator, const char* denominator,
                     const char* n, const char* classOption, const char* message) {
    return {std::move(title),
            "Form21",
            Internal,
            {{"txtw100", "1"},
             {"txtw200", "1"},
             {"txtw300", "2"},
             {"txtw400", "4"},
             {"txtd02", "3.287"},
             {"Op10", "on"}},
            {{"txtw100", whole},
             {"txtw200", numerator},
             {"txtw300", denominator},
             {"txtw400", n},
             {"txtd02", "0.118"},
             {classOption, "on"}},
            "Command10",
            message,
            InternalPairs};
}

ExtremeCase stub(std::string title, const char* D, const char* n, const char* message) {
    return {std::move(title),
            "Form18",
            Formula,
            {{"txtmd", "1"}, {"txts4", "5"}, {"txtd01", "2.886"}},
            {{"txtmd", D}, {"txts4", n}, {"txtd01", "0.118"}},
            "Command5",
            message,
            StubPairs};
}

// The Stub ACME series page shows the standard's own limits for a picked size: nothing is typed there.
const std::vector<ExtremeCase> Cases = {
    // So fine a pitch leaves no root flat (1/4-300 showed -0.01 in w18 and Text1).
    external("external 1/4-300 2G", "0.25", "300", "Op1"),
    external("external 1/4-300 3G", "0.25", "300", "Op2"),
    external("external 1/4-508 (0.05 mm) 4G", "0.25", "508", "Op3"),
    external("external 1/4-1000 2G", "0.25", "1000", "Op1"),
    external("external 20-1000 3G, a large size on a fine pitch", "20", "1000", "Op2"),
    external("external 0.05-100 4G, a tiny size", "0.05", "100", "Op3"),
    external("external 1/2-2.3 2G, just short of the core stop", "0.5", "2.3", "Op1"),
    external("external 1/2-2.3 4G, just short of the core stop", "0.5", "2.3", "Op3"),
    external("external 1000-1 3G, a huge size", "1000", "1", "Op2"),

    // The NOT GO plug's major diameter, 6.152, would lie below its pitch diameter, 6.164.
    internal("internal 1/4-32 2G", "0", "1", "4", "32", "Op10", NoData),
    internal("internal 1/4-300 2G", "0", "1", "4", "300", "Op10", NoData),
    internal("internal 1/4-1000 4G", "0", "1", "4", "1000", "Op30", NoData),
    internal("internal 6-60 2G", "6", "", "", "60", "Op10", NoData),
    internal("internal 0.52-2 2G, just short of the core stop", "0", "13", "25", "2", "Op10", ""),
    internal("internal 0.52-2 3G, just short of the core stop", "0", "13", "25", "2", "Op20", ""),
    internal("internal 1000-1 2G, no gauge tolerance for 1 per inch", "1000", "", "", "1", "Op10", NoData),
    internal("internal 1/20-100 3G, a tiny size", "0", "1", "20", "100", "Op20", NoData),

    // Off the series the NOT GO plug is often one that cannot be made (T reaches 0.175p).
    stub("Stub ACME 5-10", "5", "10", NoData),
    stub("Stub ACME 5-16", "5", "16", NoData),
    stub("Stub ACME 1/4-300", "0.25", "300", NoData),
    stub("Stub ACME 1/4-1000", "0.25", "1000", NoData),
    stub("Stub ACME 0.05-100, a tiny size", "0.05", "100", NoData),
    stub("Stub ACME 1/2-1.8, just short of the core stop", "0.5", "1.8", ""),
    stub("Stub ACME 2-2", "2", "2", ""),
    stub("Stub ACME 1000-1, a huge size", "1000", "1", NoData),
};

INSTANTIATE_TEST_SUITE_P(Acme, ExtremeResults, testing::ValuesIn(Cases));

}  // namespace
}  // namespace varnuk::test
