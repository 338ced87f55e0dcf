#include "content/scenes/LibraryObject.h"

#include "content/library/LibraryTemplate.h"
#include "platform/core/Builder.h"
#include "platform/core/Resources.h"
#include "promo/QuorvelSdk.h"

namespace content {

void LibraryObject::Build() {
    // Registered here, so every scene that carries the object also has its template.
    LibraryTemplate::Register();
    platform::Build("QuorvelSdk").With<QuorvelSdk>([](QuorvelSdk& sdk) {
        sdk.moregameObj = platform::Resources::Load(LibraryTemplate::Path);
    });
}

}  // namespace content
