/*
 * Scales listed objects along chosen axes by the camera's aspect ratio over a reference ratio.
 * Awake checks its inputs, finds the camera and stores the shared static multiplier; unless the
 * two ratios match, it then passes the records to checkResolution, which picks the property,
 * splits the direction into single axes and lets Adjusted compute each new value. The static
 * helpers read the same multiplier, so their results depend on whether an Awake has got far enough
 * to store it.
 */
#include "level/UIResolutionSet.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Log.h"

using namespace platform;

namespace {

using Direction = ObjectCustom::Direction;

// Three decimals in double precision, halves to the even digit (the default rounding mode).
float RoundTo3(double v) {
    // 1920 by 1080 and 1280 by 720 both become 1.778, while 1366 by 768 becomes 1.779 and so
    // counts as a different shape.
    return static_cast<float>(std::nearbyint(v * 1000.0) / 1000.0);
}

bool NearlyEqual(float a, float b) {
    // The tolerance is relative and the comparison strict, so two zeros count as different; Awake
    // has already turned away a zero current ratio.
    return std::fabs(a - b) < 1e-6f * std::max(std::fabs(a), std::fabs(b));
}

// The single axes of a direction, in the order they are adjusted (0 x, 1 y, 2 z).
std::vector<int> AxesOf(Direction d) {
    switch (d) {
        case Direction::X:
            return {0};
        case Direction::Y:
            return {1};
        case Direction::Z:
            return {2};
        case Direction::XY:
            return {0, 1};
        case Direction::YZ:
            return {1, 2};
        case Direction::XZ:
            return {0, 2};
        case Direction::XYZ:
            return {0, 1, 2};
    }
    // A direction matched by no case yields no axes, so the record's loop does nothing.
    return {};
}

Direction SingleAxis(int axis) {
    return axis == 0 ? Direction::X : (axis == 1 ? Direction::Y : Direction::Z);
}

// Returns a reference into the caller's vector, so assigning to the result changes that vector.
// Anything but X or Y selects z, so combined directions must be split by AxesOf first.
float& AxisValue(Vector3& v, Direction axis) {
    return axis == Direction::X ? v.x : (axis == Direction::Y ? v.y : v.z);
}

}  // namespace

void UIResolutionSet::Awake() {
    if (DefaultRes.x <= 0 || DefaultRes.y <= 0) {
        Log::Error("UIResolutionSet on '" + Name() + "': DefaultRes must be positive, got (" +
                   std::to_string(DefaultRes.x) + ", " + std::to_string(DefaultRes.y) +
                   "); nothing is adjusted");
        return;
    }
    defaultAspectRatio = RoundTo3(static_cast<double>(DefaultRes.x) / DefaultRes.y);
    if (!FindCamera()) return;
    currentAspectRatio = RoundTo3(UICamera->Aspect());
    // A zero ratio would make Multiplier 0, and Adjusted divides by it.
    if (currentAspectRatio <= 0) {
        Log::Error("UIResolutionSet on '" + Name() +
                   "': the camera's width-to-height ratio rounds to " + "0; nothing is adjusted");
        return;
    }
    // Orthographic size is half the visible height: size 5 at ratio 1.778 gives 10 by 17.78 units.
    screenHeight = 2 * UICamera->OrthographicSize();
    screenWidth = screenHeight * currentAspectRatio;
    isDefaultResolution = NearlyEqual(currentAspectRatio, defaultAspectRatio);
    // Stored before the early return, so the static helpers have a value even when no object needs
    // adjusting. A ratio of 1.333 against 1.778 gives about 0.75.
    Multiplier = currentAspectRatio / defaultAspectRatio;
    if (isDefaultResolution) return;
    for (size_t i = 0; i < UIObjects.size(); ++i) {
        if (!UIObjects[i].MainObject) {
            Log::Error("UIResolutionSet on '" + Name() + "': record " + std::to_string(i) +
                       " of UIObjects has no MainObject; skipped");
            continue;
        }
        checkResolution(UIObjects[i]);
    }
}

bool UIResolutionSet::FindCamera() {
    if (!UICamera) {
        if (auto tagged = SceneObject::FindWithTag("MainCamera"))
            UICamera = tagged->GetComponent<Camera>();
    }
    if (!UICamera) {
        Log::Error("UIResolutionSet on '" + Name() + "': No Camera found with the tag MainCamera");
        return false;
    }
    if (!UICamera->IsOrthographic()) {
        Log::Error("UIResolutionSet on '" + Name() + "': It works for only OrthoGraphic Cameras");
        return false;
    }
    return true;
}

float UIResolutionSet::ReadMultiplier() {
    if (Multiplier != 0) return Multiplier;
    if (!toldNoMultiplier) {
        toldNoMultiplier = true;
        Log::Warning("UIResolutionSet: no set-up has computed the screen multiplier yet; using 1");
    }
    return 1;
}

float UIResolutionSet::newPosX(float posX) {
    return posX * ReadMultiplier();
}

float UIResolutionSet::newScaleValue(float scaleValue) {
    return scaleValue * ReadMultiplier();
}

Vector3 UIResolutionSet::checkScale(Vector3 scale) {
    float m = ReadMultiplier();
    return {scale.x * m, scale.y * m, scale.z};
}

Vector3 UIResolutionSet::checkPosition(Vector3 position) {
    return position;
}

// Apart from rounding this equals v * (m - multiply). With v 4, m 1.5 and multiply 0.5 it computes
// 6 - 3 / 1.5 = 4; a multiply of 0 leaves plain scaling. m must not be 0.
float UIResolutionSet::Adjusted(float v, float multiply) {
    float m = Multiplier;
    return v * m + (-1 / m) * (multiply * (v * m));
}

void UIResolutionSet::checkResolution(const ObjectCustom& record) {
    switch (record.transformPropery) {
        case ObjectCustom::TransformProperty::POSITION:
            checkPosition(record);
            break;
        case ObjectCustom::TransformProperty::ROTATION:
            checkRotation(record);
            break;
        case ObjectCustom::TransformProperty::SCALE:
            checkScale(record);
            break;
    }
}

void UIResolutionSet::checkPosition(const ObjectCustom& record) {
    for (int axis : AxesOf(record.direction)) checkPosition(record, SingleAxis(axis));
}

void UIResolutionSet::checkRotation(const ObjectCustom& record) {
    for (int axis : AxesOf(record.direction)) checkRotation(record, SingleAxis(axis));
}

void UIResolutionSet::checkScale(const ObjectCustom& record) {
    for (int axis : AxesOf(record.direction)) checkScale(record, SingleAxis(axis));
}

// Rereads the whole position on each call, so for XY the y pass keeps the x that the previous pass
// wrote.
void UIResolutionSet::checkPosition(const ObjectCustom& record, Direction axis) {
    Transform& t = record.MainObject->GetTransform();
    Vector3 p = t.Position();
    AxisValue(p, axis) = Adjusted(AxisValue(p, axis), record.Multiply);
    t.SetPosition(p);
}

void UIResolutionSet::checkRotation(const ObjectCustom& record, Direction axis) {
    Transform& t = record.MainObject->GetTransform();
    Vector3 e = t.LocalEulerAngles();
    AxisValue(e, axis) = Adjusted(AxisValue(e, axis), record.Multiply);
    t.SetLocalEulerAngles(e);
}

void UIResolutionSet::checkScale(const ObjectCustom& record, Direction axis) {
    Transform& t = record.MainObject->GetTransform();
    Vector3 s = t.LocalScale();
    AxisValue(s, axis) = Adjusted(AxisValue(s, axis), record.Multiply);
    t.SetLocalScale(s);
}
