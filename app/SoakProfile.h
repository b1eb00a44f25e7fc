// The soak's rider: a profile that lets rides run unattended for an hour. The rider has seen the
// ride tutorials (no bubble stops a ride), owns every road, location and time of day (the menu
// lets each be chosen), and holds gold for every continue it takes.
#pragma once
#include <string>
#include <vector>

// The profile's values as profile-tool takes them (NAME=VALUE).
std::vector<std::string> SoakProfileValues();
// Writes those values into the profile in dataDir (made when the folder has none, kept otherwise
// with these values over it); false with a message when the file cannot be written.
bool PrepareSoakProfile(const std::string& dataDir, std::string& error);
