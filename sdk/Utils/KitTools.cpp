/*
 * Implements two command-line tools that take their arguments after the command name and return an
 * exit code: 0 for done, 1 for a file that could not be processed, 2 for wrong usage. RunKitXml
 * turns its arguments into an element description and lets VXXmlHandler edit the file in place.
 * RunKitImport reads a JSON file, passes it through VXConfig::Import and prints the result without
 * storing it. Results go to out, complaints to err.
 */
#include "sdk/Utils/KitTools.hpp"

#include <fstream>
#include <optional>
#include <sstream>

#include "engine/JsonUtility.hpp"
#include "sdk/Utils/VXXmlHandler.hpp"
#include "sdk/VXConfig.hpp"

namespace KitTools {
namespace {

constexpr const char* XML_USAGE =
    "usage: heartlaps kit-xml FILE create|update|delete ROOT ELEMENT [ATTRIBUTE...] [--set ATTRIBUTE...] [--after]\n";
constexpr const char* IMPORT_USAGE = "usage: heartlaps kit-import FILE\n";

// Splits at the first '=', so the value may hold more of them: "android:name=a=b" gives the
// Android attribute "name" with the value "a=b". "x=" is accepted with an empty value, while "=x"
// and text without '=' give nullopt.
std::optional<VXXmlAttribute> ParseAttribute(const std::string& text) {
    const size_t equals = text.find('=');
    if (equals == std::string::npos || equals == 0) {
        return std::nullopt;
    }
    std::string name = text.substr(0, equals);
    std::string value = text.substr(equals + 1);
    const size_t colon = name.find(':');
    if (colon == std::string::npos) {
        return VXXmlAttribute(std::move(name), VXAttributeType::None, std::move(value));
    }
    const std::string prefix = name.substr(0, colon);
    std::string local = name.substr(colon + 1);
    if (prefix == "android") {
        return VXXmlAttribute(std::move(local), VXAttributeType::Android, std::move(value));
    }
    if (prefix == "tools") {
        return VXXmlAttribute(std::move(local), VXAttributeType::Tools, std::move(value));
    }
    if (prefix == "xmlns") {
        return VXXmlAttribute(std::move(local), VXAttributeType::Xmlns, std::move(value));
    }
    // An unknown prefix goes to the constructor that takes a string, so "app:x=1" is later written
    // as "app:x" with no namespace lookup.
    return VXXmlAttribute(std::move(local), prefix, std::move(value));
}

std::optional<std::string> ReadFile(const std::string& path) {
    // Binary mode hands the bytes on unchanged, with no line-end translation.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

int RunKitXml(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() < 4 || (args[1] != "create" && args[1] != "update" && args[1] != "delete")) {
        err << XML_USAGE;
        return 2;
    }
    // The positions are FILE, operation, ROOT, ELEMENT; the size check above makes all four
    // present. An empty ROOT is a valid argument and selects the document element.
    VXXmlElement element{args[2], args[3], {}};
    std::vector<VXXmlAttribute> newAttributes;
    bool setting = false;
    bool insertBefore = true;
    for (size_t i = 4; i < args.size(); ++i) {
        // A switch, not an option with one value: each attribute after it goes to the list to
        // write, each one before it to the list that identifies the element. Only update reads the
        // list to write.
        if (args[i] == "--set") {
            setting = true;
            continue;
        }
        if (args[i] == "--after") {
            insertBefore = false;
            continue;
        }
        std::optional<VXXmlAttribute> attribute = ParseAttribute(args[i]);
        if (!attribute) {
            err << "kit-xml: '" << args[i] << "' is not name=value\n" << XML_USAGE;
            return 2;
        }
        (setting ? newAttributes : element.attributes).push_back(std::move(*attribute));
    }
    const std::string& operation = args[1];
    bool found = false;
    // FILE is taken relative to the working directory; an absolute path replaces the "." when the
    // two are joined.
    const bool saved = VXXmlHandler::UpdateDocument(".", args[0], [&](pugi::xml_document& document, pugi::xml_node root) {
        // Looked up before the edit, so the closing message tells the state found: a successful
        // delete reports "found", a create that added its element "not found".
        found = static_cast<bool>(VXXmlHandler::GetExistingNode(root, element));
        if (operation == "create") {
            VXXmlHandler::CreateElement(document, root, element, insertBefore);
        } else if (operation == "update") {
            // The true makes update create a missing element, first with the identifying
            // attributes and then with the new ones.
            VXXmlHandler::UpdateElement(document, root, element, newAttributes, true, insertBefore);
        } else {
            VXXmlHandler::DeleteNode(root, element);
        }
    });
    // False means the file could not be read or written. An edit that matched nothing still counts
    // as saved and returns 0.
    if (!saved) {
        err << "kit-xml: " << args[0] << " was not changed\n";
        return 1;
    }
    out << "kit-xml: " << operation << " " << VXXmlHandler::ExistingNodeQuery(element) << " in " << args[0] << " ("
        << (found ? "found" : "not found") << ")\n";
    return 0;
}

int RunKitImport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 1) {
        err << IMPORT_USAGE;
        return 2;
    }
    const std::optional<std::string> text = ReadFile(args[0]);
    if (!text) {
        err << "kit-import: cannot read " << args[0] << "\n";
        return 1;
    }
    engine::Result<VXConfig::DataData> settings = engine::JsonUtility::FromJson<VXConfig::DataData>(*text);
    if (!settings) {
        err << "kit-import: " << args[0] << " is not a project-settings document: " << settings.Error() << "\n";
        return 1;
    }
    // Starts from the defaults; Import then overwrites the fields it maps.
    VXConfig config;
    config.Import(settings->data);
    engine::JsonValue fields = engine::JsonValue::MakeObject();
    // Pointers into config, so the table has to be filled after config exists and used while it
    // lives. Together with MmpVendorEnabled these are the fields that
    // VXConfig::InspectorAnnotations labels "Automatic import".
    const std::pair<const char*, const std::string*> texts[] = {
        {"Name", &config.Name},
        {"SocialAppId", &config.SocialAppId},
        {"SocialClientToken", &config.SocialClientToken},
        {"appleId", &config.appleId},
        {"AdNetworkAndroidAppId", &config.AdNetworkAndroidAppId},
        {"AdNetworkIosAppId", &config.AdNetworkIosAppId},
        {"IosInterstitial", &config.IosInterstitial},
        {"IosRewarded", &config.IosRewarded},
        {"IosBanner", &config.IosBanner},
        {"AndroidInterstitial", &config.AndroidInterstitial},
        {"AndroidRewarded", &config.AndroidRewarded},
        {"AndroidBanner", &config.AndroidBanner},
    };
    for (const auto& [name, value] : texts) {
        fields.SetString(name, *value);
    }
    // Set apart from the loop because the table holds only strings.
    fields.Set("MmpVendorEnabled", engine::JsonValue::MakeBool(config.MmpVendorEnabled));
    out << fields.Dump() << "\n";
    return 0;
}

}  // namespace KitTools
