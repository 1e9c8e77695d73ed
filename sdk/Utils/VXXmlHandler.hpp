#pragma once

#include <functional>
#include <string>
#include <vector>

#include <pugixml.hpp>

// How an attribute of an XML element is written: plainly, in the Android resource namespace, in the Android
// tools namespace, or as a namespace declaration.
enum class VXAttributeType { None = 0, Android = 1, Xmlns = 2, Tools = 3 };

struct VXXmlAttribute {
    std::string name;
    VXAttributeType vxAttributeType = VXAttributeType::None;
    std::string vxAttributeTypeName;  // a prefix of its own; empty unless given
    std::string value;

    VXXmlAttribute(std::string attributeName, VXAttributeType type, std::string attributeValue)
        : name(std::move(attributeName)), vxAttributeType(type), value(std::move(attributeValue)) {}
    VXXmlAttribute(std::string attributeName, std::string typeName, std::string attributeValue)
        : name(std::move(attributeName)), vxAttributeTypeName(std::move(typeName)), value(std::move(attributeValue)) {}
};

// An element to find, create, update or delete: its name and attributes, under the node that rootPath selects.
struct VXXmlElement {
    std::string rootPath;  // empty: the document element; otherwise an XPath from it, starting with "/"
    std::string elementName;
    std::vector<VXXmlAttribute> attributes;
};

// The build tools' editor of a project's XML files (the Android manifest and its like), element by element.
// Attribute names match by local name, whatever their namespace; names and values holding an apostrophe are
// not supported by the query.
class VXXmlHandler {
public:
    static constexpr const char* ANDROID_NAMESPACE = "http://schemas.android.com/apk/res/android";
    static constexpr const char* TOOLS_NAMESPACE = "http://schemas.android.com/tools";

    using Updates = std::function<void(pugi::xml_document& document, pugi::xml_node documentRoot)>;

    // Loads dataPath/filePath, runs the updates and saves it in place; false, with a log line, when it cannot.
    static bool UpdateDocument(const std::string& dataPath, const std::string& filePath, const Updates& updates);
    static pugi::xml_node GetElementRoot(pugi::xml_node documentRoot, const VXXmlElement& element);
    static pugi::xml_node GetExistingNode(pugi::xml_node documentRoot, const VXXmlElement& element);
    static std::string ExistingNodeQuery(const VXXmlElement& element);
    static void CreateElement(pugi::xml_document& document, pugi::xml_node documentRoot, const VXXmlElement& element,
                              bool insertBefore);
    static void UpdateElement(pugi::xml_document& document, pugi::xml_node documentRoot, const VXXmlElement& element,
                              const std::vector<VXXmlAttribute>& newAttributes, bool createIfNotFound,
                              bool insertBefore);
    static void DeleteNode(pugi::xml_node documentRoot, const VXXmlElement& element);
    static void SetAttributes(pugi::xml_node xmlElement, const std::vector<VXXmlAttribute>& attributes);
    static void SetAttribute(pugi::xml_node xmlElement, const VXXmlAttribute& attribute);
};
