// Calls into the host activity for advertising.
#pragma once

class ADManager {
public:
    static void ShowYS();
};
