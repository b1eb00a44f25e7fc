/*
 * Parses the four-part ride option and later starts that ride from the menu. Names and ParsePart
 * work on any of the game's enums through their entry tables, so the error messages and the usage
 * text list the names the parser accepts. DevRideStarter is fed the scene name frame by frame and
 * acts once.
 */
#include "app/DevRide.h"

#include <sstream>
#include <vector>

#include "core/GameEnum.h"
#include "core/GameStateManager.h"
#include "core/UtilityScenes.h"

namespace {
template <class E>
std::string Names() {
    std::string names;
    for (const auto& entry : EnumEntries<E>()) names += (names.empty() ? "" : "|") + std::string(entry.name);
    return names;
}

// E is deduced from the field passed as out, which picks the table to search and the names to list
// in the error.
template <class E>
bool ParsePart(const std::string& part, const char* what, E& out, std::string& error) {
    if (ParseEnum(part, out)) return true;
    error = "--ride: unknown " + std::string(what) + " '" + part + "' (one of " + Names<E>() + ")";
    return false;
}
}  // namespace

std::optional<DevRide> DevRide::Parse(const std::string& text, std::string& error) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, ',');) parts.push_back(part);
    // getline yields no part after a final comma, so "Endless,TwoWay,Highway," would count as
    // three. The added empty part makes four, and the error then names the time of day as the bad
    // part.
    if (!text.empty() && text.back() == ',') parts.push_back("");
    if (parts.size() != 4) {
        error =
            "--ride takes MODE,ROAD,LOCATION,TIME (e.g. Endless,TwoWay,Highway,Night), not '" + text + "'";
        return std::nullopt;
    }
    DevRide ride;
    // The chain stops at the first part that fails, so error describes the leftmost bad one.
    if (!ParsePart(parts[0], "mode", ride.mode, error) || !ParsePart(parts[1], "road", ride.road, error) ||
        !ParsePart(parts[2], "location", ride.location, error) ||
        !ParsePart(parts[3], "time of day", ride.time, error))
        return std::nullopt;
    return ride;
}

std::string DevRide::Usage() {
    return "  --ride MODE,ROAD,LOCATION,TIME\n"
           "                    start as always, then start that ride from the menu\n"
           "                    (e.g. Endless,TwoWay,Highway,Night)\n"
           "                    MODE " +
           Names<GameMode>() + ", ROAD " + Names<DifficultyMode>() +
           ",\n"
           "                    LOCATION " +
           Names<Location>() + ", TIME " + Names<TimeOfDay>() + "\n";
}

void DevRideStarter::OnFrame(const std::string& sceneName) {
    if (started_) return;
    // Counts frames in a row: logoScene, menuScene, menuScene gives 0, 1, 2, and any other scene
    // in between starts the count again.
    framesInMenu_ = sceneName == "menuScene" ? framesInMenu_ + 1 : 0;
    // The menu scene's first frame runs its Start; the ride starts on the next one, as a tap on
    // Play would at the earliest.
    if (framesInMenu_ < 2) return;
    // The selection is stored before StartGame, so that the ride it begins finds these values in
    // place.
    GameStateManager.gameMode = ride_.mode;
    GameStateManager.difficultyMode = ride_.road;
    GameStateManager.location = ride_.location;
    GameStateManager.timeOfDay = ride_.time;
    Utility::StartGame();
    started_ = true;
}
