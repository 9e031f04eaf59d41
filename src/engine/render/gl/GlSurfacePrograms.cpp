/*
 * Chooses, builds and feeds the surface shader's variants, with one slot per combination of
 * feature bits. FeaturesOf turns a material into bits, Use finds or builds that variant and makes
 * it current, and SetMaterial then loads the material's values. Use has to come first, because
 * uniform calls write to whichever program is current. The model and normal matrices are only
 * located here; their values are left to the code that draws.
 */
#include "engine/render/gl/GlSurfacePrograms.h"

#include <epoxy/gl.h>

#include <string>

#include "engine/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/gl/GlShaders.h"

namespace zorbel {

namespace {

// Property names resolved to ids once, so setting a material does no lookups by name.
struct PropertyIds {
    int color = Shader::PropertyToID("_Color");
    int mainTex = Shader::PropertyToID("_MainTex");
    int specColor = Shader::PropertyToID("_SpecColor");
    int shininess = Shader::PropertyToID("_Shininess");
    int illum = Shader::PropertyToID("_Illum");
    // The two holes a "RoadHole" material cuts.
    int centerA = Shader::PropertyToID("_CenterA");
    int centerB = Shader::PropertyToID("_CenterB");
    int radioA = Shader::PropertyToID("_RadioA");
    int radioB = Shader::PropertyToID("_RadioB");
};
// Filled on the first call rather than during static initialisation.
const PropertyIds& Ids() {
    static const PropertyIds ids;
    return ids;
}

// A location of -1 means the variant compiled without this uniform, so the call is skipped.
void SetColor(GLint location, const Color& c) {
    if (location >= 0) glUniform4f(location, c.r, c.g, c.b, c.a);
}

} // namespace

// The early returns keep light, holes and highlights out of the unlit shaders. Any name not tested
// here ends up lit. A textured "RoadHole" without highlight or illumination gives LIT, TEXTURED
// and HOLES: 1 + 2 + 16 = 19.
unsigned GlSurfacePrograms::FeaturesOf(const Material& m) {
    const PropertyIds& ids = Ids();
    const std::string& shader = m.shader();
    unsigned features = 0;
    if (shader == "Transparent") return BLENDED | (m.GetTexture(ids.mainTex) ? TEXTURED : 0u);
    if (shader == "Additive") return ADDITIVE | (m.GetTexture(ids.mainTex) ? TEXTURED : 0u);
    if (m.GetTexture(ids.mainTex)) features |= TEXTURED;
    if (shader == "Unlit") return features;
    // An unlit picture with holes: sprites drawn in the world.
    if (shader == "Cutout") return features | CUTOUT;
    features |= LIT;
    if (shader == "RoadHole") features |= HOLES;
    if (m.GetTexture(ids.illum)) features |= ILLUM;
    const Color spec = m.GetColor(ids.specColor, Color::black);
    // A black highlight would add nothing, so it does not pay for the per-pixel variant.
    if (spec.r > 0.0f || spec.g > 0.0f || spec.b > 0.0f) features |= SPECULAR;
    return features;
}

bool GlSurfacePrograms::Init() {
    Variant* lit = Build(LIT);
    return lit && lit->built;
}

GlSurfacePrograms::Variant* GlSurfacePrograms::Build(unsigned features) {
    std::unique_ptr<Variant>& slot = m_variants[features % VARIANT_COUNT];
    // A failed slot stays filled, so a broken variant is not compiled again at every draw.
    if (slot) return slot->failed ? nullptr : slot.get();
    slot = std::make_unique<Variant>();
    Variant& v = *slot;
    std::string defines;
    std::string name = "Surface";
    const struct {
        Feature bit;
        const char* name;
    } named[] = {{LIT, "LIT"},     {TEXTURED, "TEXTURED"}, {ILLUM, "ILLUM"},       {SPECULAR, "SPECULAR"},
                 {HOLES, "HOLES"}, {BLENDED, "BLENDED"},   {ADDITIVE, "ADDITIVE"}, {CUTOUT, "CUTOUT"}};
    for (const auto& n : named)
        if (features & n.bit) {
            defines += std::string("#define ") + n.name + "\n";
            name += std::string(" ") + n.name;
        }
    if (!v.program.Build(name, glshaders::LIT_VERTEX, glshaders::LIT_FRAGMENT, m_es, defines)) {
        v.failed = true;
        return nullptr;
    }
    v.built = true;
    const GlProgram& p = v.program;
    v.model = p.Uniform("u_model");
    v.normalMatrix = p.Uniform("u_normalMatrix");
    v.viewProjection = p.Uniform("u_viewProjection");
    v.cameraPosition = p.Uniform("u_cameraPosition");
    v.fog = p.Uniform("u_fog");
    v.fogColor = p.Uniform("u_fogColor");
    v.fogRange = p.Uniform("u_fogRange");
    v.depthRow = p.Uniform("u_depthRow");
    v.hasLight = p.Uniform("u_hasLight");
    v.lightDirection = p.Uniform("u_lightDirection");
    v.lightColor = p.Uniform("u_lightColor");
    v.ambient = p.Uniform("u_ambient");
    v.color = p.Uniform("u_color");
    v.mainTex = p.Uniform("u_mainTex");
    v.illum = p.Uniform("u_illum");
    v.specColor = p.Uniform("u_specColor");
    v.shininess = p.Uniform("u_shininess");
    v.centerA = p.Uniform("u_centerA");
    v.centerB = p.Uniform("u_centerB");
    v.radioA = p.Uniform("u_radioA");
    v.radioB = p.Uniform("u_radioB");
    // Sampler units stay with the program, so setting them once is enough. Units 0 and 1 must
    // match those SetMaterial binds to.
    glUseProgram(p.id());
    if (v.mainTex >= 0) glUniform1i(v.mainTex, 0);
    if (v.illum >= 0) glUniform1i(v.illum, 1);
    return &v;
}

GlSurfacePrograms::Variant* GlSurfacePrograms::Use(unsigned features, const RenderFrame& frame,
                                                   const RenderFrame::View& view, std::uint64_t viewStamp) {
    Variant* v = Build(features);
    if (!v) return nullptr;
    glUseProgram(v->program.id());
    // Uniforms persist in each program, so further materials in the same view skip the rest. A new
    // variant holds stamp 0, so views must be numbered from 1 or its uniforms would never be set.
    if (v->viewStamp == viewStamp) return v;
    v->viewStamp = viewStamp;
    const Matrix4x4 viewProjection = view.projection * view.view;
    glUniformMatrix4fv(v->viewProjection, 1, GL_FALSE, viewProjection.Data());
    if (v->cameraPosition >= 0)
        glUniform3f(v->cameraPosition, view.position.x, view.position.y, view.position.z);
    const RenderSettings::Values& s = frame.settings;
    glUniform1i(v->fog, s.fog ? 1 : 0);
    if (v->fogColor >= 0) glUniform3f(v->fogColor, s.fogColor.r, s.fogColor.g, s.fogColor.b);
    glUniform2f(v->fogRange, s.fogStartDistance, s.fogEndDistance);
    // Depth in front of the camera: the eye space looks down -z.
    const Vector4 row = view.view.GetRow(2);
    // Negated so that depth grows forwards: a point 10 units ahead has eye z of -10 and gets depth
    // 10.
    glUniform4f(v->depthRow, -row.x, -row.y, -row.z, -row.w);
    if (v->hasLight >= 0) glUniform1i(v->hasLight, frame.hasLight ? 1 : 0);
    if (v->lightDirection >= 0)
        glUniform3f(v->lightDirection, frame.lightDirection.x, frame.lightDirection.y,
                    frame.lightDirection.z);
    if (v->lightColor >= 0)
        glUniform3f(v->lightColor, frame.lightColor.r, frame.lightColor.g, frame.lightColor.b);
    if (v->ambient >= 0) glUniform3f(v->ambient, s.ambientLight.r, s.ambientLight.g, s.ambientLight.b);
    return v;
}

void GlSurfacePrograms::SetMaterial(const Variant& v, const Material& m, const TextureLookup& textures,
                                    unsigned white, unsigned black) {
    const PropertyIds& ids = Ids();
    SetColor(v.color, m.GetColor(ids.color, Color::white));
    SetColor(v.specColor, m.GetColor(ids.specColor, Color::black));
    // The shader multiplies this by 128, so the default gives an exponent of 10.
    if (v.shininess >= 0) glUniform1f(v.shininess, m.GetFloat(ids.shininess, 0.078125f));
    // One check covers all four vectors, as the HOLES code uses them together.
    if (v.centerA >= 0) {
        const auto set = [&m](GLint at, int id) {
            const Vector4 value = m.GetVector(id);
            glUniform4f(at, value.x, value.y, value.z, value.w);
        };
        set(v.centerA, ids.centerA);
        set(v.centerB, ids.centerB);
        set(v.radioA, ids.radioA);
        set(v.radioB, ids.radioB);
    }
    if (v.mainTex >= 0) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, textures(m.GetTexture(ids.mainTex), white));
    }
    if (v.illum >= 0) {
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, textures(m.GetTexture(ids.illum), black));
        // Back to unit 0, so that later binds which don't choose a unit leave the illumination map
        // in place.
        glActiveTexture(GL_TEXTURE0);
    }
}

} // namespace zorbel
