#pragma once
// The drawing back end: plain structs in, OpenGL (2.1, fixed function) out. It knows nothing
// of scene objects. Main thread only, with the window's context current.
//
//   BeginFrame → { BeginCamera | BeginScreen → Draw... }* → EndFrame
//
// Meshes are uploaded once per revision and textures once per picture; uploads not used for a
// few seconds are freed in EndFrame (a texture upload keeps its picture alive until then).
// Triangles are front-facing when counter-clockwise on the screen; both sides are drawn, but for
// meshes marked closed. A camera pass with fog draws through FogPrograms, which fold the fog
// into the colour at the vertices where that is exact and work it out per fragment elsewhere.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/present/Texture.h"
#include "platform/window/FogPrograms.h"
#include "platform/window/Matrix4.h"
#include "platform/window/MeshData.h"
#include "platform/window/Rgba.h"

namespace platform {

// One camera's view of the scene.
struct CameraPass {
    int x = 0, y = 0, width = 0, height = 0;  // viewport in pixels, origin bottom-left
    Matrix4 projection;                       // eye to clip space
    Matrix4 view;                             // world to eye space
    bool clearColour = false;
    Rgba background{0, 0, 0, 1};
    bool clearDepth = true;
    // Linear distance fog toward `background`, eye-space units; fogEnd 0: no fog.
    float fogStart = 0, fogEnd = 0;
};

// A corner of a textured quad or glyph: position in the model's space, texture coordinate
// (0, 0) at the picture's bottom-left.
struct QuadVertex {
    Vector3 position;
    Vector2 uv;
};

class GlPainter {
  public:
    GlPainter() = default;
    ~GlPainter();
    GlPainter(const GlPainter&) = delete;
    GlPainter& operator=(const GlPainter&) = delete;

    // ---- Frame ----
    // Clears the whole drawable (width × height pixels) to black.
    void BeginFrame(int width, int height);
    // Frees uploads unused for a while.
    void EndFrame();

    // ---- Passes: drawing goes into the last one begun ----
    void BeginCamera(const CameraPass& pass);
    // Pixel space over the whole drawable (origin bottom-left, y up), no depth test: UI.
    void BeginScreen();

    // ---- Drawing ----
    // A mesh in a flat colour; lit by one fixed light from above unless `lit` is false.
    // Invalid meshes (see MeshData::IsValid) draw nothing.
    void DrawMesh(const MeshData& mesh, const Matrix4& model, Rgba colour, bool lit = true);
    // Quads of four vertices each (counter-clockwise), tinted by `colour`; with no texture
    // (null or empty) they are flat. Always blended, never lit.
    void DrawQuads(std::span<const QuadVertex> vertices, const Matrix4& model, Rgba colour,
                   const Texture* texture = nullptr);
    // Glyph quads whose coverage is the alpha of an 8-bit texture made by UploadAlpha.
    void DrawAlphaQuads(std::span<const QuadVertex> vertices, const Matrix4& model, Rgba colour,
                        unsigned texture);
    // The same in one draw with a colour per quad (`colours` has a quarter of the vertices'
    // count), drawn in order: what several calls of one texture would draw.
    void DrawAlphaQuads(std::span<const QuadVertex> vertices, const Matrix4& model,
                        std::span<const Rgba> colours, unsigned texture);
    // A triangle strip with one colour per point, unlit, blended: trails.
    void DrawStrip(std::span<const Vector3> points, std::span<const Rgba> colours);

    // Hands what was drawn so far to the rasterizer, which works on it while more is drawn
    // (llvmpipe would otherwise begin at the frame's end). Changes no pixel.
    void Flush();

    // ---- Textures owned by the caller ----
    // Makes or refreshes an 8-bit coverage texture (rows bottom to top); 0 makes a new one.
    unsigned UploadAlpha(unsigned texture, int width, int height, const std::uint8_t* pixels);
    void FreeTexture(unsigned texture);

    // ---- Read-back ----
    // The drawable's pixels as RGBA, rows top to bottom; read before the frame is presented.
    [[nodiscard]] std::vector<std::uint8_t> ReadPixels() const;

    // Draw calls since BeginFrame.
    [[nodiscard]] int DrawCalls() const { return drawCalls; }
    [[nodiscard]] int Width() const { return frameWidth; }
    [[nodiscard]] int Height() const { return frameHeight; }

  private:
    struct MeshUpload {
        unsigned vertexBuffer = 0;
        unsigned indexBuffer = 0;
        int indexCount = 0;     // 0 for an invalid mesh
        Vector3 centre;         // of the bounding sphere, mesh units
        float radius = 0;       // of the bounding sphere, mesh units
        float longestEdge = 0;  // of any triangle, mesh units
        long long lastUsed = 0;
        bool checked = false;
    };
    struct TextureUpload {
        Texture picture;
        unsigned texture = 0;
        long long lastUsed = 0;
    };

    // What this painter last set, so that each draw changes only what differs: llvmpipe
    // validates its whole pipeline again after any change. BeginFrame sets it all afresh.
    struct GlState {
        bool lit = false, blend = false, cull = false, clockwise = false;
        bool textured = false, depthWrite = true, meshArrays = false;
        unsigned texture = 0;       // bound 2D texture
        unsigned vertexBuffer = 0;  // bound with its vertex and normal pointers set
        unsigned indexBuffer = 0;
        unsigned program = 0;  // 0: the fixed pipeline
    };

    const MeshUpload& UploadMesh(const MeshData& mesh);
    unsigned TextureFor(const Texture& picture);
    // Returns the model-view matrix it loaded.
    Matrix4 LoadModel(const Matrix4& model);
    void SetLit(bool lit);
    void SetBlending(bool on);
    void SetCulling(bool on);
    void SetClockwise(bool on);
    void SetDepthWrite(bool on);
    // 0 draws untextured.
    void SetTexture(unsigned texture);
    void BindTexture(unsigned texture);
    void SetMeshArrays(const MeshUpload* up);
    // In a fogged pass with the fog programs built, the kind's program; else the fixed pipeline.
    void SetProgram(FogPrograms::Kind kind, bool perFragment);
    // In a fogged pass: whether geometry between these eye depths, no triangle of which spans
    // more than `span` of depth, may have its fog folded at the vertices.
    [[nodiscard]] bool FoldsFog(float lowest, float highest, float span) const;
    // The same for quads or polygons of `corners` vertices each, and for a triangle strip.
    [[nodiscard]] bool FoldsFog(const Matrix4& modelView, std::span<const QuadVertex> vertices,
                                std::size_t corners) const;
    [[nodiscard]] bool FoldsFog(const Matrix4& modelView, std::span<const Vector3> points) const;
    static void MeasureBounds(const MeshData& mesh, MeshUpload& up);
    void ResetState();
    void SetFog(const CameraPass& pass);
    void SetFacing(bool closed, const Matrix4& model);
    // `colours`: one per quad, or empty for `colour` on all. `alphaTexture`: the texture gives
    // coverage only (UploadAlpha).
    void DrawQuadList(std::span<const QuadVertex> vertices, const Matrix4& model, Rgba colour,
                      std::span<const Rgba> colours, unsigned texture, bool alphaTexture);
    void FreeUnused();

    int frameWidth = 0;
    int frameHeight = 0;
    long long frame = 0;
    int drawCalls = 0;
    Matrix4 view;
    GlState state;
    FogPrograms fogPrograms;
    bool fogged = false;  // the pass draws through the fog programs
    float fogStart = 0, fogEnd = 0;
    std::unordered_map<std::uint64_t, MeshUpload> meshes;  // by mesh revision
    // By the address of the picture's pixels, unique while the upload holds the picture.
    std::unordered_map<const void*, TextureUpload> textures;
};

}  // namespace platform
