/*
 * Checks engine::Material's named properties and engine::Texture's pixel access without a GL
 * context. Colours and vectors are written and read through each other's accessors, and unset
 * names give the caller's fallback.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"

namespace {

using engine::Color;
using engine::Material;
using engine::Vec4;

TEST(Material, ColoursAndVectorsShareNamesAndFallBack) {
    Material m("Bike_Mirror", engine::ShaderKind::Lit);
    EXPECT_EQ(m.GetColor("_Color", Color(1, 0, 0, 1)), Color(1, 0, 0, 1));
    // Reading with a fallback must not have stored it.
    EXPECT_FALSE(m.HasProperty("_Color"));

    m.SetColor("_Color", {0.2f, 0.4f, 0.6f, 0.8f});
    EXPECT_EQ(m.GetVector("_Color"), Vec4(0.2f, 0.4f, 0.6f, 0.8f));
    m.SetVector("_Color", {1, 1, 1, 0.5f});
    EXPECT_EQ(m.MainColor(), Color(1, 1, 1, 0.5f));

    m.SetFloat("_FresnelPower", 5);
    EXPECT_EQ(m.GetFloat("_FresnelPower"), 5);
    EXPECT_EQ(m.GetFloat("_EmissionFactor", 0.7f), 0.7f);
    EXPECT_TRUE(m.HasProperty("_FresnelPower"));

    EXPECT_EQ(m.GetTexture("_TransparencyLM"), nullptr);
    auto decal = engine::Texture::Solid({1, 0, 0, 1});
    m.SetTexture("_TransparencyLM", decal);
    EXPECT_EQ(m.GetTexture("_TransparencyLM"), decal);
    // Setting null keeps the name as a property with no texture, so HasProperty stays true below.
    m.SetTexture("_TransparencyLM", nullptr);
    EXPECT_EQ(m.GetTexture("_TransparencyLM"), nullptr);
    EXPECT_TRUE(m.HasProperty("_TransparencyLM"));
}

TEST(Texture, ReadsPixelsClampedAndRejectsWrongSizes) {
    const uint8_t px[] = {255, 0, 0, 255, 0, 255, 0, 255};
    auto t = engine::Texture::FromRgba(2, 1, px);
    EXPECT_EQ(t->GetPixel(1, 0), Color(0, 1, 0, 1));
    // Each coordinate is clamped by itself: (-4, 9) becomes (0, 0), the red pixel.
    EXPECT_EQ(t->GetPixel(-4, 9), Color(1, 0, 0, 1));
    // 2 x 2 pixels need 16 bytes, not 8.
    EXPECT_THROW(engine::Texture(2, 2, std::vector<uint8_t>(8)), std::invalid_argument);
    const uint64_t version = t->Version();
    t->SetPixels(1, 1, {0, 0, 255, 255});
    EXPECT_GT(t->Version(), version);
    EXPECT_EQ(t->Width(), 1);
}

}  // namespace
