// The OpenGL back end. Sections, in order: frame and passes; meshes (upload, culling, lighting);
// quads, glyphs and strips; textures; read-back; freeing what went unused.
#include "platform/window/GlPainter.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr long long KeepUnusedFrames = 300;  // about five seconds at 60 frames a second

// Toward the light, in world space: from above, a little from the left, and from behind a
// camera that looks along +z, so faces turned to such a camera show near their own colour.
constexpr float LightDirection[4] = {-0.3f, 0.75f, -0.6f, 0.0f};
// With Diffuse, a face turned straight to the light gets 0.5 + 0.55 = 1.05 times its colour,
// clamped at 1 per channel; one turned away from it keeps half.
constexpr float Ambient[4] = {0.5f, 0.5f, 0.5f, 1.0f};
constexpr float Diffuse[4] = {0.55f, 0.55f, 0.55f, 1.0f};

// The layout of the vertex buffers: eight floats, 32 bytes, with the normal at byte 12.
// SetMeshArrays takes its stride and offsets from this struct, so the two change together.
struct Vertex {
    float position[3];
    float normal[3];
    float uv[2];
};

// Fog is folded into the colour at the vertices of geometry whose triangles reach at most this
// share of the fog's range in depth, wherever they lie: a clamped fog factor interpolated over
// a triangle errs by at most a quarter of that share of the colour's distance to the fog
// colour, under one level of 255.
constexpr float FoldedFogSpan = 1.0f / 64;

// The z row of the model-view product: depth along the view, positive in front of the eye and
// negative behind it. The fog tests use it on the CPU as the shaders use eye.z.
float EyeDepth(const Matrix4& modelView, Vector3 p) {
    return modelView.At(2, 0) * p.x + modelView.At(2, 1) * p.y + modelView.At(2, 2) * p.z +
           modelView.At(2, 3);
}

// The largest factor by which the model stretches a length.
float MaxAxisScale(const Matrix4& m) {
    // Compares the squared lengths of the three axis columns and takes one root at the end. A
    // scale of (2, 1, 3) gives 4, 1 and 9, so the result is 3.
    float longest = 0;
    for (int c = 0; c < 3; ++c) {
        longest = std::max(
            longest, m.At(0, c) * m.At(0, c) + m.At(1, c) * m.At(1, c) + m.At(2, c) * m.At(2, c));
    }
    return std::sqrt(longest);
}

void Toggle(GLenum capability, bool on) {
    if (on) {
        glEnable(capability);
    } else {
        glDisable(capability);
    }
}

}  // namespace

// Deletes GL objects, so the context must still be current: the painter has to go before the
// window closes. Textures made by UploadAlpha are not in these maps and remain the caller's to
// free.
GlPainter::~GlPainter() {
    fogPrograms.Release();
    for (auto& [_, m] : meshes) {
        glDeleteBuffers(1, &m.vertexBuffer);
        glDeleteBuffers(1, &m.indexBuffer);
    }
    for (auto& [_, t] : textures) glDeleteTextures(1, &t.texture);
}

void GlPainter::BeginFrame(int width, int height) {
    ++frame;
    drawCalls = 0;
    frameWidth = width;
    frameHeight = height;
    glViewport(0, 0, width, height);
    // A clear obeys the scissor and the depth mask, and the last frame may have left either one
    // restricting it. These are direct GL calls because ResetState brings the recorded state back
    // in line at the end.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_NORMALIZE);   // models may be scaled unevenly
    glDisable(GL_CULL_FACE);  // but for closed solids: generated meshes are seen from both sides
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, Ambient);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, Diffuse);
    glEnable(GL_LIGHT0);
    // Chosen before colour material is enabled, since enabling it copies the current colour at
    // once into whichever material parameters are selected.
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    glEnable(GL_COLOR_MATERIAL);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glCullFace(GL_BACK);
    // Only the lit fog program gives the sides colours of their own.
    glEnable(GL_VERTEX_PROGRAM_TWO_SIDE);
    ResetState();
}

// Brings GL and its record in `state` to the same known point. The setters skip calls that the
// record says are unnecessary, so the values set here must match the defaults of GlState; a
// mismatch would leave a wrong setting in place.
void GlPainter::ResetState() {
    state = GlState{};
    glDisable(GL_LIGHTING);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    glDisable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, 0);
    glDepthMask(GL_TRUE);
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    glUseProgram(0);
    fogged = false;
}

// Like the setters after it, calls GL only when the recorded value differs. Code that changes one
// of these settings directly must update `state` as well, or a later setter may skip a call that
// is needed.
void GlPainter::SetLit(bool lit) {
    if (state.lit != lit) Toggle(GL_LIGHTING, lit);
    state.lit = lit;
}

void GlPainter::SetBlending(bool on) {
    if (state.blend != on) Toggle(GL_BLEND, on);
    state.blend = on;
}

void GlPainter::SetCulling(bool on) {
    if (state.cull != on) Toggle(GL_CULL_FACE, on);
    state.cull = on;
}

void GlPainter::SetClockwise(bool on) {
    if (state.clockwise != on) glFrontFace(on ? GL_CW : GL_CCW);
    state.clockwise = on;
}

void GlPainter::SetDepthWrite(bool on) {
    if (state.depthWrite != on) glDepthMask(on ? GL_TRUE : GL_FALSE);
    state.depthWrite = on;
}

// 0 switches texturing off but leaves the last texture bound and recorded, so going back to that
// texture needs no new bind.
void GlPainter::SetTexture(unsigned texture) {
    bool textured = texture != 0;
    if (state.textured != textured) Toggle(GL_TEXTURE_2D, textured);
    state.textured = textured;
    if (textured) BindTexture(texture);
}

// Binds without enabling texturing, which is what the uploads need. They go through here too, so
// the record stays right for the next draw.
void GlPainter::BindTexture(unsigned texture) {
    if (state.texture != texture) glBindTexture(GL_TEXTURE_2D, texture);
    state.texture = texture;
}

// Null turns the arrays off. Array pointers keep the buffer they were set with, so an upload
// that binds another array buffer leaves them as they are.
void GlPainter::SetMeshArrays(const MeshUpload* up) {
    bool on = up != nullptr;
    if (state.meshArrays != on) {
        if (on) {
            glEnableClientState(GL_VERTEX_ARRAY);
            glEnableClientState(GL_NORMAL_ARRAY);
        } else {
            glDisableClientState(GL_NORMAL_ARRAY);
            glDisableClientState(GL_VERTEX_ARRAY);
        }
    }
    state.meshArrays = on;
    if (!up) return;
    // Records the buffer the array pointers read from, not the current GL_ARRAY_BUFFER binding.
    // UploadMesh can therefore bind another buffer without changing this value.
    if (state.vertexBuffer != up->vertexBuffer) {
        glBindBuffer(GL_ARRAY_BUFFER, up->vertexBuffer);
        glVertexPointer(3, GL_FLOAT, sizeof(Vertex),
                        reinterpret_cast<void*>(offsetof(Vertex, position)));
        glNormalPointer(GL_FLOAT, sizeof(Vertex),
                        reinterpret_cast<void*>(offsetof(Vertex, normal)));
        state.vertexBuffer = up->vertexBuffer;
    }
    // The index buffer differs: glDrawElements reads whichever one is bound at the time, so every
    // bind has to be recorded.
    if (state.indexBuffer != up->indexBuffer) {
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, up->indexBuffer);
        state.indexBuffer = up->indexBuffer;
    }
}

// Without program fog this selects program 0, the fixed pipeline, whatever the kind.
void GlPainter::SetProgram(FogPrograms::Kind kind, bool perFragment) {
    unsigned program = fogged ? fogPrograms.Program(kind, perFragment) : 0;
    if (state.program != program) glUseProgram(program);
    state.program = program;
}

// Called after the frame's draws, so whatever they used already carries this frame's number and is
// kept.
void GlPainter::EndFrame() {
    FreeUnused();
}

void GlPainter::BeginCamera(const CameraPass& pass) {
    glViewport(pass.x, pass.y, pass.width, pass.height);
    // The scissor keeps a camera's clear inside its own viewport.
    glScissor(pass.x, pass.y, pass.width, pass.height);
    glEnable(GL_SCISSOR_TEST);
    GLbitfield clear = 0;
    if (pass.clearColour) {
        glClearColor(pass.background.r, pass.background.g, pass.background.b, pass.background.a);
        clear |= GL_COLOR_BUFFER_BIT;
    }
    // Clearing the colour clears the depth too; otherwise depths left by an earlier pass could
    // hide this camera's geometry.
    if (pass.clearDepth || pass.clearColour) clear |= GL_DEPTH_BUFFER_BIT;
    // Quads and strips leave depth writing off, and a depth clear does nothing while the mask is
    // off.
    SetDepthWrite(true);
    if (clear) glClear(clear);
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixf(pass.projection.m);
    glMatrixMode(GL_MODELVIEW);
    view = pass.view;
    glLoadMatrixf(view.m);
    // GL transforms the light by the model-view matrix current at this call, so it comes after the
    // view is loaded and before a model is.
    glLightfv(GL_LIGHT0, GL_POSITION, LightDirection);  // fixed in world space
    glEnable(GL_DEPTH_TEST);
    // Lets a surface at exactly the same depth as an earlier one be drawn over it.
    glDepthFunc(GL_LEQUAL);
    SetFog(pass);
}

// Chooses between no fog, the shader programs and fixed-function fog. An end not beyond the start
// means no fog, which also keeps SetPass from dividing by zero. It reads `view`, so BeginCamera
// sets that first.
void GlPainter::SetFog(const CameraPass& pass) {
    fogged = false;
    if (pass.fogEnd <= pass.fogStart) {
        glDisable(GL_FOG);
        return;
    }
    if (fogPrograms.Build()) {
        // The light's direction as the fixed pipeline keeps it: through the view, unit length.
        Vector3 toLight{LightDirection[0], LightDirection[1], LightDirection[2]};
        // Only the rotation part of the view is applied: a direction has w = 0, so the camera's
        // position does not affect it.
        Vector3 eye{
            view.At(0, 0) * toLight.x + view.At(0, 1) * toLight.y + view.At(0, 2) * toLight.z,
            view.At(1, 0) * toLight.x + view.At(1, 1) * toLight.y + view.At(1, 2) * toLight.z,
            view.At(2, 0) * toLight.x + view.At(2, 1) * toLight.y + view.At(2, 2) * toLight.z};
        fogPrograms.SetPass({.start = pass.fogStart,
                             .end = pass.fogEnd,
                             .colour = pass.background,
                             .toLight = eye.Normalized(),
                             .ambient = {Ambient[0], Ambient[1], Ambient[2]},
                             .diffuse = {Diffuse[0], Diffuse[1], Diffuse[2]}});
        // SetPass leaves program 0 in use, so the record has to say so or SetProgram could skip a
        // switch it needs.
        state.program = 0;
        fogged = true;
        fogStart = pass.fogStart;
        fogEnd = pass.fogEnd;
        // An earlier camera may have left fixed-function fog on; the programs now do that work.
        glDisable(GL_FOG);
        return;
    }
    // Without the programs the fixed pipeline's fog serves (which Mesa works out per fragment).
    const float colour[4] = {pass.background.r, pass.background.g, pass.background.b, 1};
    glHint(GL_FOG_HINT, GL_FASTEST);
    glFogi(GL_FOG_MODE, GL_LINEAR);
    glFogf(GL_FOG_START, pass.fogStart);
    glFogf(GL_FOG_END, pass.fogEnd);
    glFogfv(GL_FOG_COLOR, colour);
    glEnable(GL_FOG);
}

// Switches to drawing in pixels over the whole frame, without scissor, fog or depth test, so later
// draws cover earlier ones. The identity view lets LoadModel keep working: the model matrix then
// maps straight to pixels.
void GlPainter::BeginScreen() {
    glViewport(0, 0, frameWidth, frameHeight);
    glDisable(GL_FOG);
    fogged = false;
    glDisable(GL_SCISSOR_TEST);
    glMatrixMode(GL_PROJECTION);
    Matrix4 pixels =
        Matrix4::Pixels(static_cast<float>(frameWidth), static_cast<float>(frameHeight));
    glLoadMatrixf(pixels.m);
    glMatrixMode(GL_MODELVIEW);
    view = Matrix4::Identity();
    glLoadIdentity();
    glDisable(GL_DEPTH_TEST);
}

// Replaces the loaded matrix instead of pushing onto a stack, so nothing needs restoring and each
// draw loads its own. The product is returned for the fog depth tests.
Matrix4 GlPainter::LoadModel(const Matrix4& model) {
    Matrix4 modelView = view * model;
    glLoadMatrixf(modelView.m);
    return modelView;
}

// Tells whether fog worked out at the vertices is close enough. With fog from 10 to 74, a triangle
// span of up to 64 / 64 = 1 passes at any depth. Larger triangles pass when the whole batch lies
// within one zone: depths 20 to 30 pass, 5 to 30 cross the start and fail. Depths -8 to -3 count
// as 3 to 8, and a range containing the eye starts at 0.
bool GlPainter::FoldsFog(float lowest, float highest, float span) const {
    if (span <= (fogEnd - fogStart) * FoldedFogSpan) return true;
    // The fog counts eye depth either side of the eye.
    float nearest = lowest > 0 ? lowest : highest < 0 ? -highest : 0;
    float farthest = std::max(std::fabs(lowest), std::fabs(highest));
    // Strict on both sides: geometry that merely touches the start or end does not cross it.
    auto across = [&](float at) { return nearest < at && farthest > at; };
    return !across(fogStart) && !across(fogEnd);
}

// Measures depths for separate polygons of `corners` vertices each. The lowest and highest cover
// the whole batch, while the span is the largest within a single polygon, so many small quads
// spread over a long distance can still pass. A leftover incomplete polygon is ignored.
bool GlPainter::FoldsFog(const Matrix4& modelView, std::span<const QuadVertex> vertices,
                         std::size_t corners) const {
    float lowest = 0, highest = 0, span = 0;
    for (std::size_t i = 0; i + corners <= vertices.size(); i += corners) {
        float lo = 0, hi = 0;
        for (std::size_t k = 0; k < corners; ++k) {
            float z = EyeDepth(modelView, vertices[i + k].position);
            lo = k == 0 ? z : std::min(lo, z);
            hi = k == 0 ? z : std::max(hi, z);
        }
        lowest = i == 0 ? lo : std::min(lowest, lo);
        highest = i == 0 ? hi : std::max(highest, hi);
        span = std::max(span, hi - lo);
    }
    return FoldsFog(lowest, highest, span);
}

void GlPainter::SetFacing(bool closed, const Matrix4& model) {
    // A mirroring scale turns counter-clockwise triangles clockwise on the screen; the front
    // decides both culling and which side two-sided lighting lights.
    float det =
        model.At(0, 0) * (model.At(1, 1) * model.At(2, 2) - model.At(1, 2) * model.At(2, 1)) -
        model.At(0, 1) * (model.At(1, 0) * model.At(2, 2) - model.At(1, 2) * model.At(2, 0)) +
        model.At(0, 2) * (model.At(1, 0) * model.At(2, 1) - model.At(1, 1) * model.At(2, 0));
    // A scale of (-1, 1, 1) has determinant -1 and so sets clockwise fronts; mirroring two axes
    // gives +1 and changes nothing.
    SetClockwise(det < 0);
    // Only closed meshes hide their back faces; on an open one culling would leave holes when seen
    // from behind.
    SetCulling(closed);
}

// Draws one mesh from its cached buffers. The upload comes first because it may bind new buffers,
// which SetMeshArrays then reconciles before the draw call.
void GlPainter::DrawMesh(const MeshData& mesh, const Matrix4& model, Rgba colour, bool lit) {
    if (mesh.IsEmpty()) return;
    const MeshUpload& up = UploadMesh(mesh);
    if (up.indexCount == 0) return;  // invalid: nothing was uploaded
    Matrix4 modelView = LoadModel(model);
    bool folds = true;
    if (fogged) {
        float scale = MaxAxisScale(model);
        // Bounds the mesh's depths by its sphere instead of visiting each vertex: centre at depth
        // 20, radius 3 and scale 2 give 14 to 26. A triangle cannot span more depth than its
        // longest edge, so the scaled edge stands in for the span.
        float depth = EyeDepth(modelView, up.centre), reach = up.radius * scale;
        folds = FoldsFog(depth - reach, depth + reach, up.longestEdge * scale);
    }
    SetLit(lit);
    SetBlending(colour.a < 1.0f);
    SetFacing(mesh.isClosed, model);
    SetTexture(0);
    SetDepthWrite(true);
    // Without fog `folds` stays true and has no effect, as SetProgram then selects program 0.
    SetProgram(lit ? FogPrograms::Kind::LitMesh : FogPrograms::Kind::Flat, !folds);
    glColor4f(colour.r, colour.g, colour.b, colour.a);
    SetMeshArrays(&up);
    glDrawElements(GL_TRIANGLES, up.indexCount, GL_UNSIGNED_INT, nullptr);
    ++drawCalls;
}

// Finds the buffers by the mesh's revision, so changed geometry needs a new revision to be
// uploaded. An invalid mesh keeps an entry without buffers, marked as checked, and is not
// validated again while that entry lives.
const GlPainter::MeshUpload& GlPainter::UploadMesh(const MeshData& mesh) {
    MeshUpload& up = meshes[mesh.revision];
    up.lastUsed = frame;
    if (up.checked) return up;
    up.checked = true;
    // Checked once per revision, not per frame: a large mesh has many indices.
    if (!mesh.IsValid()) return up;
    std::vector<Vertex> vertices(mesh.positions.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vector3& p = mesh.positions[i];
        const Vector3& n = mesh.normals[i];
        // Texture coordinates are optional; a mesh without them gets a default value for each
        // vertex.
        Vector2 uv = mesh.uvs.empty() ? Vector2{} : mesh.uvs[i];
        vertices[i] = {{p.x, p.y, p.z}, {n.x, n.y, n.z}, {uv.x, uv.y}};
    }
    glGenBuffers(1, &up.vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, up.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
                 vertices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &up.indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, up.indexBuffer);
    // This bind bypasses SetMeshArrays, so it is recorded here; otherwise a later draw could use
    // the wrong indices.
    state.indexBuffer = up.indexBuffer;
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    up.indexCount = static_cast<int>(mesh.indices.size());
    MeasureBounds(mesh, up);
    return up;
}

// Measured once at upload, in model space, so DrawMesh can judge fog from a few numbers scaled by
// the model. Edges are compared squared: sides of 3, 4 and 5 give 25, stored as 5.
void GlPainter::MeasureBounds(const MeshData& mesh, MeshUpload& up) {
    BoundingSphere sphere = BoundingSphere::Around(mesh.positions);
    up.centre = sphere.centre;
    up.radius = sphere.radius;
    float longest = 0;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vector3 *a = &mesh.positions[mesh.indices[i]],
                      *b = &mesh.positions[mesh.indices[i + 1]],
                      *c = &mesh.positions[mesh.indices[i + 2]];
        longest = std::max({longest, (*a - *b).SqrMagnitude(), (*b - *c).SqrMagnitude(),
                            (*c - *a).SqrMagnitude()});
    }
    up.longestEdge = std::sqrt(longest);
}

// Hands the queued commands to GL without waiting for them to finish.
void GlPainter::Flush() {
    glFlush();
}

// A null or invalid texture gives id 0, which draws the quads in plain colour.
void GlPainter::DrawQuads(std::span<const QuadVertex> vertices, const Matrix4& model, Rgba colour,
                          const Texture* texture) {
    unsigned id = texture && texture->IsValid() ? TextureFor(*texture) : 0;
    DrawQuadList(vertices, model, colour, {}, id, false);
}

void GlPainter::DrawAlphaQuads(std::span<const QuadVertex> vertices, const Matrix4& model,
                               Rgba colour, unsigned texture) {
    DrawQuadList(vertices, model, colour, {}, texture, true);
}

void GlPainter::DrawAlphaQuads(std::span<const QuadVertex> vertices, const Matrix4& model,
                               std::span<const Rgba> colours, unsigned texture) {
    // One colour is needed per quad, so 8 vertices need 2. With fewer, nothing is drawn, as
    // DrawQuadList would read past the end.
    if (colours.size() < vertices.size() / 4) return;
    DrawQuadList(vertices, model, {}, colours, texture, true);
}

// The shared path of the three quad calls. A non-empty `colours` overrides `colour` quad by quad;
// texture 0 means flat colour. Blending is always on, and both sides of a quad show.
void GlPainter::DrawQuadList(std::span<const QuadVertex> vertices, const Matrix4& model,
                             Rgba colour, std::span<const Rgba> colours, unsigned texture,
                             bool alphaTexture) {
    if (vertices.size() < 4) return;
    Matrix4 modelView = LoadModel(model);
    SetLit(false);
    SetBlending(true);
    SetCulling(false);
    SetTexture(texture);
    // Flat quads need no depth write: they are drawn after the solid meshes, back to front.
    SetDepthWrite(false);
    using enum FogPrograms::Kind;
    SetProgram(texture == 0   ? Flat
               : alphaTexture ? AlphaTexture
                              : Picture,
               fogged && !FoldsFog(modelView, vertices, 4));
    glColor4f(colour.r, colour.g, colour.b, colour.a);
    glBegin(GL_QUADS);
    // Only whole quads are drawn: 10 vertices give two quads, and the last two vertices are
    // dropped.
    for (std::size_t i = 0; i + 3 < vertices.size(); i += 4) {
        if (!colours.empty()) {
            const Rgba& c = colours[i / 4];
            glColor4f(c.r, c.g, c.b, c.a);
        }
        for (std::size_t k = 0; k < 4; ++k) {
            const QuadVertex& v = vertices[i + k];
            glTexCoord2f(v.uv.x, v.uv.y);
            glVertex3f(v.position.x, v.position.y, v.position.z);
        }
    }
    glEnd();
    ++drawCalls;
}

// In a strip each point from the third on forms a triangle with the two before it, so the span is
// taken over every three neighbours. Depths 10, 11, 15 and 16 give spans of 5 and 5, although the
// whole strip covers 6.
bool GlPainter::FoldsFog(const Matrix4& modelView, std::span<const Vector3> points) const {
    float lowest = 0, highest = 0, span = 0;
    float a = 0, b = 0;  // the depths of the two points before this one
    for (std::size_t i = 0; i < points.size(); ++i) {
        float z = EyeDepth(modelView, points[i]);
        lowest = i == 0 ? z : std::min(lowest, z);
        highest = i == 0 ? z : std::max(highest, z);
        if (i >= 2) span = std::max(span, std::max({a, b, z}) - std::min({a, b, z}));
        a = b;
        b = z;
    }
    return FoldsFog(lowest, highest, span);
}

// The points are already in world space, or in pixels after BeginScreen, hence the identity model.
// Fewer than three points, or a colour count that differs from the point count, draws nothing.
void GlPainter::DrawStrip(std::span<const Vector3> points, std::span<const Rgba> colours) {
    if (points.size() < 3 || colours.size() != points.size()) return;
    Matrix4 modelView = LoadModel(Matrix4::Identity());
    SetLit(false);
    SetBlending(true);
    SetCulling(false);
    SetTexture(0);
    SetDepthWrite(false);
    SetProgram(FogPrograms::Kind::Flat, fogged && !FoldsFog(modelView, points));
    glBegin(GL_TRIANGLE_STRIP);
    for (std::size_t i = 0; i < points.size(); ++i) {
        glColor4f(colours[i].r, colours[i].g, colours[i].b, colours[i].a);
        glVertex3f(points[i].x, points[i].y, points[i].z);
    }
    glEnd();
    ++drawCalls;
}

// Uploads are found by the address of the pixel vector, so pictures that share pixels share one
// texture. Once uploaded, later changes to the pixels at that address are not picked up while the
// entry lives.
unsigned GlPainter::TextureFor(const Texture& picture) {
    TextureUpload& up = textures[&picture.Pixels()];
    up.lastUsed = frame;
    if (up.texture != 0) return up.texture;
    up.picture = picture;
    glGenTextures(1, &up.texture);
    BindTexture(up.texture);
    // GL's default minifying filter expects mipmaps; only level 0 is uploaded, so without this the
    // texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Clamping keeps linear filtering at the border from blending in the opposite edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const int w = picture.Width(), h = picture.Height();
    const std::size_t rowBytes = static_cast<std::size_t>(w) * 4;
    // An empty picture is plain white. Pictures are stored top row first; texture coordinate
    // v = 0 is the bottom row.
    std::vector<std::uint8_t> flipped(rowBytes * static_cast<std::size_t>(h), 255);
    const std::vector<std::uint8_t>& rgba = picture.Pixels();
    if (!rgba.empty()) {
        // In a picture 4 rows high, row 0 is written to row 3 and row 3 to row 0.
        for (int row = 0; row < h; ++row) {
            std::copy_n(rgba.data() + static_cast<std::size_t>(row) * rowBytes, rowBytes,
                        flipped.data() + static_cast<std::size_t>(h - 1 - row) * rowBytes);
        }
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
    return up.texture;
}

// Pass 0 to create a texture, or an existing name to replace its contents. The caller owns the
// returned name and frees it with FreeTexture; FreeUnused does not know it. Rows are uploaded in
// the order given, so the first row is at v = 0.
unsigned GlPainter::UploadAlpha(unsigned texture, int width, int height,
                                const std::uint8_t* pixels) {
    if (texture == 0) glGenTextures(1, &texture);
    BindTexture(texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Alpha rows are one byte per pixel and tightly packed. With GL's default alignment of 4, a
    // row 5 wide would be read as 8 bytes and the picture would skew.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA, width, height, 0, GL_ALPHA, GL_UNSIGNED_BYTE, pixels);
    return texture;
}

void GlPainter::FreeTexture(unsigned texture) {
    if (texture == 0) return;
    glDeleteTextures(1, &texture);
    // Deleting a bound texture binds 0.
    if (state.texture == texture) state.texture = 0;
}

// Copies the back buffer as RGBA with the top row first. Call it before the window presents the
// frame, because a swap leaves the back buffer's contents undefined.
std::vector<std::uint8_t> GlPainter::ReadPixels() const {
    const int w = frameWidth, h = frameHeight;
    std::vector<std::uint8_t> bottomUp(static_cast<std::size_t>(w) * h * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<std::uint8_t> topDown(bottomUp.size());
    for (int row = 0; row < h; ++row) {
        // GL returns the bottom row first, so the last row read becomes the first one returned.
        std::copy_n(bottomUp.data() + static_cast<std::size_t>(h - 1 - row) * w * 4, w * 4,
                    topDown.data() + static_cast<std::size_t>(row) * w * 4);
    }
    return topDown;
}

void GlPainter::FreeUnused() {
    for (auto it = meshes.begin(); it != meshes.end();) {
        // A mesh last drawn in frame 100 is still kept at the end of frame 400 and freed at the
        // end of frame 401.
        if (frame - it->second.lastUsed > KeepUnusedFrames) {
            // Deleting a buffer unbinds it, array pointers included; names are reused.
            if (state.vertexBuffer == it->second.vertexBuffer) state.vertexBuffer = 0;
            if (state.indexBuffer == it->second.indexBuffer) state.indexBuffer = 0;
            glDeleteBuffers(1, &it->second.vertexBuffer);
            glDeleteBuffers(1, &it->second.indexBuffer);
            it = meshes.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = textures.begin(); it != textures.end();) {
        if (frame - it->second.lastUsed > KeepUnusedFrames) {
            // GL may give a deleted name to the next new texture. A stale record would then make
            // BindTexture skip the bind, and the upload would miss its texture.
            if (state.texture == it->second.texture) state.texture = 0;
            glDeleteTextures(1, &it->second.texture);
            it = textures.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace platform
