#include "threads/acme/acme_gauges.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "common/numbers.h"

namespace varnuk {
namespace {

struct GaugeKey {
    AcmeClass acmeClass;
    double threadsPerInch;
    const char* text;  // the default text of the value in mm, or nullptr for no row
};

TEST(AcmeGaugePitchTolerance, TwelveAndMoreIn2GThenExactKeys) {
    const GaugeKey keys[] = {
        {AcmeClass::G2, 12, "0.01524"},  {AcmeClass::G2, 16, "0.01524"},  {AcmeClass::G2, 20, "0.01524"},
        {AcmeClass::G2, 10, "0.01778"},  {AcmeClass::G2, 3.5, "0.03048"}, {AcmeClass::G2, 2, "0.0381"},
        {AcmeClass::G2, 11, nullptr},    {AcmeClass::G2, 9, nullptr},     {AcmeClass::G2, 2.5, nullptr},
        {AcmeClass::G2, 11.99, nullptr}, {AcmeClass::G3, 32, "0.0127"},   {AcmeClass::G4, 32, "0.0127"},
        {AcmeClass::G3, 12, "0.01524"},  {AcmeClass::G3, 2, "0.0254"},    {AcmeClass::G3, 20, nullptr},
        {AcmeClass::G3, 18, nullptr},    {AcmeClass::G3, 3.5, nullptr},   {AcmeClass::G4, 2.5, nullptr},
        {AcmeClass::G4, 1, nullptr},
    };
    for (const GaugeKey& key : keys) {
        const std::optional<double> value = acmeGaugePitchTolerance(key.acmeClass, key.threadsPerInch);
        if (!key.text) {
            EXPECT_FALSE(value) << key.threadsPerInch;
        } else {
            ASSERT_TRUE(value) << key.threadsPerInch;
            EXPECT_EQ(defaultNumberText(*value), key.text) << key.threadsPerInch;
        }
    }
}

struct PlugCase {
    AcmeClass acmeClass;
    double x;
    std::optional<double> tpl;  // the band's TPL, or none
};

TEST(AcmePlugGaugeTolerances, BandsIncludeTheirUpperLimitAndThe2GTopBandIsOpen) {
    const PlugCase cases[] = {
        {AcmeClass::G2, 0.024, std::nullopt},
        {AcmeClass::G2, 0.05, 0.006},
        {AcmeClass::G2, 0.0500001, 0.007},
        {AcmeClass::G3, 0.5, 0.018},
        {AcmeClass::G3, 0.5000001, 0.022},
        {AcmeClass::G3, 0.67, 0.022},
        {AcmeClass::G4, 0.67, 0.022},
        {AcmeClass::G3, 0.678, std::nullopt},
        {AcmeClass::G4, 0.6700001, std::nullopt},
        {AcmeClass::G2, 0.678, 0.022},
        {AcmeClass::G2, 1.45, 0.022},
        {AcmeClass::G4, 0.0703, 0.007},
    };
    for (const PlugCase& c : cases) {
        const std::optional<acme::PlugGaugeTolerances> t = acme::plugGaugeTolerances(c.acmeClass, c.x);
        ASSERT_EQ(t.has_value(), c.tpl.has_value()) << c.x;
        if (t) {
            EXPECT_EQ(t->tpl, *c.tpl) << c.x;
        }
    }
    // The second band's wear allowances.
    const auto band2 = acme::plugGaugeTolerances(AcmeClass::G4, 0.0703);
    ASSERT_TRUE(band2);
    EXPECT_EQ(band2->wgo, 0.0095);
    EXPECT_EQ(band2->wng, 0.0075);
}

}  // namespace
}  // namespace varnuk
