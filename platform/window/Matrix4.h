#pragma once
// 4 × 4 float matrices for drawing, column-major as OpenGL reads them (element (row, col) at
// m[col * 4 + row]). Points are columns: a product A * B applies B first.
#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"

namespace platform {

struct Matrix4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Matrix4 Identity() { return {}; }
    static Matrix4 Translation(Vector3 t);
    static Matrix4 Scale(Vector3 s);
    static Matrix4 Rotation(Quaternion q);
    // Translation · rotation · scale: the pose of an object.
    static Matrix4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);

    // Eye space looking down +z (our cameras) to GL clip space. Degrees, units, near > 0.
    static Matrix4 Perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane);
    // halfHeight: half the visible height in units; the width follows from the aspect.
    static Matrix4 Orthographic(float halfHeight, float aspect, float nearPlane, float farPlane);
    // Pixel space with the origin bottom-left (x right, y up) to clip space; z is ignored.
    static Matrix4 Pixels(float width, float height);
    // World to eye space of a camera at this pose (rigid: no scale).
    static Matrix4 View(Vector3 position, Quaternion rotation);

    Matrix4 operator*(const Matrix4& o) const;
    [[nodiscard]] Vector3 TransformPoint(Vector3 p) const;  // with the perspective divide
    [[nodiscard]] float At(int row, int col) const { return m[col * 4 + row]; }
    float& At(int row, int col) { return m[col * 4 + row]; }
};

}  // namespace platform
