// The one step through which the game asks the host activity to run a method: any failure (no
// activity, no such method, an error inside the host) is swallowed and the game goes on as if the
// call had been made. Nothing is returned to the game.
#pragma once
#include <string>

void CallHost(const std::string& method);
void CallHost(const std::string& method, const std::string& first, const std::string& second,
              const std::string& third);
