/*
 * Checks how the chosen graphics quality reaches the engine settings and the weather switch, and
 * what values a new GlobalsHolder starts with. The first test works on the shared Globals and on
 * static engine settings, so its fixture restores both afterwards. The second looks at a local
 * holder and needs no fixture.
 */
#include <gtest/gtest.h>

#include "FreshHolders.h"
#include "core/Globals.h"
#include "engine/core/Application.h"

namespace {

class AdjustGraphicsQuality : public FreshHolders {
  protected:
    void TearDown() override {
        // The quality level and frame rate belong to the engine, not to the holders, so they are
        // put back here before the base class resets the rest.
        engine::QualitySettings::SetQualityLevel(1);
        engine::Application::targetFrameRate = 60;
        FreshHolders::TearDown();
    }
};

TEST_F(AdjustGraphicsQuality, SetsEngineQualityAndFrameRateAndDropsWeatherBelowHigh) {
    const struct {
        GraphicsQuality quality;
        bool weatherBefore;
        bool weatherAfter;
    } cases[] = {
        {GraphicsQuality::High, true, true},    {GraphicsQuality::High, false, false},
        {GraphicsQuality::Medium, true, false}, {GraphicsQuality::Medium, false, false},
        {GraphicsQuality::Low, true, false},    {GraphicsQuality::Low, false, false},
    };
    for (const auto& c : cases) {
        // Starting from 5 and 30 in each round proves that the 1 and 60 checked below were written
        // by the call and not left by an earlier row.
        engine::QualitySettings::SetQualityLevel(5);
        engine::Application::targetFrameRate = 30;
        Globals.graphicsQuality = c.quality;
        // Both starting values are tried because the call may only switch weather off: High leaves
        // false as false, and Medium and Low turn true into false.
        Globals.showWeatherEffects = c.weatherBefore;

        Globals.AdjustGraphicsQuality();

        SCOPED_TRACE(EnumName(c.quality));
        EXPECT_EQ(Globals.showWeatherEffects, c.weatherAfter);
        EXPECT_EQ(engine::QualitySettings::qualityLevel, 1);
        EXPECT_EQ(engine::Application::targetFrameRate, 60);
        EXPECT_EQ(Globals.graphicsQuality, c.quality);
    }
}

TEST(GlobalsDefaults, GlovesStartWithTenPricesAndAnEmptyOwnedList) {
    const GlobalsHolder fresh;
    EXPECT_EQ(fresh.gloveCount, 10);
    EXPECT_EQ(fresh.glovePrices, (GlovePriceTable{0, 1000, 1500, 2000, 2500, 3500, 5000, 5000, 5000, 5000}));
    EXPECT_TRUE(fresh.gloveOwningList.empty());
    EXPECT_EQ(fresh.graphicsQuality, GraphicsQuality::Medium);
    EXPECT_EQ(fresh.notificationMissedYouId, -9999);
}

}  // namespace
