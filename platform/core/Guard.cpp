/*
 * Turns a caught exception into one error line.
 */
#include "platform/core/Guard.h"

#include "platform/core/Ref.h"

namespace platform {

void LogGuardedFailure(const std::string& who, const std::string& method, const std::string& object,
                       const std::exception_ptr& e) {
    std::string what = "unknown exception";
    try {
        // An exception_ptr can only be examined by throwing it again. Anything not derived from
        // std::exception ends in the last catch and keeps the "unknown exception" text.
        std::rethrow_exception(e);
    } catch (const MissingReference& ex) {
        what = std::string("MissingReference: ") + ex.what();
    } catch (const std::exception& ex) {
        what = ex.what();
    } catch (...) {
    }
    std::string where = object.empty() ? "" : " on '" + object + "'";
    Log::Error("CORE: " + who + "." + method + where + " failed: " + what);
}

}  // namespace platform
