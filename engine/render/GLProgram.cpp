/*
 * Compiles a vertex and a fragment shader, links them into one program and looks up uniform
 * locations on demand. Failures surface as exceptions carrying the driver's log, after the GL
 * objects made so far are deleted. The Set overloads write to whichever program is current, so
 * Use() must come before them.
 */
#include "engine/render/GLProgram.h"

#include <stdexcept>

namespace engine {

namespace {

std::string ShaderLog(GLuint shader) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // The reported length includes the terminating zero and is 0 without a log; the minimum of 1
    // keeps the buffer non-empty.
    std::string log(size_t(std::max(length, 1)), '\0');
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    return log;
}

GLuint Compile(GLenum type, const char* source, const std::string& name) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        // The log has to be read before the shader is deleted.
        const std::string log = ShaderLog(shader);
        glDeleteShader(shader);
        throw std::runtime_error("shader " + name + " did not compile: " + log);
    }
    return shader;
}

}  // namespace

GLProgram::GLProgram(const char* vertexSource, const char* fragmentSource, const std::string& name) {
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, name + " (vertex)");
    GLuint fs = 0;
    // The destructor does not run when a constructor throws, so the vertex shader is released
    // here.
    try {
        fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, name + " (fragment)");
    } catch (...) {
        glDeleteShader(vs);
        throw;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    // An attached shader is only marked for deletion and lives until the program goes.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetProgramiv(program_, GL_INFO_LOG_LENGTH, &length);
        std::string log(size_t(std::max(length, 1)), '\0');
        glGetProgramInfoLog(program_, length, nullptr, log.data());
        glDeleteProgram(program_);
        throw std::runtime_error("shader " + name + " did not link: " + log);
    }
}

GLProgram::~GLProgram() { glDeleteProgram(program_); }

GLint GLProgram::Location(const char* uniform) {
    auto it = locations_.find(uniform);
    if (it != locations_.end()) return it->second;
    const GLint location = glGetUniformLocation(program_, uniform);
    // A name without an active uniform gives -1, which is cached too; glUniform calls ignore that
    // location.
    locations_.emplace(uniform, location);
    return location;
}

}  // namespace engine
