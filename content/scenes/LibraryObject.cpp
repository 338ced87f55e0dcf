#include "content/scenes/LibraryObject.h"

#include "platform/core/Builder.h"
#include "promo/QuorvelSdk.h"

namespace content {

void LibraryObject::Build() {
    platform::Build("QuorvelSdk").Add<QuorvelSdk>();
}

}  // namespace content
