/*
 * Builds the transforms for placing models, viewing and projecting, and applies them to points.
 * Vectors are columns: translation sits in column 3, and in a product the right-hand matrix acts
 * first. Most builders write only the elements that differ from the identity and leave the rest to
 * the default constructor. Eye space looks along +z, which both projections and View must agree
 * on.
 */
#include "platform/window/Matrix4.h"

#include <cmath>

#include "platform/core/Mathf.h"

namespace platform {

Matrix4 Matrix4::Translation(Vector3 t) {
    Matrix4 r;
    r.At(0, 3) = t.x;
    r.At(1, 3) = t.y;
    r.At(2, 3) = t.z;
    return r;
}

Matrix4 Matrix4::Scale(Vector3 s) {
    Matrix4 r;
    r.At(0, 0) = s.x;
    r.At(1, 1) = s.y;
    r.At(2, 2) = s.z;
    return r;
}

Matrix4 Matrix4::Rotation(Quaternion q) {
    // The columns are the images of the unit axes.
    Vector3 axes[3] = {q * Vector3::Right(), q * Vector3::Up(), q * Vector3::Forward()};
    Matrix4 r;
    for (int c = 0; c < 3; ++c) {
        r.At(0, c) = axes[c].x;
        r.At(1, c) = axes[c].y;
        r.At(2, c) = axes[c].z;
    }
    return r;
}

// Equals Translation * Rotation * Scale without the two products: scaling each column stretches
// the model along its own axes before it is turned.
Matrix4 Matrix4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    Matrix4 r = Rotation(rotation);
    for (int row = 0; row < 3; ++row) {
        r.At(row, 0) *= scale.x;
        r.At(row, 1) *= scale.y;
        r.At(row, 2) *= scale.z;
    }
    r.At(0, 3) = position.x;
    r.At(1, 3) = position.y;
    r.At(2, 3) = position.z;
    return r;
}

Matrix4 Matrix4::Perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane) {
    float f = 1.0f / std::tan(fovYDegrees * Mathf::Deg2Rad * 0.5f);
    Matrix4 r;
    r.At(0, 0) = f / aspect;
    r.At(1, 1) = f;
    // Eye z runs forward (+z), so w = z and depth maps near..far to -1..1.
    r.At(2, 2) = (farPlane + nearPlane) / (farPlane - nearPlane);
    // With near 1 and far 3 the terms are 2 and -3: z = 1 gives -1 / 1 = -1, and z = 3 gives 3 / 3
    // = 1. Near and far must differ, and near must not be 0, or depth no longer varies.
    r.At(2, 3) = -2.0f * farPlane * nearPlane / (farPlane - nearPlane);
    r.At(3, 2) = 1.0f;
    r.At(3, 3) = 0.0f;
    return r;
}

Matrix4 Matrix4::Orthographic(float halfHeight, float aspect, float nearPlane, float farPlane) {
    Matrix4 r;
    r.At(0, 0) = 1.0f / (halfHeight * aspect);
    r.At(1, 1) = 1.0f / halfHeight;
    r.At(2, 2) = 2.0f / (farPlane - nearPlane);
    // No division by depth here, w stays 1: near 1 and far 3 give z - 2, so -1 at near and 1 at
    // far.
    r.At(2, 3) = -(farPlane + nearPlane) / (farPlane - nearPlane);
    return r;
}

Matrix4 Matrix4::Pixels(float width, float height) {
    Matrix4 r;
    r.At(0, 0) = 2.0f / width;
    r.At(1, 1) = 2.0f / height;
    // Flattens depth to 0. At width 800, x = 0 lands on -1 and x = 800 on 1.
    r.At(2, 2) = 0.0f;
    r.At(0, 3) = -1.0f;
    r.At(1, 3) = -1.0f;
    return r;
}

Matrix4 Matrix4::View(Vector3 position, Quaternion rotation) {
    // The inverse of a rotation then translation: transpose the rotation, rotate -position.
    Quaternion inv = Quaternion::Inverse(rotation.Normalized());
    // The translation acts first, bringing the camera to the origin before the world is turned
    // around it.
    return Rotation(inv) * Translation(-position);
}

Matrix4 Matrix4::operator*(const Matrix4& o) const {
    Matrix4 r;
    for (int col = 0; col < 4; ++col) {
        for (int row = 0; row < 4; ++row) {
            float s = 0;
            for (int k = 0; k < 4; ++k) s += At(row, k) * o.At(k, col);
            r.At(row, col) = s;
        }
    }
    return r;
}

Vector3 Matrix4::TransformPoint(Vector3 p) const {
    float v[4] = {p.x, p.y, p.z, 1.0f};
    float out[4];
    for (int row = 0; row < 4; ++row) {
        out[row] = At(row, 0) * v[0] + At(row, 1) * v[1] + At(row, 2) * v[2] + At(row, 3) * v[3];
    }
    // Under Perspective w is the eye depth, so a point in the eye's plane has w = 0; it is
    // returned undivided instead of becoming infinite.
    float w = out[3] != 0.0f ? out[3] : 1.0f;
    return {out[0] / w, out[1] / w, out[2] / w};
}

}  // namespace platform
