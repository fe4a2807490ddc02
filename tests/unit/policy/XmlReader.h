#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

// Just enough XML for our own well-formed templates: elements, attributes,
// text, comments and declarations; the five predefined entities. Raises
// std::runtime_error on what it does not read.
struct XmlElement {
    std::string name;
    std::map<std::string, std::string> attributes;
    std::vector<XmlElement> children;
    std::string text;

    bool has(const std::string& attribute) const { return attributes.count(attribute) > 0; }
    // The attribute's value; raises when it is missing.
    const std::string& attribute(const std::string& attribute) const;
    // The first child of that name, or null.
    const XmlElement* find(const std::string& child) const;
    // The one child of that name; raises when there is none or more.
    const XmlElement& only(const std::string& child) const;
    std::vector<const XmlElement*> all(const std::string& child) const;
    // This element and every element below it.
    void forEach(const std::function<void(const XmlElement&)>& visit) const;
};

// The document's root element.
XmlElement parseXml(const std::string& document);
