// One bike of the garage roster. The scene values (name, asset names, level, price, lives, base
// stats, step limits, paint and decal prices, factory paint) come from the roster table when
// "mainScene" is built; the saved values (owned flag, bought steps, paint position, decals) are
// loaded over them by the bike-stats save group. The bike's object keeps itself alive across
// every scene load.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class MotorProperties : public engine::Component {
  public:
    // The stat value that fills a garage stat bar.
    static constexpr int maxUpgrade = 330;
    // What one bought step adds to a stat.
    static constexpr int perUpgradeIncrement = 5;

    std::string nickName;        // shown in the garage and the thumbnails
    int uniqueId = 0;            // stable id: save keys and the ride-to-menu hand-over use it
    std::string prefabName;      // ride template, under "_Bikes/Ingame/"
    std::string soundEventName;  // engine sound of the bike
    std::string thumbnailName;
    std::string iconName;
    int requiredLevel = 0;  // player level needed to buy the bike
    bool isIAP = false;     // not for sale for cash or gold
    bool isGold = false;    // price is in gold, not cash
    int price = 0;
    bool isOwned = false;  // saved; the scene value is the load default
    int lifeCount = 1;     // lives per ride on this bike
    int baseUpgradePrice = 500;
    float powerBase = 50;
    int powerUpgradeMax = 3;
    int powerUpgradeCur = 0;  // saved
    float handlingBase = 50;
    int handlingUpgradeMax = 3;
    int handlingUpgradeCur = 0;  // saved
    float brakingBase = 50;
    int brakingUpgradeMax = 3;
    int brakingUpgradeCur = 0;  // saved
    // Paint picker position of the factory colour; load default of the saved position.
    engine::Vec3 defaultColorThumbPosition{0, 0, 0};
    engine::Vec3 selectedColorThumbPosition{0, 0, 0};  // saved
    int paintPrice = 500;                              // cash price of a repaint
    int decal1Index = 0;                               // saved, the four decal slots; 0 is none
    int decal2Index = 0;
    int decal3Index = 0;
    int decal4Index = 0;
    int decalPrice = 100;  // cash price of a decal

    // Cash price of the next step of each stat.
    int GetPowerUpgradePrice() const;
    int GetHandlingUpgradePrice() const;
    int GetBrakingUpgradePrice() const;
    // Price of the step after `steps` bought ones: base + steps x (base / 2), integer halves.
    int GetUpgradePrice(int steps) const;

    void Awake() override;
};
