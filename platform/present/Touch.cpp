/*
 * Gives each touch phase a lower-case name, and "?" for a number cast from outside the enum.
 */
#include "platform/present/Touch.h"

namespace platform {

const char* TouchPhaseName(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began:
            return "began";
        case TouchPhase::Moved:
            return "moved";
        case TouchPhase::Stationary:
            return "stationary";
        case TouchPhase::Ended:
            return "ended";
        case TouchPhase::Canceled:
            return "canceled";
    }
    return "?";
}

}  // namespace platform
