/*
 * Wraps scene objects as tween values, reads values back as numbers or method arguments, and words
 * them for messages. An int and a float stay distinct in the variant, though both count as
 * numbers.
 */
#include "platform/present/TweenValue.h"

#include "platform/core/Format.h"
#include "platform/core/SceneObject.h"

namespace platform {

TweenValue::TweenValue(SceneObject& v) : value(Ref<SceneObject>(v)) {}
TweenValue::TweenValue(SceneObject* v) : value(Ref<SceneObject>(v)) {}

bool TweenValue::IsNumber() const {
    return std::holds_alternative<int>(value) || std::holds_alternative<float>(value);
}

// Check IsNumber first: for other kinds std::get throws std::bad_variant_access.
float TweenValue::AsNumber() const {
    if (auto* i = std::get_if<int>(&value)) return static_cast<float>(*i);
    return std::get<float>(value);
}

bool TweenValue::IsMethodArg() const {
    return IsNumber() || IsBool() || IsText();
}

// Passes on the stored type, so an int is not turned into a float as in AsNumber. Kinds that
// IsMethodArg rejects give a default MethodArg.
MethodArg TweenValue::AsMethodArg() const {
    if (auto* i = std::get_if<int>(&value)) return *i;
    if (auto* f = std::get_if<float>(&value)) return *f;
    if (auto* b = std::get_if<bool>(&value)) return *b;
    if (auto* s = std::get_if<std::string>(&value)) return *s;
    return {};
}

std::string TweenValue::Describe() const {
    if (auto* i = std::get_if<int>(&value)) return "number " + std::to_string(*i);
    if (auto* f = std::get_if<float>(&value)) return "number " + Format::Float(*f);
    if (auto* b = std::get_if<bool>(&value)) return std::string("flag ") + (*b ? "true" : "false");
    if (auto* s = std::get_if<std::string>(&value)) return "text '" + *s + "'";
    if (IsVector()) return "a vector";
    if (IsObject()) return "an object";
    if (IsCallback()) return "a callback";
    // Only TweenUpdate is left after the tests above.
    return "an update callback";
}

}  // namespace platform
