// The garage roster: every bike's MotorProperties in garage order (a bike's position is its
// selection index), the indexes of three landmark bikes and whether the player owns a bike at or
// after each of them. Lives on an object of "mainScene" that survives every scene load; the
// bikes' saved stats are loaded when that scene starts.
#pragma once
#include <vector>

#include "core/MotorProperties.h"
#include "core/SceneSingleton.h"

class MotorManager : public SceneSingleton<MotorManager> {
  public:
    // The bike a fresh profile owns and rides.
    static constexpr int kStartingBikeId = 1;
    // Ids of the landmark bikes.
    static constexpr int kNinja300Id = 8;
    static constexpr int kYamahaR1Id = 18;
    static constexpr int kMultistradaId = 22;

    // Selection indexes of the landmark bikes, set when the main scene starts.
    static inline int indexNinja300 = 0;
    static inline int indexYamahaR1 = 0;
    static inline int indexMultistrada = 0;
    // Some owned bike sits at or after that landmark's index.
    static inline bool hasAnyBikeBetterThanNinja300 = false;
    static inline bool hasAnyBikeBetterThanMultistrada = false;
    static inline bool hasAnyBikeBetterThanYamahaR1 = false;

    // The roster in garage order, wired by the scene.
    std::vector<engine::Handle<MotorProperties>> motorProperties;

    // The loaded roster, or an empty one when no roster manager is loaded (never makes one).
    static const std::vector<engine::Handle<MotorProperties>>& LoadedRoster();
    static int GetMotorCount();
    // Index of the first bike with the id; 0 when no bike has it.
    static int GetSelectionIndexByMotorId(int motorId);
    // Id of the bike at the index clamped into the roster; 0 for an empty roster.
    static int GetMotorIdBySelectionIndex(int index);
    // The bike at the index clamped into the roster; nullptr only for an empty roster.
    static MotorProperties* GetMotorBySelectionIndex(int index);
    // The bike at GameStateManager.selectedMotorIndex, clamped as above.
    static MotorProperties* GetSelectedMotor();
    // Recomputes the three hasAnyBikeBetterThan flags from the owned flags.
    static void UpdateMotorOwningStates();

    // Loads every bike's saved stats, then finds the landmark indexes and the owning flags.
    void Start() override;
};
