// The garage of the menu scene's home screen: one stand per roster bike (only the selected one
// shown), browsing with the arrows and the thumbnail strip, the lock panel of a bike not owned
// with its buy and early unlock, the four exclusive tabs the menu may open or close through
// MenuGlobals (upgrade, paint, gloves, decals), upgrade steps of power, handling and braking,
// the ten gloves, the continue count, the properties panel and the wall clock.
//
// One class, a file per concern: MenuGarageManager.cpp (scene start, the physics step, tabs),
// MenuGarageSelection.cpp (selection and stands), MenuGarageLock.cpp (lock panel and buying),
// MenuGarageUpgrades.cpp, MenuGarageGloves.cpp, MenuGarageClock.cpp and MenuGaragePaint.cpp (the
// paint and decal steps a bike switch takes). The menu hub reaches it through MenuHooks, filled
// where the scene is built; every widget reference is optional, so a garage built without some
// of them still runs.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/MenuGlobals.h"
#include "core/SceneSingleton.h"
#include "core/StateProbeFields.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Label;
class Sprite;
class Button;
}  // namespace engine
class MenuItemMover;
class MenuMotorPainter;
class MotorProperties;
namespace engine {
class Material;
class Texture;
}  // namespace engine

class MenuGarageManager : public SceneSingleton<MenuGarageManager>, public ProbedComponent {
  public:
    template <class T>
    using H = engine::Handle<T>;

    // --- wall clock: hour, minute and second hands
    H<engine::GameObject> clockAkrep, clockYelkovan, clockSaniye;
    // --- stands, one per roster bike in roster order; the home screen's garage button face
    std::vector<H<engine::GameObject>> motorStands;
    H<engine::Sprite> btnGarageSprite;
    // --- navigation
    H<engine::Button> btnLeftArrow, btnRightArrow;
    // --- the bike-properties panel
    H<engine::GameObject> panelGarageMotorPropertiesTrans;
    // --- slide panels
    H<MenuItemMover> panelGarageUpgradeMover, panelGaragePaintMover, panelGarageGlovesMover,
        panelGarageDecalsMover, colorPickerMover, panelShareButtonMover;
    // --- tab glows
    H<engine::GameObject> imgGarageUpgradeGlow, imgGaragePaintGlow, imgGarageGlovesGlow, imgGarageDecalsGlow;
    // --- upgrades: per stat its button, buy panel (price tag), tick at the last step, price,
    // value and maximum labels, and current, next-step and maximum bars
    H<engine::Button> btnUpgradePower, btnUpgradeHandling, btnUpgradeBraking;
    H<engine::GameObject> panelUpgradePowerBuy, panelUpgradeHandlingBuy, panelUpgradeBrakingBuy;
    H<engine::GameObject> imgUpgradePowerThick, imgUpgradeHandlingThick, imgUpgradeBrakingThick;
    H<engine::Label> lblUpgradePowerPrice, lblUpgradeHandlingPrice, lblUpgradeBrakingPrice;
    H<engine::Label> lblPowerValue, lblHandlingValue, lblBrakingValue;
    H<engine::Label> lblPowerMax, lblHandlingMax, lblBrakingMax;
    H<engine::Sprite> barPowerCur, barPowerNext, barPowerMax;
    H<engine::Sprite> barHandlingCur, barHandlingNext, barHandlingMax;
    H<engine::Sprite> barBrakingCur, barBrakingNext, barBrakingMax;
    // --- continues
    H<engine::Label> lblContinueCount;
    // --- lock panel
    H<engine::GameObject> panelGarageLock, btnBuyBike, btnUnlockBike, lblBikePriceObj, lblBikePriceIAPObj,
        imgMoneyObj, imgGoldObj;
    H<engine::Label> lblBikePrice, lblBikePriceIAP, lblBikeLevelRequirement;
    H<engine::Button> buyBikeButton;
    // --- gloves: buttons and price tags in glove order, the selection marker
    std::vector<H<engine::GameObject>> gloveButtons;
    std::vector<H<engine::GameObject>> gloveBuyPanels;
    H<engine::GameObject> imgGloveSelectionTrans;
    // --- paint and decals (MenuGaragePaint.cpp, MenuGarageDecals.cpp)
    H<engine::Label> lblPaintConfirmPrice;
    // The decal pictures; entry 0 is "no decal".
    std::vector<std::shared_ptr<engine::Texture>> decals;
    // One decal slot: its material (shared with every stand and ride template), the index shown
    // while cycling (tmpSelectedDecalNIndex), the preview sprite, the apply button and the price.
    struct DecalSlot {
        std::shared_ptr<engine::Material> material;
        int tmpSelectedIndex = 0;
        H<engine::Sprite> imgDecal;
        H<engine::GameObject> btnDecalApply, panelDecalPrice;
        H<engine::Label> lblDecalPrice;
    };
    static constexpr int kDecalSlots = 4;
    std::array<DecalSlot, kDecalSlots> decalSlots;

    // --- run-time state
    H<engine::GameObject> activeStand;
    // The shown stand's painter; the settings panel refreshes it after a quality change.
    H<MenuMotorPainter> activeMotorPainter;
    // The painter a colour is being tried on and the colour to give back when the trial ends
    // (it may end after another stand was shown).
    H<MenuMotorPainter> previewPainter;
    engine::Color previewRestoreColor = engine::Color::White();
    // Roster index of the last owned bike loaded on the stand; the hub returns to it.
    int lastSelectableMotorIndex = 0;
    int oldMotorIndex = -1;  // selection at the last upgrade redraw
    bool oldIsPaintActive = false, oldIsUpgradeActive = false, oldIsGlovesActive = false,
         oldIsDecalsActive = false;
    bool panelGarageMotorPropertiesTransToBeSet = false;
    float elapsedClockTime = 0;
    H<engine::GameObject> lastClickedGlove;

    // Stand and glove lists agree with the roster and the glove table (checked at scene start).
    bool hasCompleteStands = false, hasCompleteGloves = false;

    void Start() override;
    void FixedUpdate() override;

    // --- hooks other screens call
    void AdjustGarageLock();
    void CheckAndLoadMotor(int selectedMotor);
    void RefreshGloves();
    // After a cloud restore changed what the player owns: price tags, thumbnails' locks, the
    // stand, the lock panel, the bars and the bike to come back to (an owned one).
    void RefreshAfterRestore();
    // Whether the power button would take a press now: an owned bike with a step left (the press
    // itself buys only when the cash allows).
    bool CanBuyPowerUpgrade() const;

    // --- selection and stands (MenuGarageSelection.cpp)
    void OnGarageLeftArrowClicked();
    void OnGarageRightArrowClicked();
    void OnGarageThumbnailClicked(int mIndex);
    void LoadSelectedMotor();
    void HandleArrows();

    // --- lock panel and buying (MenuGarageLock.cpp)
    void OnGarageBuyBikeClicked();
    void OnGarageUnlockBikeClicked();

    // --- tabs (MenuGarageManager.cpp)
    void OnGarageUpgradeClicked();
    void OnGaragePaintClicked();
    void OnGarageGlovesClicked();
    void OnGarageDecalsClicked();
    void HandleTopButtonsUI();

    // --- upgrades (MenuGarageUpgrades.cpp)
    void OnGarageUpgradePowerClicked();
    void OnGarageUpgradeHandlingClicked();
    void OnGarageUpgradeBrakingClicked();
    void HandleUpgradesUI();

    // --- gloves (MenuGarageGloves.cpp)
    void OnGloveClicked(engine::GameObject& gloveButton);
    void ClickLastSelectedGlove();

    // --- wall clock (MenuGarageClock.cpp): sets the hands from the local time of day
    void SetClockHands();

    // --- paint (MenuGaragePaint.cpp)
    void ExitPaintPreview();
    // Puts the picker's thumb at the bike's saved place and paints the shown stand with it.
    void ApplyStandPaint(const MotorProperties& bike);
    void OnGaragePaintCustomColorSelected();  // the picker's listener
    void EnterPaintPreview();
    void OnGaragePaintConfirmClicked();  // the ApplyPaint box's confirm (no button gate)
    void OnGaragePaintCancelClicked();   // the ApplyPaint box's cancel (no button gate)

    // --- decals (MenuGarageDecals.cpp): slot is 1 to 4
    void ResetDecals();
    void OnDecalLeftClicked(int slot);
    void OnDecalRightClicked(int slot);
    void OnDecalApplyClicked(int slot);
    void UpdateDecalUI(int slot);
    void ApplyDecal(int slot);
    // index + step around count pictures, never negative; 0 when there are none.
    static int CycleDecal(int index, int step, int count);
    // A saved index inside 0..count-1, else 0 (no decal).
    static int BoundedDecal(int index, int count);

    void ProbeFields(ProbeFieldSink& sink) const override;

  private:
    enum class Stat { Power, Handling, Braking };
    void OnTabClicked(bool MenuGlobalsHolder::*tab);
    void CheckSceneLists();
    void SelectMotor(int index);
    void CompletePurchase(MotorProperties& bike);
    void BuyUpgradeStep(Stat stat);
    void DrawStat(Stat stat, MotorProperties& bike);
    void FollowGloveMarker(float dt);
    void PlaceMotorPropertiesPanel();
    void CycleDecalSlot(int slot, int step);
    engine::Color SavedColorOf(const MotorProperties& bike) const;
    DecalSlot& Slot(int slot);
};
