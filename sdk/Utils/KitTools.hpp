#pragma once

#include <ostream>
#include <string>
#include <vector>

// The kit's build tools as commands of the game's program.
namespace KitTools {

// kit-xml FILE create|update|delete ROOT ELEMENT [ATTRIBUTE...] [--set ATTRIBUTE...] [--after]
// ROOT is "" for the document element or an XPath from it; an ATTRIBUTE is name=value, with an android:,
// tools: or xmlns: prefix for those namespaces, any other prefix as written. --set lists the attributes an
// update writes; --after places a new element after its last namesake instead of before the first.
int RunKitXml(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// kit-import FILE: reads a publisher's project-settings JSON and prints the configuration fields it fills.
int RunKitImport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace KitTools
