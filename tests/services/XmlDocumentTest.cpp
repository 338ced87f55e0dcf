// The XML reader over well-formed, trailing-garbage, truncated and wrong-root documents.
#include <gtest/gtest.h>

#include <ostream>

#include "platform/core/Log.h"
#include "platform/services/XmlDocument.h"
#include "platform/services/XmlError.h"

namespace platform {
namespace {

// The repeated Coins, the lower-case coins, the empty ShareInLvls and the mixed quotes are there
// for the checks below, so keep them when editing. The text starts right after the opening bracket
// because an XML declaration may only stand at the very beginning of a document.
const char* const CommonConfig = R"(<?xml version="1.0" encoding="utf-8"?>
<!-- the common configuration -->
<GameData>
  <PopUpLvls RateInLvls="3_7_12" ShareInLvls="" />
  <Coins RateCoins="50" ShareCoins="25"/>
  <Desc RateDesc="Rate us &amp; get &quot;50&quot; coins &#65;&#x42;" ShareDesc='a &lt; b'/>
  <Coins RateCoins="999"/>
  <coins RateCoins="7"/>
</GameData>
)";

TEST(XmlDocumentTest, AWellFormedDocumentGivesItsRootChildrenAndAttributes) {
    XmlDocument doc = XmlDocument::Parse(CommonConfig);
    ASSERT_TRUE(doc.IsWellFormed()) << doc.Error();
    XmlElement root = doc.DocumentElement();
    EXPECT_EQ(root.Name(), "GameData");

    XmlElement coins = root.FirstChild("Coins");
    EXPECT_EQ(coins.Attribute("RateCoins"), "50") << "the first child of that name counts";
    // An attribute that is present but empty differs from a missing one: both checks are needed,
    // since the value alone is "" here.
    EXPECT_TRUE(root.FirstChild("PopUpLvls").HasAttribute("ShareInLvls"));
    EXPECT_EQ(root.FirstChild("PopUpLvls").Attribute("ShareInLvls"), "");
    EXPECT_FALSE(coins.HasAttribute("ratecoins")) << "attribute names are case-sensitive";
    EXPECT_FALSE(root.FirstChild("COINS")) << "element names are case-sensitive";
    // Named references and numeric ones are both resolved: &#65; is decimal for A and &#x42; is
    // hexadecimal for B.
    EXPECT_EQ(root.FirstChild("Desc").Attribute("RateDesc"), "Rate us & get \"50\" coins AB");
    EXPECT_EQ(root.FirstChild("Desc").Attribute("ShareDesc"), "a < b");
    EXPECT_FALSE(root.FirstChild("RateCoins")) << "only elements are children";
    EXPECT_FALSE(coins.FirstChild("Coins")) << "only direct children";
}

TEST(XmlDocumentTest, RequiredReadsThrowNamingWhatIsMissing) {
    // The XmlDocument is a temporary that is gone after this statement, so an element has to stay
    // readable without the document object it came from.
    XmlElement root = XmlDocument::Parse(CommonConfig).DocumentElement();
    try {
        (void)root.RequireChild("Addelay");
        // Reached only when nothing was thrown; FAIL then ends the test.
        FAIL() << "expected XmlError";
    } catch (const XmlError& e) {
        EXPECT_STREQ(e.what(), "XML: <GameData> has no child element <Addelay>");
    }
    try {
        (void)root.RequireChild("Coins").RequireAttribute("Addelay");
        FAIL() << "expected XmlError";
    } catch (const XmlError& e) {
        EXPECT_STREQ(e.what(), "XML: <Coins> has no attribute 'Addelay'");
    }
    // A default-made element stands for "not found". Optional reads on it can be chained without a
    // check, while the Require calls throw.
    EXPECT_THROW((void)XmlElement().RequireAttribute("x"), XmlError);
    EXPECT_EQ(XmlElement().FirstChild("x").Name(), "") << "reads on the empty element stay empty";
}

struct Malformed {
    const char* name;
    const char* text;
    const char* root;  // the document element that must still be read; "" for none
    // GoogleTest finds this function by argument type and prints the case name with it; otherwise
    // it would dump the raw bytes of the struct.
    friend void PrintTo(const Malformed& m, std::ostream* out) { *out << m.name; }
};

class XmlMalformedTest : public ::testing::TestWithParam<Malformed> {};

// What counts is whether the root's end had been read when the error came. "<GameData/>&" fails
// after that point and keeps its root; "<GameData><Coins RateCoins='5'/>" never closes the root,
// so the document element is empty and its name is "".
TEST_P(XmlMalformedTest, KeepsTheRootOnlyWhenItWasCompleteBeforeTheError) {
    const Malformed& c = GetParam();
    // The capture has to exist before Parse, which reports the error while it runs.
    LogCapture log;
    Log::SetEcho(false);
    XmlDocument doc = XmlDocument::Parse(c.text, "test.xml");
    EXPECT_FALSE(doc.IsWellFormed()) << "'" << c.text << "' must not read as well-formed";
    EXPECT_EQ(doc.DocumentElement().Name(), c.root) << c.text << ": " << doc.Error();
    EXPECT_TRUE(log.HasError("XML: test.xml is not well-formed at line")) << log.Dump();
}

// The last argument makes the case name part of the test name, so each name must be unique and
// consist of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Documents, XmlMalformedTest,
    ::testing::Values(
        Malformed{"TrailingText", "<GameData><Coins RateCoins='5'/></GameData>junk", "GameData"},
        Malformed{"TrailingBrokenTag", "<games><common mimg=''/></games>\n<<", "games"},
        Malformed{"SecondRoot", "<GameData/><GameData/>", "GameData"},
        Malformed{"StrayEndTag", "<GameData/></GameData>", "GameData"},
        Malformed{"TrailingAmpersand", "<GameData/>&", "GameData"},
        Malformed{"UnclosedRoot", "<GameData><Coins RateCoins='5'/>", ""},
        Malformed{"CutInsideAttribute", "<GameData><Coins RateCoins='5", ""},
        Malformed{"MismatchedTags", "<GameData><Coins></GameData></Coins>", ""},
        Malformed{"UnknownEntityInside", "<GameData><Desc RateDesc='&bogus;'/></GameData>", ""},
        Malformed{"BareAmpersandInside", "<GameData>fish & chips</GameData>", ""},
        Malformed{"TextBeforeRoot", "junk<GameData/>", ""}, Malformed{"Empty", "", ""},
        Malformed{"NotXmlAtAll", "{\"GameData\": 1}", ""}),
    [](const ::testing::TestParamInfo<Malformed>& info) { return info.param.name; });

TEST(XmlDocumentTest, TheErrorGivesLineAndColumn) {
    Log::SetEcho(false);
    XmlDocument doc = XmlDocument::Parse("<games>\n  <common/>\n</games>\n  junk");
    EXPECT_EQ(doc.Error(), "line 4, column 3: text after the document element");
    EXPECT_EQ(doc.DocumentElement().Name(), "games");
}

TEST(XmlDocumentTest, AWrongRootIsGivenAsItIsForTheCallerToRefuse) {
    // Which root is expected is the caller's business: a document with another root is still
    // well-formed and logs no verdict here, so callers compare the name themselves.
    XmlDocument doc = XmlDocument::Parse("<games><common mimg='x'/></games>");
    EXPECT_TRUE(doc.IsWellFormed());
    EXPECT_EQ(doc.DocumentElement().Name(), "games");
    EXPECT_NE(doc.DocumentElement().Name(), "GameData");
}

TEST(XmlDocumentTest, ByteOrderMarkDeclarationCommentsAndCdataAreFine) {
    // The literal begins with the UTF-8 byte order mark, which must not count as text before the
    // declaration. The CDATA section holds a bare "<" and "&" that would be errors in plain text,
    // and the <x> inside the comment opens no element.
    XmlDocument doc = XmlDocument::Parse(
        "\xEF\xBB\xBF<?xml version='1.0'?>\n<!DOCTYPE games [<!ELEMENT games ANY>]>\n"
        "<games><![CDATA[a < b & c]]><?pi x?><!-- <x> --><common "
        "linkto=\"a&amp;b\"/></games>\n<!-- end -->\n");
    EXPECT_TRUE(doc.IsWellFormed()) << doc.Error();
    EXPECT_EQ(doc.DocumentElement().FirstChild("common").Attribute("linkto"), "a&b");
}

}  // namespace
}  // namespace platform
