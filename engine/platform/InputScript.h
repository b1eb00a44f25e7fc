// Scripted sessions: a plain-text script of events, each stamped with the time (seconds of
// summed frame time, so it runs on through a pause) at which it happens. Parse errors name the
// line. One event a line; blank lines and "#" comments are allowed:
//
//   0.5  key down escape        key up NAME
//   1.0  tap 576 324            press X Y [FINGER] / drag X Y [FINGER] / release [FINGER]
//   1.2  press 576 324 right    FINGER "right": the second mouse button (it only drags)
//   1.5  tapon ButtonPlay       a tap on the active widget of that object name
//   2.0  tilt -0.4              axis NAME VALUE / button NAME down|up
//   2.5  focus lost             the window loses the player (focus lost, minimised); focus back
//   3.0  shot menu.png          probe          expect scene menuScene
//   3.0  expect PlayerStats.level = 1          quit
//   3.5  expect GameManager.score ~ 120 ± 5     also "+-"; the value read as a number
//   3.5  expect text LblScore = 1,200           the Label's text on that object
//   3.5  expect active PanelPause = false       whether the object is active in the hierarchy
//   3.5  expect enabled BtnPlay = true          its Button's enabled flag (else its widget's)
//   4.0  hold BtnGas      5.0  let BtnGas       a finger kept on the object's widget, then lifted
//   4.0  choose PopupLanguage English           opens the pop-up list and taps that item
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct ScriptEvent {
    enum class Kind {
        Key,
        Press,
        Drag,
        Release,
        Tap,
        TapOn,
        Hold,
        Let,
        Choose,
        Tilt,
        Axis,
        Button,
        Focus,
        Shot,
        Probe,
        ExpectScene,
        Expect,
        ExpectNear,
        ExpectText,
        ExpectActive,
        ExpectEnabled,
        Quit
    };
    int line = 0;
    double time = 0;
    Kind kind = Kind::Probe;
    std::string name;                  // key, axis, button, object, file, scene, field
    std::string value;                 // expected value or text, or the item to choose
    bool down = false;                 // also the expected true/false
    double number = 0, tolerance = 0;  // expect FIELD ~ number ± tolerance
    float x = 0, y = 0;                // canvas coordinates, or the tilt / axis value in x
    int finger = 0;
    bool secondButton = false;  // press, drag, release: the second mouse button, not a finger
};

struct ParsedScript {
    std::vector<ScriptEvent> events;  // in time order (stable for equal times)
    std::string error;                // "line N: ..." when the script could not be read
};

ParsedScript ParseInputScript(const std::string& text);

}  // namespace engine
