#include "platform/window/FogPrograms.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <string>

#include "platform/core/Log.h"

namespace platform {
namespace {

// One vertex and one fragment shader for every kind, told apart by defines: LIT, ALPHA_TEXTURE,
// PICTURE, and FOG_PER_FRAGMENT, which carries the eye depth to the fragments instead of folding
// the fog into the colour (exact for triangles that cross the fog's start or end; a picture's
// colour is known per fragment only, so it always does).
// The fog factor is (end - |eye z|) / (end - start) clamped to 0..1, with fogLine = (end / (end -
// start), 1 / (end - start)). Per fragment the depth is signed, and so exact for a triangle that
// reaches behind the eye, where the fixed pipeline interpolates |eye z| and fogs a ground under
// the camera as if it were far away.
constexpr const char* CommonSource = R"(
uniform vec2 fogLine;
uniform vec3 fogColour;
#ifdef FOG_PER_FRAGMENT
varying float depth;
#endif
)";

// Lighting as the fixed pipeline's: colour material on ambient and diffuse, no emission or
// specular, clamped; the back side is lit along the reversed normal. The unlit kinds give both
// sides one colour (two-sided colour is on for all).
constexpr const char* VertexSource = R"(
#ifdef LIT
uniform vec3 toLight;
uniform vec3 ambient;
uniform vec3 diffuse;
vec4 Lit(float facing) {
    return vec4(clamp(gl_Color.rgb * (ambient + diffuse * max(facing, 0.0)), 0.0, 1.0), gl_Color.a);
}
#endif
vec4 Fogged(vec4 c, float f) { return vec4(mix(fogColour, c.rgb, f), c.a); }
void main() {
    vec4 eye = gl_ModelViewMatrix * gl_Vertex;
    gl_Position = ftransform();
    gl_TexCoord[0] = gl_MultiTexCoord0;
#ifdef LIT
    float d = dot(normalize(gl_NormalMatrix * gl_Normal), toLight);
    vec4 front = Lit(d), back = Lit(-d);
#else
    vec4 front = gl_Color, back = gl_Color;
#endif
#ifdef FOG_PER_FRAGMENT
    depth = eye.z;
    gl_FrontColor = front;
    gl_BackColor = back;
#else
    float f = clamp(fogLine.x - abs(eye.z) * fogLine.y, 0.0, 1.0);
    gl_FrontColor = Fogged(front, f);
    gl_BackColor = Fogged(back, f);
#endif
}
)";

// Textures modulate as the fixed pipeline's GL_MODULATE: an alpha texture the alpha only.
constexpr const char* FragmentSource = R"(
#if defined(ALPHA_TEXTURE) || defined(PICTURE)
uniform sampler2D picture;
#endif
void main() {
#if defined(ALPHA_TEXTURE)
    vec4 c = vec4(gl_Color.rgb, gl_Color.a * texture2D(picture, gl_TexCoord[0].xy).a);
#elif defined(PICTURE)
    vec4 c = texture2D(picture, gl_TexCoord[0].xy) * gl_Color;
#else
    vec4 c = gl_Color;
#endif
#ifdef FOG_PER_FRAGMENT
    c.rgb = mix(fogColour, c.rgb, clamp(fogLine.x - depth * fogLine.y, 0.0, 1.0));
#endif
    gl_FragColor = c;
}
)";

// The defines of each kind, in the order of FogPrograms::Kind.
constexpr const char* KindDefines[] = {"#define LIT\n", "", "#define ALPHA_TEXTURE\n",
                                       "#define PICTURE\n#define FOG_PER_FRAGMENT\n"};

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    std::string text(static_cast<std::size_t>(std::max(length, 1)), '\0');
    if (isProgram) {
        glGetProgramInfoLog(object, length, nullptr, text.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, text.data());
    }
    return text.c_str();
}

// 0, with the reason in `error`, when it does not compile.
GLuint Compile(GLenum type, const char* defines, const char* body, std::string& error) {
    GLuint shader = glCreateShader(type);
    const char* parts[4] = {"#version 120\n", defines, CommonSource, body};
    glShaderSource(shader, 4, parts, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    error = InfoLog(shader, false);
    glDeleteShader(shader);
    return 0;
}

GLuint Link(const std::string& defines, std::string& error) {
    GLuint vertex = Compile(GL_VERTEX_SHADER, defines.c_str(), VertexSource, error);
    if (!vertex) return 0;
    GLuint fragment = Compile(GL_FRAGMENT_SHADER, defines.c_str(), FragmentSource, error);
    if (!fragment) {
        glDeleteShader(vertex);
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // The program keeps what it linked; the shaders go with it.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok == GL_TRUE) return program;
    error = InfoLog(program, true);
    glDeleteProgram(program);
    return 0;
}

}  // namespace

bool FogPrograms::Build() {
    if (tried) return built;
    tried = true;
    for (int k = 0; k < ProgramCount; ++k) {
        std::string defines = KindDefines[k / 2];
        if (k % 2 == 1 && defines.find("FOG_PER_FRAGMENT") == std::string::npos)
            defines += "#define FOG_PER_FRAGMENT\n";
        std::string error;
        programs[static_cast<std::size_t>(k)] = Link(defines, error);
        if (programs[static_cast<std::size_t>(k)] == 0) {
            Log::Error("WINDOW: the fog shaders do not build (" + error +
                       "); fog is drawn by the fixed pipeline, which is slower here");
            Release();
            return false;
        }
    }
    for (int k = 0; k < ProgramCount; ++k) {
        const auto i = static_cast<std::size_t>(k);
        auto at = [&](const char* name) { return glGetUniformLocation(programs[i], name); };
        uniforms[i] = {at("fogLine"), at("fogColour"), at("toLight"),
                       at("ambient"), at("diffuse"),   at("picture")};
    }
    built = true;
    return true;
}

void FogPrograms::Release() {
    glUseProgram(0);
    for (unsigned& p : programs) {
        if (p != 0) glDeleteProgram(p);
        p = 0;
    }
    built = false;
}

void FogPrograms::SetPass(const FogPass& pass) {
    if (!built) return;
    const float span = pass.end - pass.start;
    for (int k = 0; k < ProgramCount; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const Uniforms& u = uniforms[i];
        // Uniforms a program does not use are at -1, which GL ignores.
        glUseProgram(programs[i]);
        glUniform2f(u.fogLine, pass.end / span, 1.0f / span);
        glUniform3f(u.fogColour, pass.colour.r, pass.colour.g, pass.colour.b);
        glUniform3f(u.toLight, pass.toLight.x, pass.toLight.y, pass.toLight.z);
        glUniform3f(u.ambient, pass.ambient.r, pass.ambient.g, pass.ambient.b);
        glUniform3f(u.diffuse, pass.diffuse.r, pass.diffuse.g, pass.diffuse.b);
        glUniform1i(u.picture, 0);
    }
    glUseProgram(0);
}

}  // namespace platform
