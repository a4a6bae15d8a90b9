#include "threads/buttress/buttress_sizes.h"

#include <gtest/gtest.h>

#include <string>

#include "common/calculation_stop.h"
#include "common/numbers.h"

namespace varnuk::buttress {
namespace {

std::string text(double value) {
    return defaultNumberText(value);
}

// Every expected text below is worked independently in double precision, operand for operand in
// each window's own order, and written with 15 significant digits.

TEST(MetricButtressSizes, ExternalInternalAndOverWire) {
    const ButtressExternalSizes e = metricButtressExternalSizes(40, 6);
    EXPECT_EQ(text(e.pitchDiameter), "35.5");
    EXPECT_EQ(text(e.minor), "29.586796");
    EXPECT_EQ(text(e.sketchHeight), "2.25");
    EXPECT_EQ(text(e.sketchCrest), "1.583046");
    EXPECT_EQ(text(metricButtressOverWire(35.5, 3.3, 6)), "40.57081");
    EXPECT_EQ(text(metricButtressOverWire(17.1, 0.866, 2)), "17.7551242");
    EXPECT_EQ(text(metricButtressBestWire(6)), "3.2598");
    EXPECT_EQ(text(metricButtressBestWire(2.5)), "1.35825");

    const ButtressLowerDeviations lower = metricButtressLowerDeviations(-0.236, {0.425, 0.767});
    EXPECT_EQ(text(lower.pitchDiameter), "-0.661");
    EXPECT_EQ(text(lower.minor), "-0.767");

    const ButtressInternalSizes i = metricButtressInternalSizes(40, 6);
    EXPECT_EQ(text(i.pitchDiameter), "35.5");
    EXPECT_EQ(text(i.minor), "31");
    EXPECT_EQ(text(metricButtressPitchUpperDeviation(0.71, 0.56)), "1.27");
    EXPECT_EQ(text(metricButtressPitchUpperDeviation(0.63, 0.335)), "0.965");
}

struct InchCase {
    double n;
    const char *bestWire, *overWire;
    const char *major, *pitch, *minor, *height, *crest;  // external
    const char *intMajor, *intPitch, *intMinor;
};

void expectInchSizes(const InchCase& c, double overWire, const ButtressExternalSizes& e,
                     const ButtressInternalSizes& i) {
    EXPECT_EQ(text(inchButtressBestWire(c.n)), c.bestWire) << c.n;
    EXPECT_EQ(text(overWire), c.overWire) << c.n;
    const char* external[] = {c.major, c.pitch, c.minor, c.height, c.crest};
    const double externalValues[] = {e.major, e.pitchDiameter, e.minor, e.sketchHeight, e.sketchCrest};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(text(externalValues[k]), external[k]) << c.n << " " << k;
    const char* internal[] = {c.intMajor, c.intPitch, c.intMinor};
    const double internalValues[] = {i.major, i.pitchDiameter, i.minor};
    for (int k = 0; k < 3; ++k) EXPECT_EQ(text(internalValues[k]), internal[k]) << c.n << " " << k;
}

// D = 2.5 in; M from E = 60.1 and a wire of 2.05.
TEST(AmericanButtressSizes, ExternalInternalAndOverWire) {
    const InchCase cases[] = {
        {8, "1.9504025", "63.74399", "63.5", "61.595", "59.2917915", "0.9525", "0.29464", "63.8982085",
         "61.595", "59.69"},
        {6, "2.60053666666667", "62.8014383333333", "63.5", "60.96", "57.8890553333333", "1.27",
         "0.392853333333333", "64.0309446666667", "60.96", "58.42"},
        {7, "2.22903142857143", "63.3400392857143", "63.5", "61.3228571428571", "58.6906188571429",
         "1.08857142857143", "0.336731428571429", "63.9550954285714", "61.3228571428571", "59.1457142857143"},
    };
    for (const InchCase& c : cases) {
        const double p = inchPitch(c.n);
        expectInchSizes(c, americanButtressOverWire(60.1, 2.05, p), americanButtressExternalSizes(2.5, p),
                        americanButtressInternalSizes(2.5, p));
    }
    EXPECT_THROW(inchPitch(0), CalculationStopped);
    EXPECT_THROW(inchButtressBestWire(0), CalculationStopped);
}

TEST(AmericanButtressSizes, DeviationsInMillimetres) {
    const double T2 = 0.00863;
    EXPECT_EQ(text(americanButtressAllowance(T2)), "0.1461419734");
    EXPECT_EQ(text(americanButtressLowerDeviation(0.146, T2, AmericanClass::Two)), "0.365202");
    EXPECT_EQ(text(americanButtressLowerDeviation(0.146, T2, AmericanClass::Three)), "0.2921419734");
    EXPECT_EQ(text(americanButtressInternalTolerance(T2, AmericanClass::Two)), "0.219202");
    EXPECT_EQ(text(americanButtressInternalTolerance(T2, AmericanClass::Three)), "0.1461419734");
}

TEST(BritishButtressSizes, ExternalInternalAndOverWire) {
    const InchCase cases[] = {
        {8, "1.9504025", "63.74399", "63.5", "62.23", "60.287789", "0.635", "0.874522", "64.172211", "62.23",
         "60.96"},
        {6, "2.60053666666667", "62.8014383333333", "63.5", "61.8066666666667", "59.217052",
         "0.846666666666667", "1.16602933333333", "64.3962813333333", "61.8066666666667", "60.1133333333333"},
        {7, "2.22903142857143", "63.3400392857143", "63.5", "62.0485714285714", "59.8289017142857",
         "0.725714285714286", "0.999453714285714", "64.2682411428571", "62.0485714285714",
         "60.5971428571429"},
    };
    for (const InchCase& c : cases) {
        const double p = inchPitch(c.n);
        expectInchSizes(c, britishButtressOverWire(60.1, 2.05, p), britishButtressExternalSizes(2.5, p),
                        britishButtressInternalSizes(2.5, c.n));
    }
    EXPECT_THROW(britishButtressInternalSizes(2.5, 0), CalculationStopped);
}

// The medium cell is a float: 0.1524f widens to 0.152400001883507.
TEST(BritishButtressSizes, ClassTolerancesAndLowerDeviations) {
    struct Case {
        float medium;
        const char *close, *mediumText, *free;
        const char *lowerClose, *lowerMedium, *lowerFree;
    };
    const Case cases[] = {
        {0.1524f, "0.101605081255734", "0.152400001883507", "0.22860000282526", "0.203210162511468",
         "0.254005083139241", "0.330205084080994"},
        {0.29464f, "0.196436491090059", "0.294640004634857", "0.441960006952286", "0.392872982180119",
         "0.491076495724916", "0.638396498042345"},
        {0.47752f, "0.318362576675415", "0.477519989013672", "0.716279983520508", "0.63672515335083",
         "0.795882565689087", "1.03464256019592"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(text(bsClassTolerance(c.medium, BsClass::Close)), c.close);
        EXPECT_EQ(text(bsClassTolerance(c.medium, BsClass::Medium)), c.mediumText);
        EXPECT_EQ(text(bsClassTolerance(c.medium, BsClass::Free)), c.free);
        const double es = ButtressAllowance(c.medium);
        EXPECT_EQ(text(bsLowerDeviation(es, c.medium, BsClass::Close)), c.lowerClose);
        EXPECT_EQ(text(bsLowerDeviation(es, c.medium, BsClass::Medium)), c.lowerMedium);
        EXPECT_EQ(text(bsLowerDeviation(es, c.medium, BsClass::Free)), c.lowerFree);
    }
}

}  // namespace
}  // namespace varnuk::buttress
