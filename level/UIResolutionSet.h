#pragma once
// Adapts world-space screen controls laid out for one reference screen shape to the real one:
// at creation it computes the ratio multiplier (current width/height over the reference's),
// adjusts the listed objects once, and publishes the multiplier to adjustToScreen. Works with
// orthographic cameras only. Creation callbacks of a scene all run before its starts, so the
// multiplier is in place before any adjustToScreen of the same scene reads it.
#include <vector>

#include "level/ObjectCustom.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/present/Camera.h"

class UIResolutionSet : public platform::Behaviour {
  public:
    platform::Ref<platform::Camera> UICamera;  // empty: the camera tagged "MainCamera"
    platform::Vector2 DefaultRes;              // reference resolution (width, height), pixels
    std::vector<ObjectCustom> UIObjects;       // adjusted in list order

    void Awake() override;

    // ---- The multiplier M (process lifetime; an unset multiplier reads as 1) ----
    [[nodiscard]] static float newPosX(float posX);                              // posX x M
    [[nodiscard]] static float newScaleValue(float scaleValue);                  // scaleValue x M
    [[nodiscard]] static platform::Vector3 checkScale(platform::Vector3 scale);  // x, y times M
    [[nodiscard]] static platform::Vector3 checkPosition(platform::Vector3 position);  // unchanged

  private:
    friend struct LevelResets;  // puts the statics back (Resets.cpp)
    [[nodiscard]] bool FindCamera();
    [[nodiscard]] static float ReadMultiplier();
    void checkResolution(const ObjectCustom& record);
    void checkPosition(const ObjectCustom& record);
    void checkRotation(const ObjectCustom& record);
    void checkScale(const ObjectCustom& record);
    void checkPosition(const ObjectCustom& record, ObjectCustom::Direction axis);
    void checkRotation(const ObjectCustom& record, ObjectCustom::Direction axis);
    void checkScale(const ObjectCustom& record, ObjectCustom::Direction axis);
    // v x M pulled back by the record's factor, in single precision as the layout expects.
    [[nodiscard]] static float Adjusted(float v, float multiply);

    float screenHeight = 0;  // visible height, units
    float screenWidth = 0;   // visible width, units
    float currentAspectRatio = 0;
    float defaultAspectRatio = 0;
    static inline float Multiplier = 0;  // 0 until a set-up reaches it
    static inline bool isDefaultResolution = false;
    static inline bool toldNoMultiplier = false;  // the missing multiplier was logged
};
