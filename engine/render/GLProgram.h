// A linked GLSL program with cached uniform locations. Internal to the GL renderer.
#pragma once
#include <epoxy/gl.h>

#include <string>
#include <unordered_map>

#include "engine/core/Math.h"

namespace engine {

class GLProgram {
  public:
    // Compiles and links; throws std::runtime_error with the driver's log.
    GLProgram(const char* vertexSource, const char* fragmentSource, const std::string& name);
    ~GLProgram();
    GLProgram(const GLProgram&) = delete;
    GLProgram& operator=(const GLProgram&) = delete;

    void Use() const { glUseProgram(program_); }
    GLint Location(const char* uniform);

    void Set(const char* uniform, int v) { glUniform1i(Location(uniform), v); }
    void Set(const char* uniform, float v) { glUniform1f(Location(uniform), v); }
    void Set(const char* uniform, const Vec2& v) { glUniform2f(Location(uniform), v.x, v.y); }
    void Set(const char* uniform, const Vec3& v) { glUniform3f(Location(uniform), v.x, v.y, v.z); }
    void Set(const char* uniform, const Vec4& v) { glUniform4f(Location(uniform), v.x, v.y, v.z, v.w); }
    void Set(const char* uniform, const glm::mat3& m) {
        glUniformMatrix3fv(Location(uniform), 1, GL_FALSE, &m[0][0]);
    }
    void Set(const char* uniform, const Mat4& m) {
        glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &m[0][0]);
    }

  private:
    GLuint program_ = 0;
    // Keyed by the literal's address: uniform names are string literals at every call site.
    std::unordered_map<const char*, GLint> locations_;
};

}  // namespace engine
