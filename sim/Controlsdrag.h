#pragma once
// The on-screen drag controls of the HUD and the throttle value the whole train shares.
// Throttle bar (Ishorizontal false): a button dragged between world heights -4.12 (home,
// throttle 0) and -2.12 (throttle 2). Track slider (Ishorizontal true): a knob dragged up to
// 2 units either side of its centre; beyond 1 unit it asks the junction under the engine to
// switch. Each control is taken by a moving finger whose ray hits it and follows that finger
// only, until the finger lifts, is cancelled or moves off every collider.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/physics/RaycastHit.h"
#include "platform/present/Camera.h"
#include "platform/present/Ray.h"
#include "platform/present/TextMesh.h"
#include "platform/present/Touch.h"

class Engine;
class Tutorial;
class UIcontrols;

class Controlsdrag : public platform::Behaviour {
  public:
    platform::Ref<platform::SceneObject> Button;     // the moving button or knob
    platform::Ref<platform::SceneObject> Buttonbar;  // read by no code
    float Diff = 0;                                  // finger travel, world units
    float Pos1 = 0;                       // bar: home height; slider: world x where it was taken
    float Pos2 = 0;                       // latest world coordinate of the finger
    platform::Ref<platform::Camera> Cam;  // the HUD camera
    static inline bool Ishold = false;    // the slider is held
    static inline bool Ishold1 = false;   // the throttle bar is held
    platform::Vector3 Initialpos;         // the button's world position at start (home)
    platform::Vector3 Movepos;            // slider: latest finger position, pixels
    platform::Vector3 Movepos1;           // bar: latest finger position, pixels
    bool Ishorizontal = false;            // true for the track slider
    static inline float Dragvalue = 0;    // the throttle: 0 brake .. 2 full
    std::string Movedirection;            // read by no code
    static inline platform::Ref<Controlsdrag> Obj;  // the instance created last
    platform::Ref<platform::TextMesh> Textis;       // read by no code

  private:
    int Fingercount = 0;   // finger holding the slider
    int Fingercount1 = 0;  // finger holding the throttle bar
    platform::Ref<Tutorial> _Tutorial;

  public:
    platform::Ref<Engine> _Engineref;
    platform::Ref<UIcontrols> _UIcontrolsobj;
    bool Istutorial = false;     // the first-level tutorial exists
    float Horizontalxvlaue = 0;  // the slider's centre, world x
    float Verticalxvalue = 0;    // the bar button's home world x

  private:
    platform::RaycastHit hit;
    platform::RaycastHit hit1;
    platform::Ray ray;
    platform::Ray ray1;

  public:
    void Awake() override;
    void Start() override;
    void OnEnable() override;   // the bar shows the current throttle, whichever control set it
    void OnDisable() override;  // a hidden control lets go: a lift it cannot see would be lost
    void Update() override;     // frame
    void DeclareMethods(platform::MethodTable& table) override;

    void ResetAccelaration();  // bar only: the button back home; the throttle is left to the caller
    void Getvaluenow();        // takes the home x, 0.1 s after start
    void Updatemaxspeed(int Newvalue);
    void Updatespeed(int Newvalue);

  private:
    static constexpr float Bottom = -4.12f;  // home height of the bar's button
    static constexpr float Top = -2.12f;

    void Verticaldrag();
    void Horizontaldrag();
    void Checkvalue();
    void Checkslider();
    void TutorialThrottle(float y);
    void ReleaseSlider();
    bool CastTouch(const platform::Touch& touch, platform::Ray& r, platform::RaycastHit& h);
    [[nodiscard]] bool Paused() const;
};
