// Fixture that gives each test fresh holders and leaves fresh ones behind.
#pragma once
#include <gtest/gtest.h>

#include "core/ControllerStates.h"
#include "core/GameStateManager.h"
#include "core/Globals.h"
#include "core/LockInfo.h"
#include "core/MenuGlobals.h"
#include "core/PlayerStats.h"
#include "core/ProcessState.h"

inline void ResetAllHolders() { ResetProcessState(); }

class FreshHolders : public ::testing::Test {
  protected:
    void SetUp() override { ResetAllHolders(); }
    void TearDown() override { ResetAllHolders(); }
};
