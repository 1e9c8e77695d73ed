#pragma once

#include <string>
#include <variant>
#include <vector>

// Inspector attributes of the kit's configuration: plain data an editor's drawer would read to show, hide or
// lock a field depending on another. Nothing in the running game reads them.

// Shown while the named bool field equals the value; locked instead of hidden when read-only.
struct VxBoolShowAttribute {
    std::string ConditionalSourceField;
    bool ShowWhenEqualToValue = true;
    bool IsReadOnly = false;
};

// Shown while the named enumeration field has one of the values (by name).
struct VxEnumShowAttribute {
    std::string ConditionalSourceField;
    std::vector<std::string> ShowWhenEqualToValues;
    bool IsReadOnly = false;
};

// Shown while the named flags field has one of the flags.
struct VxFlagShowAttribute {
    std::string ConditionalSourceField;
    std::vector<int> ShowWhenEqualToValues;
    bool IsReadOnly = false;
};

// Shown while the named predicate member is true.
struct VxPredicateShowAttribute {
    std::string Predicate;
    bool IsReadOnly = false;
};

struct VxReadOnlyAttribute {};
struct VxSortingLayerSelectorAttribute {};
struct VxTagSelectorAttribute {
    bool UseDefaultTagFieldDrawer = false;
};

// What the configuration asset's inspector shows of one field.
struct VxFieldAnnotation {
    using Attribute = std::variant<VxBoolShowAttribute, VxEnumShowAttribute, VxFlagShowAttribute,
                                   VxPredicateShowAttribute, VxReadOnlyAttribute, VxSortingLayerSelectorAttribute,
                                   VxTagSelectorAttribute>;
    std::string field;
    std::string header;  // the group heading it sits under, or empty
    bool hidden = false;
    std::vector<Attribute> attributes;
};
