#pragma once
// The physics world: one per process, on Bullet. It steps once per fixed step of the frame
// (0.02 s), after every behaviour's FixedUpdate, then delivers the contact callbacks of that
// step (Behaviour::OnTrigger*, OnCollision*). Gravity is (0, -9.81, 0).
//
// Contacts: a trigger pair (one side a trigger, one side on a body) gives enter, stay and exit;
// a solid pair with at least one dynamic body gives collision enter, stay and exit. Each event
// goes to the behaviours of the collider's object and, when different, of its body's object.
// Per step the exits come first, then the enters and stays, each in the order of the colliders'
// creation. A pair whose collider is disabled, deactivated or destroyed ends without an exit;
// callbacks may disable or destroy anything.
#include <cmath>

#include "platform/core/Vector3.h"
#include "platform/physics/RaycastHit.h"

namespace platform {

// Whether ray casts hit trigger colliders.
enum class QueryTriggers { Collide, Ignore };

class Physics {
  public:
    static constexpr float FixedStep = 0.02f;  // seconds per world step
    static constexpr int IgnoreRaycastLayer = 2;
    static constexpr int AllLayers = ~0;
    static constexpr int DefaultRaycastLayers = ~(1 << IgnoreRaycastLayer);

    [[nodiscard]] static Vector3 Gravity() { return {0, -9.81f, 0}; }

    // ---- Ray casts ----
    // The nearest collider along the ray within maxDistance (units) whose layer is in the mask.
    // Sees every pose written before the call. Returns false, leaving `hit` as it was, on a miss.
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit,
                        float maxDistance = INFINITY, int layerMask = DefaultRaycastLayers,
                        QueryTriggers triggers = QueryTriggers::Collide);

    // ---- Layer collision matrix (process-wide; all pairs collide until told otherwise) ----
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    [[nodiscard]] static bool GetIgnoreLayerCollision(int layerA, int layerB);
};

}  // namespace platform
