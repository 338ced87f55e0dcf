#pragma once
// The GLSL programs a camera pass with distance fog draws with. Mesa's llvmpipe works fixed-
// function fog out per fragment whatever the hint; these can fold the fog into the colour at the
// vertices instead, so that a fogged pixel costs what an unfogged one does. Folding is exact
// where a triangle's colour is one colour (flat-shaded meshes, quads of one tint) and the
// triangle lies wholly before, inside or beyond the fog's range; for a triangle that reaches
// across the fog's start or end the per-fragment programs serve. Lighting is the fixed
// pipeline's: one directional light, a scene ambient, both sides lit.
// Main thread only, with the window's context current.
#include <array>

#include "platform/core/Vector3.h"
#include "platform/window/Rgba.h"

namespace platform {

// What a fogged pass puts into every program.
struct FogPass {
    float start = 0, end = 0;  // linear fog over eye depth, units; end > start
    Rgba colour;               // the fog's (rgb; alpha is left as drawn)
    Vector3 toLight;           // toward the directional light, eye space, unit length
    Rgba ambient, diffuse;     // the scene's ambient light and the light's diffuse (rgb)
};

class FogPrograms {
  public:
    enum class Kind {
        LitMesh,       // lit by the light, in the current colour
        Flat,          // unlit, in the current colour
        AlphaTexture,  // unlit, coverage from an alpha texture on unit 0
        Picture,       // unlit, an RGBA texture on unit 0 tinted by the current colour
    };

    FogPrograms() = default;
    FogPrograms(const FogPrograms&) = delete;
    FogPrograms& operator=(const FogPrograms&) = delete;

    // Compiles and links them on the first call; false when that failed (logged once), and
    // then the fixed-function fog has to serve.
    bool Build();
    // Deletes them (before the context goes).
    void Release();
    // Sets the pass in every program; leaves program 0 in use.
    void SetPass(const FogPass& pass);
    // The program of a kind, fog folded at the vertices or worked out per fragment (pictures
    // always are); 0 before a successful Build.
    [[nodiscard]] unsigned Program(Kind kind, bool perFragment) const {
        return programs[static_cast<std::size_t>(static_cast<int>(kind) * 2 +
                                                 (perFragment ? 1 : 0))];
    }

  private:
    static constexpr int ProgramCount = 8;  // each kind, folded and per fragment
    struct Uniforms {
        int fogLine = -1, fogColour = -1, toLight = -1, ambient = -1, diffuse = -1, picture = -1;
    };
    bool tried = false;
    bool built = false;
    std::array<unsigned, ProgramCount> programs{};
    std::array<Uniforms, ProgramCount> uniforms{};
};

}  // namespace platform
