/*
 * Collects draw commands in call order in one static list shared by all callers; it grows until
 * Clear, and depth is stored but not sorted here.
 */
#include "engine/ui/ImmediateGui.h"

namespace engine {
namespace {
std::vector<ImmediateGuiCommand>& List() {
    static std::vector<ImmediateGuiCommand> list;
    return list;
}
}  // namespace

void ImmediateGui::DrawTexture(const ScreenRect& rect, const std::string& texture, const Color& color,
                               int depth) {
    List().push_back({rect, texture, {}, color, depth});
}

void ImmediateGui::DrawText(const ScreenRect& rect, const std::string& text, const Color& color, int depth) {
    List().push_back({rect, {}, text, color, depth});
}

// A live view, not a snapshot: later draws and Clear change it.
const std::vector<ImmediateGuiCommand>& ImmediateGui::commands() { return List(); }

void ImmediateGui::Clear() { List().clear(); }

}  // namespace engine
