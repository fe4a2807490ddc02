// The administrative templates (release/policy) against the settings the
// saver reads: every policy names a setting, with its registry type and its
// range or choices; every text they name exists; the Windows XP template
// holds the same policies as the one of Vista and later, in both parts.

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "saver/settings/Settings.h"
#include "saver/settings/SettingsStore.h"
#include "tests/unit/policy/AdmReader.h"
#include "tests/unit/policy/PolicyShape.h"
#include "tests/unit/policy/XmlReader.h"

namespace {

// Both templates have to write under this same key.
constexpr char kPolicyKey[] = "Software\\Policies\\Quorvane\\Ostrelle - QV";
constexpr char kProductName[] = "Ostrelle QV";
// The longest folder path Windows' ANSI functions take, without its NUL.
constexpr int kLongestFolder = 259;

// The directory is fixed when the test is compiled. Binary mode hands the line endings to the
// readers unchanged, and a missing file raises an exception here instead of looking like an empty
// template.
std::string readSource(const std::string& relativePath) {
    std::ifstream file(std::string(QV_SOURCE_DIR) + "/release/policy/" + relativePath,
                       std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + relativePath);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

int textLength(const char* text) { return static_cast<int>(std::strlen(text)); }

// What each setting is, as the saver stores it.
std::map<std::string, PolicyShape> expectedShapes() {
    // The limits come from the saver's own constants, so changing one there without changing the
    // templates fails the tests. For the two settings whose limit is taken from a default, the
    // longest text allowed is as long as that default.
    const PolicyShape shapes[] = {
        PolicyShape::decimal(SettingName::WaitBetweenFrames, MinWaitBetweenFrames,
                             MaxWaitBetweenFrames),
        PolicyShape::boolean(SettingName::StretchImagesToFit),
        PolicyShape::boolean(SettingName::RandomImagePosition),
        PolicyShape::boolean(SettingName::ShowFlag),
        PolicyShape::boolean(SettingName::PlayMusic),
        PolicyShape::text(SettingName::MusicDir, kLongestFolder),
        PolicyShape::text(SettingName::TransEffects, textLength(SettingDefault::TransEffects)),
        PolicyShape::text(SettingName::ShowPictures, textLength(SettingDefault::ShowPictures)),
        PolicyShape::choice(
            SettingName::StretchMode,
            {static_cast<int>(ScaleMode::ToScreenShape), static_cast<int>(ScaleMode::FillScreen),
             static_cast<int>(ScaleMode::WholePhotograph)}),
    };
    // Keyed by value name, so the order in which policies stand in a template does not matter.
    std::map<std::string, PolicyShape> byName;
    for (const PolicyShape& shape : shapes) byName[shape.valueName] = shape;
    return byName;
}

// "$(string.Name)" -> "Name", for a reference of the given kind.
std::string referenced(const std::string& reference, const std::string& kind) {
    // For "$(string.Name)" the prefix is 9 characters of 14, which leaves 14 - 9 - 1 = 4 for
    // "Name".
    const std::string prefix = "$(" + kind + ".";
    // The prefix is tested first, so back() is never called on an empty reference.
    if (reference.rfind(prefix, 0) != 0 || reference.back() != ')')
        throw std::runtime_error("not a " + kind + " reference: " + reference);
    return reference.substr(prefix.size(), reference.size() - prefix.size() - 1);
}

// Serves elements that wrap a number in a decimal child: enabledValue, disabledValue and the value
// of an enum's item.
int decimalValue(const XmlElement& holder) {
    return std::stoi(holder.only("decimal").attribute("value"));
}

// A policy of the ADMX file, as the shape of the value it writes.
PolicyShape shapeOf(const XmlElement& policy) {
    const XmlElement* elements = policy.find("elements");
    // Without an elements child the policy is a plain switch that writes its own valueName.
    if (!elements) {
        PolicyShape shape = PolicyShape::boolean(policy.attribute("valueName"));
        // The shape has no room for the two numbers, so a switch that writes others must be
        // refused here or the comparison would miss it.
        if (decimalValue(policy.only("enabledValue")) != 1 ||
            decimalValue(policy.only("disabledValue")) != 0)
            throw std::runtime_error(shape.valueName + " is not 1 when enabled, 0 when disabled");
        return shape;
    }
    // A PolicyShape describes a single value; a second element would otherwise be dropped unseen.
    if (elements->children.size() != 1)
        throw std::runtime_error(policy.attribute("name") + " sets more than one value");
    const XmlElement& element = elements->children.front();
    const std::string& valueName = element.attribute("valueName");
    if (element.name == "decimal")
        return PolicyShape::decimal(valueName, std::stoi(element.attribute("minValue")),
                                    std::stoi(element.attribute("maxValue")));
    if (element.name == "text")
        return PolicyShape::text(valueName, std::stoi(element.attribute("maxLength")));
    if (element.name != "enum")
        throw std::runtime_error("an element of an unknown kind: " + element.name);
    // Collected in the order of the items, which must be that of the expected choices for the
    // shapes to be equal.
    std::vector<int> choices;
    for (const XmlElement* item : element.all("item"))
        choices.push_back(decimalValue(item->only("value")));
    return PolicyShape::choice(valueName, choices);
}

// GoogleTest builds a new fixture for each test, so the three files are read and parsed again
// every time. The helpers hand out pointers to elements of admx and adml, which hold only as long
// as the fixture does.
class PolicyTemplates : public ::testing::Test {
protected:
    const XmlElement admx = parseXml(readSource("OstrelleQV.admx"));
    const XmlElement adml = parseXml(readSource("en-US/OstrelleQV.adml"));
    const AdmTemplate adm = parseAdm(readSource("OstrelleQV.adm"));

    // Maps each string's id to its text, built anew on every call. With a repeated id the last
    // text wins.
    std::map<std::string, std::string> strings() const {
        std::map<std::string, std::string> texts;
        for (const XmlElement* text : adml.only("resources").only("stringTable").all("string"))
            texts[text->attribute("id")] = text->text;
        return texts;
    }

    std::map<std::string, const XmlElement*> presentations() const {
        std::map<std::string, const XmlElement*> byId;
        for (const XmlElement* presentation :
             adml.only("resources").only("presentationTable").all("presentation"))
            byId[presentation->attribute("id")] = presentation;
        return byId;
    }

    std::vector<const XmlElement*> policies() const { return admx.only("policies").all("policy"); }
};

// Gathers the shapes of all the policies and compares the whole map with the expected one, so a
// missing policy fails as surely as a wrong or an extra one.
TEST_F(PolicyTemplates, EveryPolicyWritesOneSettingWithItsTypeAndRangeForTheComputerAndTheUser) {
    std::map<std::string, PolicyShape> shapes;
    for (const XmlElement* policy : policies()) {
        SCOPED_TRACE(policy->attribute("name"));
        EXPECT_EQ(policy->attribute("key"), kPolicyKey);
        // "Both" offers the policy under the computer's configuration and the user's.
        EXPECT_EQ(policy->attribute("class"), "Both");
        const PolicyShape shape = shapeOf(*policy);
        EXPECT_EQ(policy->attribute("name"), shape.valueName);
        // emplace refuses a value name already present, which catches two policies writing the
        // same value; the map alone would hide it.
        EXPECT_TRUE(shapes.emplace(shape.valueName, shape).second) << "twice";
    }
    EXPECT_EQ(shapes, expectedShapes());
}

TEST_F(PolicyTemplates, EveryPolicyIsInTheCategoryOfTheProductsName) {
    const std::vector<const XmlElement*> categories = admx.only("categories").all("category");
    // Stops the test here when the count is wrong, since categories[0] is used below.
    ASSERT_EQ(categories.size(), 1u);
    EXPECT_EQ(strings().at(referenced(categories[0]->attribute("displayName"), "string")),
              kProductName);
    for (const XmlElement* policy : policies())
        EXPECT_EQ(policy->only("parentCategory").attribute("ref"), categories[0]->attribute("name"))
            << policy->attribute("name");
}

// Follows the references from the definitions to the language file: first the texts, wherever they
// are named, then the presentation of each policy that has elements.
TEST_F(PolicyTemplates, EveryTextAndPresentationTheDefinitionsNameIsInTheLanguageFile) {
    const auto texts = strings();
    const auto shown = presentations();
    std::vector<std::string> stringReferences;
    // Walks the elements of the definitions, so texts named outside the policies, such as the
    // category's, are checked too.
    admx.forEach([&](const XmlElement& element) {
        for (const char* attribute : {"displayName", "explainText"})
            if (element.has(attribute)) stringReferences.push_back(element.attribute(attribute));
    });
    // Guards against a walk that finds too little and so passes without checking. A display name
    // and an explanation for each policy make two, and the category's name takes the total above
    // that.
    EXPECT_GT(stringReferences.size(), 2 * policies().size());
    for (const std::string& reference : stringReferences)
        EXPECT_TRUE(texts.count(referenced(reference, "string"))) << reference;

    for (const XmlElement* policy : policies()) {
        SCOPED_TRACE(policy->attribute("name"));
        const XmlElement* elements = policy->find("elements");
        if (!elements) {
            EXPECT_FALSE(policy->has("presentation")) << "a switch needs no presentation";
            continue;
        }
        const auto presentation =
            shown.find(referenced(policy->attribute("presentation"), "presentation"));
        // The entry is dereferenced below, so a missing presentation has to end the test.
        ASSERT_NE(presentation, shown.end());
        // Each control of the presentation shows an element of its policy, and each element one.
        std::set<std::string> ids, refIds;
        // Sets make the order of the controls irrelevant. Their equality finds both a control that
        // points at no element and an element that no control shows.
        for (const XmlElement& element : elements->children) ids.insert(element.attribute("id"));
        for (const XmlElement& control : presentation->second->children)
            refIds.insert(control.attribute("refId"));
        EXPECT_EQ(refIds, ids);
    }
}

// Compares the older template with the ADMX definitions, not with the settings. The first test
// ties those definitions to the settings, so the two together cover the older template as well.
TEST_F(PolicyTemplates, TheWindowsXpTemplateHoldsTheSamePoliciesInBothParts) {
    std::map<std::string, PolicyShape> definitions;
    for (const XmlElement* policy : policies()) {
        const PolicyShape shape = shapeOf(*policy);
        definitions[shape.valueName] = shape;
    }
    // Two classes in all, with both names found below, leave no room for a third.
    ASSERT_EQ(adm.classes.size(), 2u);
    for (const char* part : {"MACHINE", "USER"}) {
        SCOPED_TRACE(part);
        // Ends the test when the part is missing, before at() would raise an exception.
        ASSERT_TRUE(adm.classes.count(part));
        const AdmCategory& category = adm.classes.at(part);
        EXPECT_EQ(adm.text(category.name), kProductName);
        std::map<std::string, PolicyShape> shapes;
        for (const AdmPolicy& policy : category.policies) {
            SCOPED_TRACE(policy.shape.valueName);
            EXPECT_EQ(policy.key, kPolicyKey);
            // text() gives an empty string for an unknown name, so this catches a missing text as
            // well as an empty one.
            EXPECT_FALSE(adm.text(policy.name).empty());
            EXPECT_FALSE(adm.text(policy.explain).empty());
            shapes[policy.shape.valueName] = policy.shape;
        }
        // Checked for each part separately, so a policy present only under MACHINE fails under
        // USER.
        EXPECT_EQ(shapes, definitions);
    }
    // Every !!name the template uses is in its [strings].
    for (const std::string& name : adm.stringsUsed) EXPECT_TRUE(adm.strings.count(name)) << name;
}

}  // namespace
