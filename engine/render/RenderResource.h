// Identity shared by meshes and textures so renderers can keep GPU copies: a process-unique id
// (never reused), a version bumped on every change, and a liveness token that expires when the
// resource is destroyed, letting a renderer free its copy later without a callback.
#pragma once
#include <atomic>
#include <cstdint>
#include <memory>

namespace engine {

class RenderResource {
  public:
    RenderResource() : id_(NextId()) {}
    // A copy is a new resource with its own id.
    RenderResource(const RenderResource&) : id_(NextId()) {}
    RenderResource& operator=(const RenderResource&) {
        MarkChanged();
        return *this;
    }
    ~RenderResource() = default;

    uint64_t Id() const { return id_; }
    uint64_t Version() const { return version_; }
    std::weak_ptr<const void> LifeToken() const { return token_; }

  protected:
    void MarkChanged() { ++version_; }

  private:
    static uint64_t NextId() {
        static std::atomic<uint64_t> next{1};
        return next++;
    }
    uint64_t id_;
    uint64_t version_ = 1;
    std::shared_ptr<const void> token_ = std::make_shared<char>(0);
};

}  // namespace engine
