/*
 * Edits XML files through pugixml: UpdateDocument loads a file, hands its document element to a
 * callback and saves the result. The other methods are meant for that callback. GetElementRoot
 * picks the node to work under, GetExistingNode looks for the described element there, and create,
 * update and delete all build on that lookup. Attributes are written through SetAttribute, which
 * settles the prefix. Lookup failures give a null node, which the editing methods take as nothing
 * to do.
 */
#include "sdk/Utils/VXXmlHandler.hpp"

#include <filesystem>

#include "engine/Log.hpp"

namespace {

// The prefix bound to a namespace on the node or above it; declared on the document element when none is.
std::string PrefixFor(pugi::xml_node node, const char* uri, const char* wanted) {
    // The nearest declaration wins, and the prefix already in the file is kept: with the URI bound
    // to "xmlns:a" the result is "a", not the wanted name. The type test stops the walk above the
    // document element.
    for (pugi::xml_node n = node; n && n.type() == pugi::node_element; n = n.parent()) {
        for (const pugi::xml_attribute a : n.attributes()) {
            const std::string name = a.name();
            if (name.rfind("xmlns:", 0) == 0 && std::string(a.value()) == uri) {
                // Drops the six characters of "xmlns:", so "xmlns:android" gives "android".
                return name.substr(6);
            }
        }
    }
    // Declared at the top so that the binding covers the whole document and later calls find it
    // instead of adding another.
    pugi::xml_node top = node;
    while (top.parent() && top.parent().type() == pugi::node_element) {
        top = top.parent();
    }
    top.append_attribute((std::string("xmlns:") + wanted).c_str()).set_value(uri);
    return wanted;
}

// Overwrites an attribute of exactly this name, prefix included, before thinking of adding one:
// XML forbids two attributes of the same name on an element.
void Write(pugi::xml_node node, const std::string& name, const std::string& value) {
    pugi::xml_attribute attribute = node.attribute(name.c_str());
    if (!attribute) {
        attribute = node.append_attribute(name.c_str());
    }
    attribute.set_value(value.c_str());
}

}  // namespace

bool VXXmlHandler::UpdateDocument(const std::string& dataPath, const std::string& filePath, const Updates& updates) {
    const std::string path = (std::filesystem::path(dataPath) / filePath).string();
    pugi::xml_document document;
    // The default flags drop the XML declaration while parsing; the extra flag keeps the file's
    // own for the save.
    const pugi::xml_parse_result loaded = document.load_file(path.c_str(), pugi::parse_default | pugi::parse_declaration);
    if (!loaded) {
        engine::Log::Error("[Vexkit] cannot read the XML file '{}': {}", path, loaded.description());
        return false;
    }
    // The callback returns nothing, so the file is saved whatever it did: true means written, not
    // that something matched.
    updates(document, document.document_element());
    if (!document.save_file(path.c_str(), "    ")) {
        engine::Log::Error("[Vexkit] cannot write the XML file '{}'", path);
        return false;
    }
    return true;
}

// The leading '/' makes the XPath start at the document itself, so the path names the document
// element too, as in "/manifest/application". A valid path that selects nothing gives a null node
// without a log line.
pugi::xml_node VXXmlHandler::GetElementRoot(pugi::xml_node documentRoot, const VXXmlElement& element) {
    if (element.rootPath.empty()) {
        return documentRoot;
    }
    if (element.rootPath.front() != '/') {
        engine::Log::Error("Root Path must start with a'/'");
        return {};
    }
    try {
        return documentRoot.select_node(element.rootPath.c_str()).node();
    } catch (const pugi::xpath_exception& e) {
        engine::Log::Error("[Vexkit] the root path '{}' is no XPath: {}", element.rootPath, e.what());
        return {};
    }
}

// For the element activity with name=Main and exported=true it builds
// activity[@*[local-name()='name']='Main' and @*[local-name()='exported']='true']. All listed
// attributes must match; others on the node are ignored.
std::string VXXmlHandler::ExistingNodeQuery(const VXXmlElement& element) {
    std::string query = element.elementName;
    if (element.attributes.empty()) {
        return query;  // "name[]" is no XPath: without attributes the name alone decides
    }
    query += "[";
    for (size_t i = 0; i < element.attributes.size(); ++i) {
        if (i > 0) {
            query += " and ";
        }
        query += "@*[local-name()='" + element.attributes[i].name + "']='" + element.attributes[i].value + "'";
    }
    return query + "]";
}

pugi::xml_node VXXmlHandler::GetExistingNode(pugi::xml_node documentRoot, const VXXmlElement& element) {
    const pugi::xml_node root = GetElementRoot(documentRoot, element);
    if (!root) {
        return {};
    }
    try {
        // The query starts with a bare name, so only direct children of root are searched, and the
        // first match is taken.
        return root.select_node(ExistingNodeQuery(element).c_str()).node();
    } catch (const pugi::xpath_exception& e) {
        engine::Log::Error("[Vexkit] the element '{}' cannot be looked for: {}", element.elementName, e.what());
        return {};
    }
}

void VXXmlHandler::CreateElement(pugi::xml_document& document, pugi::xml_node documentRoot,
                                 const VXXmlElement& element, bool insertBefore) {
    (void)document;
    // Makes a repeated create harmless. For an element described without attributes, a child of
    // the same name is enough to skip the creation.
    if (GetExistingNode(documentRoot, element)) {
        return;
    }
    pugi::xml_node root = GetElementRoot(documentRoot, element);
    if (!root) {
        return;
    }
    // Unlike the lookup above, this searches at every depth under root. The new element becomes a
    // sibling of the namesake it finds, so it goes into that node's parent.
    const pugi::xpath_node_set same = root.select_nodes((".//" + element.elementName).c_str());
    pugi::xml_node created;
    if (same.empty()) {
        created = root.append_child(element.elementName.c_str());
    } else if (insertBefore) {
        const pugi::xml_node first = same.first().node();
        created = first.parent().insert_child_before(element.elementName.c_str(), first);
    } else {
        const pugi::xml_node last = same[same.size() - 1].node();
        created = last.parent().insert_child_after(element.elementName.c_str(), last);
    }
    // Must come after the insertion: PrefixFor climbs the parents to find the namespace, and a
    // declaration it adds belongs on the document element.
    SetAttributes(created, element.attributes);
}

// element.attributes identify the node and newAttributes are what gets written: name=Main as the
// first and exported=true as the second set exported on the node named Main and leave its other
// attributes alone.
void VXXmlHandler::UpdateElement(pugi::xml_document& document, pugi::xml_node documentRoot,
                                 const VXXmlElement& element, const std::vector<VXXmlAttribute>& newAttributes,
                                 bool createIfNotFound, bool insertBefore) {
    if (pugi::xml_node existing = GetExistingNode(documentRoot, element)) {
        SetAttributes(existing, newAttributes);
        return;
    }
    if (!createIfNotFound) {
        return;
    }
    CreateElement(document, documentRoot, element, insertBefore);
    // CreateElement returns nothing, so the node is looked up again; it is null when the root path
    // selected nothing.
    if (pugi::xml_node created = GetExistingNode(documentRoot, element)) {
        SetAttributes(created, newAttributes);
    }
}

// Removes the first match only; with no match the tree stays as it is.
void VXXmlHandler::DeleteNode(pugi::xml_node documentRoot, const VXXmlElement& element) {
    if (pugi::xml_node existing = GetExistingNode(documentRoot, element)) {
        existing.parent().remove_child(existing);
    }
}

void VXXmlHandler::SetAttributes(pugi::xml_node xmlElement, const std::vector<VXXmlAttribute>& attributes) {
    for (const VXXmlAttribute& attribute : attributes) {
        SetAttribute(xmlElement, attribute);
    }
}

void VXXmlHandler::SetAttribute(pugi::xml_node xmlElement, const VXXmlAttribute& attribute) {
    if (!xmlElement) {
        return;
    }
    // A prefix given as text takes precedence over the type and is written as it stands, without a
    // check that the document declares it.
    if (!attribute.vxAttributeTypeName.empty()) {
        Write(xmlElement, attribute.vxAttributeTypeName + ":" + attribute.name, attribute.value);
        return;
    }
    switch (attribute.vxAttributeType) {
        case VXAttributeType::Tools:
            Write(xmlElement, PrefixFor(xmlElement, TOOLS_NAMESPACE, "tools") + ":" + attribute.name, attribute.value);
            break;
        case VXAttributeType::Android:
            Write(xmlElement, PrefixFor(xmlElement, ANDROID_NAMESPACE, "android") + ":" + attribute.name,
                  attribute.value);
            break;
        case VXAttributeType::Xmlns: Write(xmlElement, "xmlns:" + attribute.name, attribute.value); break;
        case VXAttributeType::None: Write(xmlElement, attribute.name, attribute.value); break;
    }
}
