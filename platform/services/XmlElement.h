#pragma once
// One element of a parsed XML document, or an empty element that stands for "none". Copies are
// cheap and keep their document alive. Names are compared exactly (case-sensitive). Attribute
// values come with the five predefined entities and character references decoded.
#include <memory>
#include <string>

namespace platform {

class XmlElement {
  public:
    XmlElement() = default;  // empty

    [[nodiscard]] bool IsEmpty() const { return node == nullptr; }
    explicit operator bool() const { return !IsEmpty(); }
    [[nodiscard]] std::string Name() const;  // "" when empty

    // ---- Children: direct child elements only; the first of that name counts ----
    [[nodiscard]] XmlElement FirstChild(const std::string& name) const;  // empty when none
    // As FirstChild, but a missing child throws XmlError naming both elements.
    [[nodiscard]] XmlElement RequireChild(const std::string& name) const;

    // ---- Attributes ----
    [[nodiscard]] bool HasAttribute(const std::string& name) const;
    [[nodiscard]] std::string Attribute(const std::string& name) const;  // "" when absent
    // As Attribute, but a missing attribute throws XmlError naming the element and attribute.
    [[nodiscard]] std::string RequireAttribute(const std::string& name) const;

    // Made by XmlDocument; `tree` owns the parsed document, `node` is one of its elements.
    XmlElement(std::shared_ptr<const void> tree, const void* node)
        : tree(std::move(tree)), node(node) {}

  private:
    std::shared_ptr<const void> tree;
    const void* node = nullptr;
};

}  // namespace platform
