/*
 * Turns a shader pair written once into a linked GL program for desktop GL or ES. Build sends both
 * sources through Compile, links the results, and replaces the program already held only once the
 * link has succeeded, so a failed rebuild leaves the old one usable. Uniform locations belong to
 * one linked program, so callers must look them up again after each successful Build.
 */
#include "engine/render/gl/GlProgram.h"

#include <epoxy/gl.h>

#include <string>
#include <vector>

#include "engine/Log.h"

namespace zorbel {

namespace {

GLuint Compile(std::string_view name, GLenum stage, std::string_view source, bool es,
               std::string_view defines) {
    std::string text =
        es ? "#version 300 es\nprecision highp float;\nprecision highp int;\n" : "#version 330 core\n";
    // GLSL wants #version first, so the defines follow the header; they precede the source so that
    // its #ifdef lines see them.
    text += defines;
    text += source;
    GLuint shader = glCreateShader(stage);
    const char* ptr = text.c_str();
    glShaderSource(shader, 1, &ptr, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // At least one zeroed byte is allocated, so log.data() is a valid empty string even when
        // the driver reports a length of 0.
        std::vector<char> log(static_cast<std::size_t>(length > 1 ? length : 1));
        glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
        Log::Error(Log::Cat("GL: the ", stage == GL_VERTEX_SHADER ? "vertex" : "fragment", " shader of \"",
                            name, "\" does not compile: ", log.data()));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

GlProgram::~GlProgram() {
    if (m_program) glDeleteProgram(m_program);
}

bool GlProgram::Build(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource,
                      bool es, std::string_view defines) {
    GLuint vs = Compile(name, GL_VERTEX_SHADER, vertexSource, es, defines);
    GLuint fs = vs ? Compile(name, GL_FRAGMENT_SHADER, fragmentSource, es, defines) : 0;
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // An attached shader is only marked for deletion here; GL frees it together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        GLint length = 0;
        glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> log(static_cast<std::size_t>(length > 1 ? length : 1));
        glGetProgramInfoLog(program, static_cast<GLsizei>(log.size()), nullptr, log.data());
        Log::Error(Log::Cat("GL: the shaders of \"", name, "\" do not link: ", log.data()));
        glDeleteProgram(program);
        return false;
    }
    if (m_program) glDeleteProgram(m_program);
    m_program = program;
    return true;
}

int GlProgram::Uniform(const char* name) const {
    return m_program ? glGetUniformLocation(m_program, name) : -1;
}

} // namespace zorbel
