// The enumerations shared across the game. Their integer values are saved and compared, so they
// are fixed; many value names are data too (localisation keys, scene names, career pin sprites,
// settings list items), read through EnumName and ParseEnum.
#pragma once
#include "core/GameEnum.h"

GAME_ENUM(GameMode, Career = 0, Endless = 1, TimeTrial = 2, Relax = 3);
// Road kind.
GAME_ENUM(DifficultyMode, OneWay = 0, TwoWay = 1);
GAME_ENUM(Location, Highway = 0, Desert = 1, City = 2, Winter = 3);
GAME_ENUM(TimeOfDay, Noon = 0, Evening = 1, Night = 2);
// A lower value is a higher quality.
GAME_ENUM(GraphicsQuality, High = 0, Medium = 1, Low = 2);
GAME_ENUM(SpeedUnit, Kmh = 0, Mph = 1);
GAME_ENUM(SteeringType, Tilt = 0, Buttons = 1, Handlebar = 2, Gamepad = 3);
GAME_ENUM(ThrottleType, Auto = 0, Manual = 1);
GAME_ENUM(GearType, Auto = 0, Manual = 1);
// State of the current ride.
GAME_ENUM(GameState, Running = 0, Finished = 1);
// State of the player's bike: Blinking during the respawn blink.
GAME_ENUM(MotorState, Blinking = 0, Going = 1);
// Goal of a career mission.
GAME_ENUM(MissionType, Finish_in_Time = 0, Y_Overtakes_in_X_Secs = 1, Y_MaxCombo_in_X_Secs = 2,
          Y_Distance_in_X_Secs = 3);
// State of a career mission; the name is also the career pin's sprite name.
GAME_ENUM(MissionState, LockedEasy = 0, LockedNormal = 1, LockedHard = 2, Completed = 3,
          CompletedWithStar = 4, ReadyEasy = 5, ReadyNormal = 6, ReadyHard = 7);
// Menu screen.
GAME_ENUM(MenuMode, Garage = 0, GameMode = 1, Location = 2, Career = 3);
// Where the last rewarded video was asked for.
GAME_ENUM(VideoAdLocation, Menu = 0, Resurrection = 1, GameOver = 2);
GAME_ENUM(PopupAddType, MenuAd = 0, InGameAd = 1);
// Kind of a traffic vehicle's horn.
GAME_ENUM(HornType, Car = 0, Bus = 1, Truck = 2);
// Where a ride pop-up text is shown.
GAME_ENUM(CloseCallLocation, Left = 0, Right = 1, Center = 2);
GAME_ENUM(WheelieState, Preparing = 0, Charging = 1, Charged = 2, Wheeling = 3);
GAME_ENUM(ScoreBoostState, None = 0, One = 1, Two = 2, Wheelie = 3);
