#pragma once

#include <string>
#include <string_view>

namespace zorbel {

/// A linked vertex + fragment shader pair. The sources are written once in the GLSL ES 3.0 subset and get a
/// "#version 330 core" or "#version 300 es" header to suit the context. Needs a current context.
class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    /// Compiles and links; false (logged with the compiler's message) on failure. `defines` ("#define X\n"
    /// lines) go in front of both sources, after the version header.
    bool Build(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource, bool es,
               std::string_view defines = {});
    unsigned id() const { return m_program; }
    /// A uniform's location (-1 when the linker dropped it).
    int Uniform(const char* name) const;

private:
    unsigned m_program = 0;
};

} // namespace zorbel
