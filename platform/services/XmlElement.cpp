/*
 * Reads names, children and attributes from pugixml nodes held as untyped pointers, so the header
 * needs no pugixml include. Each read first turns the stored pointer back into a node handle. An
 * empty element gives empty results, and the Require reads turn a missing item into an XmlError.
 */
#include "platform/services/XmlElement.h"

#include <pugixml.hpp>

#include "platform/services/XmlError.h"

namespace platform {
namespace {

pugi::xml_node NodeOf(const void* node) {
    return pugi::xml_node(static_cast<pugi::xml_node_struct*>(const_cast<void*>(node)));
}

std::string Describe(const XmlElement& e) {
    return e ? "<" + e.Name() + ">" : "the empty element";
}

}  // namespace

std::string XmlElement::Name() const {
    return node ? NodeOf(node).name() : "";
}

XmlElement XmlElement::FirstChild(const std::string& name) const {
    if (!node) return {};
    pugi::xml_node child = NodeOf(node).child(name.c_str());
    // The child shares this element's tree pointer, so it keeps the document alive after its
    // parent element is gone.
    return child ? XmlElement(tree, child.internal_object()) : XmlElement();
}

XmlElement XmlElement::RequireChild(const std::string& name) const {
    XmlElement child = FirstChild(name);
    if (!child) throw XmlError("XML: " + Describe(*this) + " has no child element <" + name + ">");
    return child;
}

bool XmlElement::HasAttribute(const std::string& name) const {
    return node && NodeOf(node).attribute(name.c_str());
}

std::string XmlElement::Attribute(const std::string& name) const {
    return node ? NodeOf(node).attribute(name.c_str()).value() : "";
}

std::string XmlElement::RequireAttribute(const std::string& name) const {
    // Attribute gives "" both for a missing attribute and for one written as a="", so presence is
    // tested separately.
    if (!HasAttribute(name)) {
        throw XmlError("XML: " + Describe(*this) + " has no attribute '" + name + "'");
    }
    return Attribute(name);
}

}  // namespace platform
