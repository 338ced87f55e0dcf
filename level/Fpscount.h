#pragma once
// A frame-rate counter that scenes may carry; it does nothing.
#include "platform/core/Behaviour.h"

class Fpscount : public platform::Behaviour {};
