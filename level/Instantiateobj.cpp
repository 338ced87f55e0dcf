/*
 * Declares the creation step under the name its delayed call uses, then loads the template when
 * that call arrives.
 */
#include "level/Instantiateobj.h"

#include "platform/core/Log.h"
#include "platform/core/Resources.h"

using namespace platform;

void Instantiateobj::DeclareMethods(MethodTable& table) {
    table.Add("Instantiatenow", &Instantiateobj::Instantiatenow);
}

void Instantiateobj::Instantiatenow() {
    Template t = Objname.empty() ? Template() : Resources::Load(Objname);
    if (!t) {
        Log::Error("Instantiateobj on '" + Name() + "': no stored template at \"" + Objname +
                   "\"; nothing created");
        return;
    }
    // The position is read now, so movement during the delay counts.
    Instantiate(t, GetTransform().Position(), Quaternion::Identity());
}
