#pragma once

namespace content {

// A small scene that runs until the real scenes exist: a spinning marker that reports the
// time once a second.
void BuildDemoScene();

}  // namespace content
