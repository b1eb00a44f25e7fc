// A saved-games service for tests: snapshots in memory, every call recorded, and each kind of
// request answered as the test says (success, failure, or never). Answers go through the
// service's own queue, so they arrive on a later frame like a real service's.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/platform/SavedGamesService.h"

namespace testing_support {

class FakeSavedGames final : public engine::SavedGamesService {
  public:
    enum class Answer { Succeed, Fail, Never };
    Answer saveAnswer = Answer::Succeed;
    Answer loadAnswer = Answer::Succeed;
    Answer deleteAnswer = Answer::Succeed;

    std::map<std::string, std::string> snapshots;  // name -> data
    std::vector<std::string> calls;                // "save NAME", "load NAME", "delete NAME", "list"
    std::string lastDescription;

    FakeSavedGames() { engine::SetSavedGames(this); }
    ~FakeSavedGames() override { engine::SetSavedGames(nullptr); }

    void ShowSavedGamesUI() override {
        calls.push_back("list");
        std::vector<engine::SavedGameEntry> entries;
        for (const auto& [name, data] : snapshots) entries.push_back({name, "", 0});
        if (presentList) presentList(entries);
    }
    void SaveSnapshot(const std::string& name, const std::string& data,
                      const std::string& description) override {
        calls.push_back("save " + name);
        lastDescription = description;
        if (saveAnswer == Answer::Succeed) snapshots[name] = data;
        Reply(saveAnswer, engine::SavedGameEvent::Kind::SaveSucceeded,
              engine::SavedGameEvent::Kind::SaveFailed, name);
    }
    void LoadSnapshot(const std::string& name) override {
        calls.push_back("load " + name);
        const auto it = snapshots.find(name);
        if (loadAnswer == Answer::Succeed && it != snapshots.end())
            Post(engine::SavedGameEvent::Kind::LoadSucceeded, name, it->second);
        else if (loadAnswer != Answer::Never)
            Post(engine::SavedGameEvent::Kind::LoadFailed, name, {}, "no such snapshot");
    }
    void DeleteSnapshot(const std::string& name) override {
        calls.push_back("delete " + name);
        if (deleteAnswer == Answer::Succeed) snapshots.erase(name);
        Reply(deleteAnswer, engine::SavedGameEvent::Kind::DeleteSucceeded,
              engine::SavedGameEvent::Kind::DeleteFailed, name);
    }
    // The first names asked about count as taken, as if other snapshots had them.
    int takenNames = 0;
    mutable std::vector<std::string> namesAsked;
    bool HasSnapshot(const std::string& name) const override {
        namesAsked.push_back(name);
        return snapshots.count(name) != 0 || static_cast<int>(namesAsked.size()) <= takenNames;
    }

  private:
    void Reply(Answer answer, engine::SavedGameEvent::Kind ok, engine::SavedGameEvent::Kind failed,
               const std::string& name) {
        if (answer == Answer::Succeed) Post(ok, name);
        if (answer == Answer::Fail) Post(failed, name, {}, "the test said no");
    }
};

}  // namespace testing_support
