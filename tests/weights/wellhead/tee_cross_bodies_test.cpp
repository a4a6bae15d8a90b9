// The body rows are checked against the rules the printed tables follow: key counts per window and
// pressure, bores by size, and the stud-and-nut weights as sums of the per-flange weights.
#include "weights/wellhead/tee_cross_bodies.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "common/calculation_stop.h"
#include "common/numbers.h"

namespace varnuk::wellhead {
namespace {

using B = NominalBore;
using P = PressureRating;

std::string keyName(const TeeCrossBodyRow& row) {
    return std::string(caption(row.pressure)) + " " + std::string(caption(row.main)) + " x " +
           std::string(caption(row.branch));
}

double flangeWeight(P pressure, B bore) {
    for (const FlangeStudNutWeight& f : FlangeStudNutWeights) {
        if (f.pressure == pressure && f.bore == bore) return f.weight;
    }
    ADD_FAILURE() << "no stud-and-nut weight for " << caption(pressure) << " " << caption(bore);
    return 0;
}

TEST(TeeCrossBodyTable, HasSeventyTwoKeysTeeSeventyOneCrossSixtySeven) {
    std::set<std::tuple<P, B, B>> keys;
    std::map<P, int> tee;
    std::map<P, int> cross;
    int teeOnly = 0;
    int crossOnly = 0;
    for (const TeeCrossBodyRow& row : TeeCrossBodyTable) {
        keys.insert({row.pressure, row.main, row.branch});
        EXPECT_TRUE(row.teeStudNutWeight || row.crossStudNutWeight) << keyName(row);
        if (row.teeStudNutWeight) ++tee[row.pressure];
        if (row.crossStudNutWeight) ++cross[row.pressure];
        if (!row.crossStudNutWeight) ++teeOnly;
        if (!row.teeStudNutWeight) ++crossOnly;
    }
    EXPECT_EQ(std::size(TeeCrossBodyTable), 72u);
    EXPECT_EQ(keys.size(), 72u);  // one row per key: the shared keys have one set of dimensions
    EXPECT_EQ(tee,
              (std::map<P, int>{
                  {P::Psi2000, 2}, {P::Psi3000, 7}, {P::Psi5000, 18}, {P::Psi10000, 25}, {P::Psi15000, 19}}));
    EXPECT_EQ(cross,
              (std::map<P, int>{
                  {P::Psi2000, 2}, {P::Psi3000, 7}, {P::Psi5000, 18}, {P::Psi10000, 24}, {P::Psi15000, 16}}));
    EXPECT_EQ(teeOnly, 5);
    EXPECT_EQ(crossOnly, 1);
}

TEST(TeeCrossBodyTable, TheBranchNeverExceedsTheMain) {
    for (const TeeCrossBodyRow& row : TeeCrossBodyTable) {
        EXPECT_LE(row.branch, row.main) << keyName(row);
        EXPECT_LE(row.branchBore, row.mainBore) << keyName(row);
        EXPECT_LE(row.bodyHeight, row.bodyEdge) << keyName(row);
    }
}

TEST(TeeCrossBodyTable, BoresFollowTheSizeAndThe3_1_8BoreThePressure) {
    const std::map<B, int> bores = {{B::In1_13_16, 46}, {B::In2_1_16, 52}, {B::In2_9_16, 65},
                                    {B::In4_1_16, 103}, {B::In5_1_8, 130}, {B::In7_1_16, 180}};
    auto expected = [&](P pressure, B bore) {
        if (bore == B::In3_1_8) return pressure == P::Psi5000 ? 80 : 78;
        return bores.at(bore);
    };
    for (const TeeCrossBodyRow& row : TeeCrossBodyTable) {
        EXPECT_EQ(row.mainBore, expected(row.pressure, row.main)) << keyName(row);
        EXPECT_EQ(row.branchBore, expected(row.pressure, row.branch)) << keyName(row);
    }
}

TEST(TeeCrossBodyTable, StudNutWeightsAreSumsOfTheFlangeWeights) {
    for (const TeeCrossBodyRow& row : TeeCrossBodyTable) {
        const double main = flangeWeight(row.pressure, row.main);
        const double branch = flangeWeight(row.pressure, row.branch);
        if (row.teeStudNutWeight) {
            EXPECT_NEAR(*row.teeStudNutWeight, 2 * main + branch, 1e-9) << keyName(row);
        }
        if (row.crossStudNutWeight) {
            const bool printedAsIs =
                row.pressure == P::Psi10000 && row.main == B::In5_1_8 && row.branch == B::In2_9_16;
            const double expected = printedAsIs ? 34.6 : 2 * main + 2 * branch;
            EXPECT_NEAR(*row.crossStudNutWeight, expected, 1e-9) << keyName(row);
        }
    }
}

TEST(BodyVolume, ReproducesThePrintedTeeExample) {
    // 2000 PSI, 3-1/8 x 2-1/16: 9 334 498 - 850 523.427 - 206 684.62555.
    const double v = bodyVolume(229, 178, 229, 78, 52, 2);
    EXPECT_EQ(formatNumber(v, "0.00000"), "8277289.94745");
    EXPECT_EQ(formatNumber(bodyWeight(v), "0.000"), "62.907");
}

// The two weights as the windows show them: body, and body with studs and nuts.
struct Example {
    P pressure;
    B main;
    B branch;
    bool cross;
    const char* body;
    const char* withStuds;
};

TEST(BodyWeight, ReproducesThePrintedExamples) {
    const Example examples[] = {
        {P::Psi10000, B::In2_1_16, B::In2_1_16, false, "78.0", "86.1"},
        {P::Psi2000, B::In3_1_8, B::In2_1_16, false, "62.9", "69.9"},
        {P::Psi3000, B::In4_1_16, B::In2_1_16, false, "106.7", "127.1"},
        {P::Psi5000, B::In3_1_8, B::In2_1_16, false, "124.8", "145.2"},
        {P::Psi5000, B::In7_1_16, B::In7_1_16, false, "613.0", "683.5"},
        {P::Psi10000, B::In1_13_16, B::In1_13_16, false, "79.2", "87.3"},
        {P::Psi10000, B::In7_1_16, B::In2_1_16, false, "284.9", "346.6"},
        {P::Psi15000, B::In1_13_16, B::In1_13_16, false, "120.0", "130.8"},
        {P::Psi15000, B::In2_1_16, B::In2_1_16, false, "118.7", "130.1"},
        {P::Psi15000, B::In7_1_16, B::In1_13_16, false, "363.7", "450.3"},
        {P::Psi15000, B::In7_1_16, B::In7_1_16, false, "1476.3", "1600.8"},
        {P::Psi5000, B::In2_1_16, B::In2_1_16, true, "84.4", "99.6"},
        {P::Psi2000, B::In3_1_8, B::In2_1_16, true, "61.3", "69.9"},
        {P::Psi10000, B::In5_1_8, B::In2_9_16, true, "279.6", "314.2"},
        {P::Psi15000, B::In7_1_16, B::In7_1_16, true, "1426.9", "1592.9"},
    };
    for (const Example& e : examples) {
        const TeeCrossBodyRow* row = teeCrossBody(e.pressure, e.main, e.branch);
        ASSERT_NE(row, nullptr);
        const auto& s = e.cross ? row->crossStudNutWeight : row->teeStudNutWeight;
        ASSERT_TRUE(s.has_value()) << keyName(*row);
        const double v = bodyVolume(row->bodyEdge, row->bodyHeight, row->bodyEdge, row->mainBore,
                                    row->branchBore, e.cross ? 1 : 2);
        const double w = bodyWeight(v);
        EXPECT_EQ(formatNumber(defaultNumberText(w), "0.0"), e.body) << keyName(*row);
        EXPECT_EQ(formatNumber(defaultNumberText(w + *s), "0.0"), e.withStuds) << keyName(*row);
    }
}

TEST(WeightWithStudsAndNuts, BodyPlusStuds) {
    EXPECT_EQ(defaultNumberText(weightWithStudsAndNuts(1523.456, 48.2)), "1571.656");
    EXPECT_EQ(weightWithStudsAndNuts(123.4, 5.6), 129);
    EXPECT_THROW(weightWithStudsAndNuts(1.7e308, 1.7e308), CalculationStopped);
}

}  // namespace
}  // namespace varnuk::wellhead
