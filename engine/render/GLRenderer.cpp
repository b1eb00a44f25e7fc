#include "engine/render/GLRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <stdexcept>

#include "engine/render/GLEffectsPass.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLQuadBatch.h"
#include "engine/render/GLQuadPrograms.h"
#include "engine/render/GLResourceCache.h"
#include "engine/render/GLScenePass.h"
#include "engine/render/GLShaderSources.h"
#include "engine/render/GLUiPass.h"

namespace engine {

namespace {

constexpr uint64_t kSweepInterval = 120;  // frames between frees of destroyed resources' GPU copies

int RequireGl33() {
    // The version comes as major * 10 + minor, so 3.3 is 33 and the message splits 21 into 2.1.
    const int version = epoxy_gl_version();
    if (version < 33)
        throw std::runtime_error("OpenGL 3.3 is needed, the context offers " + std::to_string(version / 10) +
                                 "." + std::to_string(version % 10));
    return version;
}

}  // namespace

struct GLRenderer::Impl {
    Window& window;
    int glVersion;
    std::string driver;
    GLResourceCache cache;
    GLQuadPrograms quadPrograms;
    GLQuadBatch batch;
    GLScenePass scene{cache};
    GLEffectsPass effects{cache, quadPrograms, batch};
    GLUiPass ui{cache, quadPrograms, batch};
    GLuint fbo = 0, colour = 0, depth = 0;  // fbo 0: drawing straight into the window
    bool direct = false;
    int width = 0, height = 0;
    uint64_t frames = 0;
    // The driver can hand rows back top first, so a read-back needs no flip of its own.
    bool packInvert = false;

    Impl(Window& w) : window(w), glVersion(RequireGl33()) {
        const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        driver = name ? name : "";
        packInvert = epoxy_has_gl_extension("GL_MESA_pack_invert");
    }

    ~Impl() { DeleteTarget(); }

    void DeleteTarget() {
        if (fbo) glDeleteFramebuffers(1, &fbo);
        if (colour) glDeleteTextures(1, &colour);
        if (depth) glDeleteRenderbuffers(1, &depth);
        // Zeroing the names makes a repeated call harmless.
        fbo = colour = depth = 0;
    }

    // Draws straight into the window when it has a depth buffer and the size is the window's;
    // otherwise into a framebuffer of this size that Present() scales onto the window.
    void CreateTarget(int w, int h) {
        DeleteTarget();
        width = std::max(1, w);
        height = std::max(1, h);
        direct = window.HasDepthBuffer() && width == window.Width() && height == window.Height();
        if (!direct) CreateFramebuffer();
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }

    void CreateFramebuffer() {
        glGenTextures(1, &colour);
        glBindTexture(GL_TEXTURE_2D, colour);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glGenRenderbuffers(1, &depth);
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glGenFramebuffers(1, &fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            throw std::runtime_error("render target of " + std::to_string(width) + "x" +
                                     std::to_string(height) + " is not usable");
    }
};

GLRenderer::GLRenderer(Window& window, int width, int height) : impl_(std::make_unique<Impl>(window)) {
    // One missing dimension replaces both, so the target never mixes a requested width with the
    // window's height.
    if (width <= 0 || height <= 0) width = window.Width(), height = window.Height();
    impl_->CreateTarget(width, height);
}

// Defined here because unique_ptr needs the complete Impl to delete it.
GLRenderer::~GLRenderer() = default;

int GLRenderer::Width() const { return impl_->width; }
int GLRenderer::Height() const { return impl_->height; }
const std::string& GLRenderer::DriverName() const { return impl_->driver; }

int GLRenderer::MeshDrawCount() const { return impl_->scene.DrawCount(); }

void GLRenderer::Resize(int width, int height) {
    // Keeps the current image when nothing changes.
    if (width == impl_->width && height == impl_->height) return;
    impl_->CreateTarget(width, height);
}

void GLRenderer::Render(const RenderFrame& frame) {
    Impl& r = *impl_;
    glBindFramebuffer(GL_FRAMEBUFFER, r.fbo);
    glViewport(0, 0, r.width, r.height);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    const Color clear = frame.camera.clearColor;
    glClearColor(clear.r, clear.g, clear.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    r.ui.MarkHiddenScene(frame.ui, r.width, r.height);

    const float aspect = float(r.width) / float(r.height);
    const Mat4 view = frame.camera.ViewMatrix();
    const Mat4 projection = frame.camera.ProjectionMatrix(aspect);
    const Mat4 viewProj = projection * view;

    r.scene.Draw(frame, view, projection);
    // Hands the meshes to the rasteriser now: a software one shades them on its own threads while
    // this one still sends the effects and the UI.
    glFlush();
    r.effects.DrawTexts(frame, viewProj);
    r.effects.DrawParticles(frame, view, viewProj, r.width, r.height);
    r.effects.DrawLensFlare(frame, r.width, r.height);
    r.ui.DrawUi(frame.ui, r.width, r.height);
    r.ui.DrawOverlays(frame, r.width, r.height);

    glBindVertexArray(0);
    if (++r.frames % kSweepInterval == 0) r.cache.Sweep();
}

void GLRenderer::Present() {
    Impl& r = *impl_;
    // Nobody can see an offscreen window: pictures are read from the render target instead.
    if (r.window.IsOffscreen()) return;
    if (r.direct) {
        r.window.SwapBuffers();
        return;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, r.fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, r.width, r.height, 0, 0, r.window.Width(), r.window.Height(), GL_COLOR_BUFFER_BIT,
                      GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, r.fbo);
    r.window.SwapBuffers();
}

void GLRenderer::Finish() { glFinish(); }

void GLRenderer::DropUnusedPrograms() { impl_->scene.DeleteUnusedPrograms(); }

Image GLRenderer::ReadPixels() {
    Image img;
    ReadPixels(img);
    return img;
}

void GLRenderer::ReadPixels(Image& img) {
    Impl& r = *impl_;
    img.width = r.width;
    img.height = r.height;
    img.rgba.resize(size_t(r.width) * r.height * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, r.fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // GL's rows run from the bottom; images run from the top.
    if (r.packInvert) glPixelStorei(GL_PACK_INVERT_MESA, GL_TRUE);
    // RGBA is the target's own layout here: read as it stands, it is one copy.
    glReadPixels(0, 0, r.width, r.height, GL_RGBA, GL_UNSIGNED_BYTE, img.rgba.data());
    if (r.packInvert) {
        glPixelStorei(GL_PACK_INVERT_MESA, GL_FALSE);
        return;
    }
    const size_t row = size_t(r.width) * 4;
    for (int y = 0; y < r.height / 2; ++y) {
        uint8_t* a = &img.rgba[size_t(y) * row];
        uint8_t* b = &img.rgba[size_t(r.height - 1 - y) * row];
        std::swap_ranges(a, a + row, b);
    }
}

// The qualification is needed because the member of the same name hides the free function.
bool GLRenderer::SavePng(const std::string& path) { return engine::SavePng(ReadPixels(), path); }

}  // namespace engine
