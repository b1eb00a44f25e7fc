// The last ten seconds on the clock: the time label pulses red and larger at every odd whole
// second and is back to orange at every even one, while the clock tick grows louder.
#pragma once

struct CriticalTimeLook {
    float blend = 0;       // 0 orange at normal size, 1 red at the full pulse scale
    float tickVolume = 0;  // of the clock tick, before the pause panel silences it
};

// For t seconds left, below 10.
CriticalTimeLook CriticalTimeLookAt(float t);
