/*
 * Builds the library object and one object that turns about its y axis and logs the time and its
 * heading. The repeating call finds its method by name, so the string in Start must match the one
 * in DeclareMethods.
 */
#include "content/scenes/DemoScene.h"

#include "content/scenes/LibraryObject.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Builder.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace content {
namespace {

class DemoSpinner : public platform::Behaviour {
  public:
    float degreesPerSecond = 90;
    void Start() override { CallRepeating("Report", 1, 1); }
    void Update() override {
        // Scaled by the frame's time, so the speed doesn't hang on the frame rate: a frame of 0.02
        // s turns it 1.8 degrees.
        GetTransform().Rotate({0, degreesPerSecond * platform::Time::Delta(), 0});
    }
    void DeclareMethods(platform::MethodTable& t) override {
        t.Add("Report", &DemoSpinner::Report);
    }
    void Report() {
        platform::Log::Info(
            "demo: " + platform::Format::Float(static_cast<float>(platform::Time::Now())) +
            " s, heading " + platform::Format::Float(GetTransform().EulerAngles().y));
    }
};

}  // namespace

void BuildDemoScene() {
    LibraryObject::Build();
    platform::Build("Spinner").Add<DemoSpinner>();
}

}  // namespace content
