/*
 * Edits a small Android manifest on disk through the XML handler, then reads the file again to
 * check what was saved, not the tree in memory. XmlFile gives a test its own temporary copy,
 * applies a callback to the parsed document and reduces the children of the application node to
 * one string, so that order, duplicates and losses show in a single comparison. The last test
 * reaches the same kind of edit through the command entry point and also converts a settings file
 * into the kit's field names.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/JsonUtility.hpp"
#include "engine/Log.hpp"
#include "sdk/Utils/KitTools.hpp"
#include "sdk/Utils/VXXmlHandler.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

// Two meta-data entries make the place of an insertion visible, and the single activity before
// them shows that other tags stay put. The root declares the android namespace but not the tools
// one, which a later test relies on.
constexpr const char* MANIFEST = R"(<?xml version="1.0" encoding="utf-8"?>
<manifest xmlns:android="http://schemas.android.com/apk/res/android" package="com.brisqwell.heartlaps">
    <application android:label="Heart Laps">
        <activity android:name="MainActivity" />
        <meta-data android:name="first" android:value="1" />
        <meta-data android:name="second" android:value="2" />
    </application>
</manifest>
)";

struct XmlFile {
    TempFolder folder;
    std::string name = "AndroidManifest.xml";

    // The folder member is built before this body runs, so the path exists. The unnamed stream
    // closes at the end of the statement, which puts the whole text on disk before anything reads
    // it.
    XmlFile() { std::ofstream(folder.Path() + "/" + name) << MANIFEST; }
    bool Update(const VXXmlHandler::Updates& updates) const {
        return VXXmlHandler::UpdateDocument(folder.Path(), name, updates);
    }
    // Parses the file anew on each call, so a result reflects what an update saved. The load
    // result is not checked: a file that cannot be parsed shows up as missing nodes in the
    // caller's comparison.
    pugi::xml_document Read() const {
        pugi::xml_document document;
        document.load_file((folder.Path() + "/" + name).c_str());
        return document;
    }
    // The names of the application's children, in order, with their android:name.
    std::string Children() const {
        std::string list;
        const pugi::xml_document document = Read();  // alive for the whole walk
        for (const pugi::xml_node child : document.document_element().child("application").children()) {
            // A child without the attribute gives an empty value, not an error. Each entry ends in
            // a space, which is why the expected strings do too.
            list += std::string(child.name()) + ":" + child.attribute("android:name").value() + " ";
        }
        return list;
    }
};

// Describes a meta-data element by the one attribute that identifies it. The name is given without
// a prefix; the Android type supplies it, so "third" ends up in the file as android:name.
VXXmlElement MetaData(const std::string& name) {
    return {"/manifest/application", "meta-data", {VXXmlAttribute("name", VXAttributeType::Android, name)}};
}

TEST(XmlTool, QueryMatchesAttributesByLocalName) {
    VXXmlElement element = MetaData("first");
    element.attributes.emplace_back("value", VXAttributeType::Android, "1");
    // The conditions compare local names, so the query does not depend on the prefix an attribute
    // carries in the file.
    EXPECT_EQ(VXXmlHandler::ExistingNodeQuery(element),
              "meta-data[@*[local-name()='name']='first' and @*[local-name()='value']='1']");
    XmlFile file;
    pugi::xml_document document = file.Read();
    EXPECT_TRUE(VXXmlHandler::GetExistingNode(document.document_element(), element));
    // The name still matches and only the value differs, since the file holds 1. One failed
    // condition is enough to reject the node.
    element.attributes[1].value = "2";
    EXPECT_FALSE(VXXmlHandler::GetExistingNode(document.document_element(), element));
}

TEST(XmlTool, CreateAddsOnceBesideItsNamesakes) {
    struct Case {
        bool insertBefore;
        const char* children;
    };
    // With the flag set, the new node goes before the first element of the same tag, otherwise
    // after the last one. In both cases it stays behind the activity, which has another tag.
    for (const Case c : {Case{true, "activity:MainActivity meta-data:third meta-data:first meta-data:second "},
                         Case{false, "activity:MainActivity meta-data:first meta-data:second meta-data:third "}}) {
        SCOPED_TRACE(c.insertBefore);
        XmlFile file;
        // The second pass works on the file saved by the first, finds the element there and adds
        // nothing. Without that check "third" would be listed twice.
        for (int i = 0; i < 2; ++i) {
            ASSERT_TRUE(file.Update([&](pugi::xml_document& document, pugi::xml_node root) {
                VXXmlHandler::CreateElement(document, root, MetaData("third"), c.insertBefore);
            }));
        }
        EXPECT_EQ(file.Children(), c.children);
    }
    // The manifest has no service to stand beside, so the element goes to the end of the
    // application node although the flag asks for a place before its namesakes.
    XmlFile file;
    file.Update([](pugi::xml_document& document, pugi::xml_node root) {
        VXXmlHandler::CreateElement(document, root, {"/manifest/application", "service",
                                                     {VXXmlAttribute("name", VXAttributeType::Android, "Sync")}},
                                    true);
    });
    EXPECT_EQ(file.Children(), "activity:MainActivity meta-data:first meta-data:second service:Sync ");
}

TEST(XmlTool, UpdateSetsTheFoundNodeOrCreatesItAndDeleteRemovesIt) {
    XmlFile file;
    const std::vector<VXXmlAttribute> replace = {VXXmlAttribute("value", VXAttributeType::Android, "20"),
                                                 VXXmlAttribute("replace", VXAttributeType::Tools, "android:value")};
    file.Update([&](pugi::xml_document& document, pugi::xml_node root) {
        // The first flag decides whether a missing node is created: "absent" passes false and
        // leaves no trace, while "fourth" passes true and is added. "second" exists, so it is
        // changed in place and keeps its position.
        VXXmlHandler::UpdateElement(document, root, MetaData("second"), replace, false, true);
        VXXmlHandler::UpdateElement(document, root, MetaData("absent"), replace, false, true);
        VXXmlHandler::UpdateElement(document, root, MetaData("fourth"), replace, true, false);
        VXXmlHandler::DeleteNode(root, MetaData("first"));
    });
    EXPECT_EQ(file.Children(), "activity:MainActivity meta-data:second meta-data:fourth ");
    const pugi::xml_document document = file.Read();
    const pugi::xml_node second = document.document_element().child("application").find_child_by_attribute(
        "meta-data", "android:name", "second");
    EXPECT_STREQ(second.attribute("android:value").value(), "20");
    EXPECT_STREQ(second.attribute("tools:replace").value(), "android:value");
    // The manifest did not declare this namespace. Writing a tools attribute has to add the
    // declaration to the root, because the prefix would be unbound without it.
    EXPECT_STREQ(document.document_element().attribute("xmlns:tools").value(), VXXmlHandler::TOOLS_NAMESPACE);
}

TEST(XmlTool, RootPathWithoutASlashIsRefused) {
    XmlFile file;
    engine::Log::StartCapture();
    file.Update([](pugi::xml_document& document, pugi::xml_node root) {
        VXXmlElement element = MetaData("fifth");
        // The same path as in MetaData without its leading slash, so the slash alone causes the
        // refusal. The element is not added and the children stay as they were.
        element.rootPath = "manifest/application";
        VXXmlHandler::CreateElement(document, root, element, true);
    });
    const bool logged = engine::Log::CapturedContains("Root Path must start with a'/'");
    engine::Log::StopCapture();
    EXPECT_TRUE(logged);
    EXPECT_EQ(file.Children(), "activity:MainActivity meta-data:first meta-data:second ");
}

TEST(XmlTool, CommandsEditTheFileAndImportTheSettings) {
    XmlFile file;
    std::ostringstream out;
    std::ostringstream err;
    const std::string path = file.folder.Path() + "/" + file.name;
    // The arguments are the file, the command, the path of the parent, the tag, the attribute that
    // identifies the node and, after --set, the attribute to write.
    EXPECT_EQ(KitTools::RunKitXml({path, "update", "/manifest/application", "meta-data", "android:name=first", "--set",
                                   "android:value=9"},
                                  out, err),
              0);
    // child() returns the first meta-data node, which is the one named "first"; its value goes
    // from 1 to 9.
    const pugi::xml_document edited = file.Read();
    EXPECT_STREQ(edited.document_element().child("application").child("meta-data").attribute("android:value").value(),
                 "9");
    // An unknown command gives exit code 2, against 0 for a finished edit.
    EXPECT_EQ(KitTools::RunKitXml({path, "rename", "", "x"}, out, err), 2);

    const std::string settings = file.folder.Path() + "/settings.json";
    std::ofstream(settings) << R"({"data": {"key": "HLPS-7Q2K", "name": "Heart Laps", "ios_key": "1234567",
        "socialnetwork_app_id": "998877", "socialnetwork_client_token": "tok",
        "housemediation": {"android": {"interstitial": "a-i", "rewarded": "a-r", "banner": "a-b"},
                           "ios": {"interstitial": "i-i", "rewarded": "i-r", "banner": "i-b"}},
        "mmps": {"tally": {"active": false, "app_token": "T"}}}})";
    std::ostringstream imported;
    ASSERT_EQ(KitTools::RunKitImport({settings}, imported, err), 0);
    const engine::JsonValue fields = engine::JsonValue::Parse(imported.str()).ValueOr({});
    // The import flattens the nested settings and renames them: ios_key becomes appleId, and the
    // rewarded entry under android becomes AndroidRewarded.
    EXPECT_EQ(fields.Get("Name").AsString(), "Heart Laps");
    EXPECT_EQ(fields.Get("SocialAppId").AsString(), "998877");
    EXPECT_EQ(fields.Get("appleId").AsString(), "1234567");
    EXPECT_EQ(fields.Get("AndroidRewarded").AsString(), "a-r");
    EXPECT_EQ(fields.Get("IosBanner").AsString(), "i-b");
    // The fallback is true, so a field that was left out would fail here; only a written false
    // passes.
    EXPECT_FALSE(fields.Get("MmpVendorEnabled").AsBool(true));
}

}  // namespace
