// Sections: fixture; load order; --set; flattening; malformed files; typed reads; the shipped
// defaults.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/core/Log.h"
#include "platform/services/Settings.h"
#include "tests/services/TempDir.h"

namespace platform {
namespace {

// ---- Fixture ----

class SettingsTest : public ::testing::Test {
  protected:
    // Settings are process-wide static state, so they are cleared on both sides of a test;
    // otherwise keys set here could leak into whichever test runs next.
    void SetUp() override { Settings::Reset(); }
    void TearDown() override { Settings::Reset(); }

    // Writes a file in the temporary folder and gives its path.
    std::string Write(const std::string& name, const std::string& text) {
        std::string path = temp.File(name);
        test::WriteFile(path, text);
        return path;
    }

    // GoogleTest builds a new fixture object for each test, so every test gets its own folder,
    // which goes away with the object after TearDown.
    test::TempDir temp;
};

// ---- Load order ----

TEST_F(SettingsTest, DefaultsLoadFromTheFile) {
    // ASSERT stops the test when loading fails, since the reads below would then only report
    // fallbacks.
    ASSERT_TRUE(Settings::LoadDefaults(Write("defaults.json", R"({
        "developer.name": "Example Games",
        "screen.width": 1280,
        "frame.fixedDelta": 0.0166667,
        "ads.sim.fill": true
    })")));
    EXPECT_EQ(Settings::GetString("developer.name"), "Example Games");
    EXPECT_EQ(Settings::GetInt("screen.width"), 1280);
    EXPECT_FLOAT_EQ(Settings::GetFloat("frame.fixedDelta"), 0.0166667f);
    EXPECT_TRUE(Settings::GetBool("ads.sim.fill"));
    EXPECT_TRUE(Settings::Has("screen.width"));
    // "screen" is just a prefix of a stored key; Has matches whole keys.
    EXPECT_FALSE(Settings::Has("screen"));
}

TEST_F(SettingsTest, TheOverrideFileReplacesDefaultsAndAddsKeys) {
    ASSERT_TRUE(Settings::LoadDefaults(
        Write("defaults.json", R"({"screen.width": 1280, "screen.height": 720})")));
    ASSERT_TRUE(Settings::LoadOverrides(
        Write("settings.json", R"({"screen.width": 800, "extra.key": "x"})")));
    EXPECT_EQ(Settings::GetInt("screen.width"), 800);
    EXPECT_EQ(Settings::GetInt("screen.height"), 720);
    EXPECT_EQ(Settings::GetString("extra.key"), "x");
}

TEST_F(SettingsTest, AMissingOverrideFileIsFineAndSilent) {
    LogCapture log;
    // Overrides are optional, so an absent file counts as success, while an absent defaults file
    // in the next test is a failure with an error.
    EXPECT_TRUE(Settings::LoadOverrides(temp.File("no-such-settings.json")));
    EXPECT_TRUE(log.Entries().empty()) << "expected no log lines, got:\n" << log.Dump();
}

TEST_F(SettingsTest, AMissingDefaultsFileIsAnError) {
    LogCapture log;
    const std::string path = temp.File("no-such-defaults.json");
    EXPECT_FALSE(Settings::LoadDefaults(path));
    EXPECT_TRUE(log.HasError("SETTINGS: defaults file '" + path + "' is missing")) << log.Dump();
}

// Each key stops at a different layer: "a" is only in the defaults and stays 1, "b" is overridden
// to 2, and "c" is in all three and ends as 3.
TEST_F(SettingsTest, DefaultsThenOverridesThenSetLaterWins) {
    ASSERT_TRUE(Settings::LoadDefaults(Write("d.json", R"({"a": 1, "b": 1, "c": 1})")));
    ASSERT_TRUE(Settings::LoadOverrides(Write("o.json", R"({"b": 2, "c": 2})")));
    ASSERT_TRUE(Settings::ApplySet("c=3"));
    EXPECT_EQ(Settings::GetInt("a"), 1);
    EXPECT_EQ(Settings::GetInt("b"), 2);
    EXPECT_EQ(Settings::GetInt("c"), 3);
}

// ---- --set ----

TEST_F(SettingsTest, SetReadsJsonValuesAndElsePlainText) {
    ASSERT_TRUE(Settings::ApplySet("screen.width=1920"));
    ASSERT_TRUE(Settings::ApplySet("ads.sim.fill=false"));
    ASSERT_TRUE(Settings::ApplySet("frame.fixedDelta=0.02"));
    ASSERT_TRUE(Settings::ApplySet("developer.name=\"Quoted Name\""));
    // The text after '=' is tried as JSON first. A bare host name does not parse, so it is kept as
    // plain text, whereas the quoted name above parses and loses its quotes.
    ASSERT_TRUE(Settings::ApplySet("store.webHost=store.example.invalid"));
    // Only the first '=' separates key from value; the one in "a=b" has to survive in the stored
    // text.
    ASSERT_TRUE(Settings::ApplySet("docs.menuAdUrl=file:content/docs/menuad.xml?a=b"));
    ASSERT_TRUE(Settings::ApplySet("data.folder="));
    EXPECT_EQ(Settings::GetInt("screen.width"), 1920);
    // The fallback is the opposite of the expected value, so a missing or mistyped setting cannot
    // pass by accident.
    EXPECT_FALSE(Settings::GetBool("ads.sim.fill", true));
    EXPECT_FLOAT_EQ(Settings::GetFloat("frame.fixedDelta"), 0.02f);
    EXPECT_EQ(Settings::GetString("developer.name"), "Quoted Name");
    EXPECT_EQ(Settings::GetString("store.webHost"), "store.example.invalid");
    EXPECT_EQ(Settings::GetString("docs.menuAdUrl"), "file:content/docs/menuad.xml?a=b");
    EXPECT_TRUE(Settings::Has("data.folder"));
    EXPECT_EQ(Settings::GetString("data.folder", "unset"), "");
}

// The type already stored under the key decides how the new value is read. "0123456789" would stay
// text anyway, as JSON forbids the leading zero, but "12" is a valid JSON number and is text here
// only because the key held text before.
TEST_F(SettingsTest, SetOnATextSettingKeepsNumberLikeValuesAsText) {
    Settings::Set("push.senderNumber", "000000000000");
    ASSERT_TRUE(Settings::ApplySet("push.senderNumber=0123456789"));
    EXPECT_EQ(Settings::GetString("push.senderNumber"), "0123456789");
    ASSERT_TRUE(Settings::ApplySet("push.senderNumber=12"));
    EXPECT_EQ(Settings::GetString("push.senderNumber"), "12");
}

TEST_F(SettingsTest, SetWithoutAnEqualsSignIsAnError) {
    LogCapture log;
    EXPECT_FALSE(Settings::ApplySet("screen.width"));
    EXPECT_TRUE(log.HasError("SETTINGS: --set 'screen.width' has no '='")) << log.Dump();
    // This one has an '=' but nothing before it, which is a separate error from the missing sign.
    EXPECT_FALSE(Settings::ApplySet("=5"));
    EXPECT_TRUE(log.HasError("has an empty key")) << log.Dump();
    EXPECT_FALSE(Settings::Has("screen.width"));
}

// ---- Flattening ----

TEST_F(SettingsTest, NestedObjectsFlattenToDottedKeys) {
    ASSERT_TRUE(Settings::LoadDefaults(Write("nested.json", R"({
        "screen": {"width": 1280, "height": 720},
        "ads": {"sim": {"delaySeconds": 1.0, "fill": true}},
        "flat.key": "flat",
        "list": [1, 2]
    })")));
    EXPECT_EQ(Settings::GetInt("screen.width"), 1280);
    EXPECT_EQ(Settings::GetInt("screen.height"), 720);
    EXPECT_FLOAT_EQ(Settings::GetFloat("ads.sim.delaySeconds"), 1.0f);
    EXPECT_TRUE(Settings::GetBool("ads.sim.fill"));
    EXPECT_EQ(Settings::GetString("flat.key"), "flat");
    // An array is a leaf: it is stored whole under its own key. Objects are only paths to their
    // leaves, so "screen" and "ads.sim" do not exist as keys.
    EXPECT_TRUE(Settings::Has("list"));
    EXPECT_FALSE(Settings::Has("screen"));
    EXPECT_FALSE(Settings::Has("ads.sim"));
}

TEST_F(SettingsTest, ANestedOverrideReplacesOnlyItsLeaves) {
    ASSERT_TRUE(
        Settings::LoadDefaults(Write("d.json", R"({"screen.width": 1, "screen.height": 2})")));
    ASSERT_TRUE(Settings::LoadOverrides(Write("o.json", R"({"screen": {"width": 3}})")));
    // An object given to --set is flattened under its key, so this sets "ads.sim.fill". The nested
    // file above works the same way: {"screen": {"width": 3}} touches "screen.width" and leaves
    // "screen.height" at 2.
    ASSERT_TRUE(Settings::ApplySet(R"(ads={"sim": {"fill": false}})"));
    EXPECT_EQ(Settings::GetInt("screen.width"), 3);
    EXPECT_EQ(Settings::GetInt("screen.height"), 2);
    EXPECT_FALSE(Settings::GetBool("ads.sim.fill", true));
}

// ---- Malformed files ----

TEST_F(SettingsTest, AMalformedFileNamesTheFileAndLineAndKeepsEarlierValues) {
    ASSERT_TRUE(Settings::LoadDefaults(
        Write("defaults.json", R"({"screen.width": 1280, "developer.name": "Example Games"})")));
    const std::string broken = Write("settings.json",
                                     "{\n"
                                     "  \"screen.width\": 640,\n"
                                     "  \"developer.name\": \"Other\",\n"
                                     "  \"screen.height\" 480\n"
                                     "}\n");
    LogCapture log;
    EXPECT_FALSE(Settings::LoadOverrides(broken));
    EXPECT_TRUE(
        log.HasError("SETTINGS: override file '" + broken + "' is not valid JSON at line 4"))
        << log.Dump();
    EXPECT_EQ(Settings::GetInt("screen.width"), 1280) << "the broken file's values must not apply";
    EXPECT_EQ(Settings::GetString("developer.name"), "Example Games");
    EXPECT_FALSE(Settings::Has("screen.height"));
}

TEST_F(SettingsTest, AnUnfinishedFileReportsItsLastLine) {
    // The text ends right after the colon on the third line with no newline, so the end of input
    // is reported there.
    const std::string broken = Write("cut.json", "{\n  \"a\": 1,\n  \"b\": ");
    LogCapture log;
    EXPECT_FALSE(Settings::LoadDefaults(broken));
    EXPECT_TRUE(log.HasError("is not valid JSON at line 3")) << log.Dump();
    EXPECT_FALSE(Settings::Has("a"));
}

TEST_F(SettingsTest, AFileThatIsNotAnObjectIsAnError) {
    LogCapture log;
    // This is valid JSON, so it passes the parser and must be refused by a separate check on the
    // top-level type.
    EXPECT_FALSE(Settings::LoadOverrides(Write("array.json", "[1, 2]")));
    EXPECT_TRUE(log.HasError("must hold one JSON object")) << log.Dump();
}

// Each file is a user's edit that nlohmann reads as something other than a parse error, or a
// value a typed read cannot hold; none may end the process or drop the earlier values.
TEST_F(SettingsTest, NumbersBeyondRangeInAFileAreOneErrorAndKeepEarlierValues) {
    ASSERT_TRUE(Settings::LoadDefaults(Write("d.json", R"({"screen.width": 1280})")));
    // The outer capture spans all three files, while the inner one starts afresh for each so that
    // its error count can be exactly 1. Both see the same lines, which lets the check after the
    // loop look for the first file's message.
    LogCapture log0;
    // The first two numbers exceed what a double can hold, about 1.8e308. The third file has a
    // byte that is not UTF-8 after a usable "screen.width" of 640, which must be dropped with the
    // rest.
    for (const char* text : {"{\n\"screen\":{\"width\":1e400}}", R"({"screen.width": -1e400})",
                             "{\"screen.width\": 640, \"b\": \"\xff\"}"}) {
        SCOPED_TRACE(text);
        const std::string file = Write("settings.json", text);
        LogCapture log;
        EXPECT_FALSE(Settings::LoadOverrides(file));
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << log.Dump();
        // The match stops at "is not" because the wording after it differs between "valid JSON"
        // and "usable JSON".
        EXPECT_TRUE(log.HasError("SETTINGS: override file '" + file + "' is not")) << log.Dump();
        EXPECT_EQ(Settings::GetInt("screen.width"), 1280);
    }
    EXPECT_TRUE(log0.HasError("is not usable JSON at line 2 (number overflow parsing '1e400')"))
        << log0.Dump();
}

TEST_F(SettingsTest, ASetThatIsNotUtf8IsOneErrorNamingTheKeyAndKeepsTheEarlierValue) {
    Settings::Set("screen.width", 1280);
    LogCapture log;
    EXPECT_FALSE(Settings::ApplySet("screen.width=\xff\xfe"));
    EXPECT_TRUE(log.HasError("SETTINGS: --set 'screen.width': the value is not UTF-8"))
        << log.Dump();
    // The byte \xc3 opens a two-byte UTF-8 sequence and '(' cannot continue it. The '(' also ends
    // the hex escape; a letter such as 'e' directly after it would be read as another hex digit.
    EXPECT_FALSE(Settings::ApplySet("scr\xc3(en=1"));
    EXPECT_TRUE(log.HasError("the key is not UTF-8")) << log.Dump();
    EXPECT_EQ(log.Count(LogLevel::Error), 2) << log.Dump();
    EXPECT_EQ(Settings::GetInt("screen.width"), 1280);
    // The stored value is still the number 1280, so a text read gives the fallback. It comes after
    // the error count.
    EXPECT_EQ(Settings::GetString("screen.width", "x"), "x") << "a typed read of it still works";
}

TEST_F(SettingsTest, AFloatReadOfANumberBeyondAFloatIsTheFallback) {
    // 1e300 fits a double but not a float, whose limit is about 3.4e38, so the read must fall back
    // and not yield infinity. The fallback 2.5 is exact in binary, so plain EXPECT_EQ is enough.
    Settings::Set("far", 1e300);
    LogCapture log;
    EXPECT_EQ(Settings::GetFloat("far", 2.5f), 2.5f);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "setting 'far' is number")) << log.Dump();
}

// ---- Typed reads ----

TEST_F(SettingsTest, AWrongTypeReadWarnsOnceAndReturnsTheFallback) {
    Settings::Set("screen.width", "wide");
    LogCapture log;
    EXPECT_EQ(Settings::GetInt("screen.width", 1280), 1280);
    EXPECT_EQ(Settings::GetInt("screen.width", 1280), 1280);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1) << log.Dump();
    EXPECT_TRUE(log.Has(LogLevel::Warning,
                        "SETTINGS: setting 'screen.width' is string \"wide\", read as an int"))
        << log.Dump();
    // Falling back does not alter the setting: the original text is still there for a read of the
    // right type.
    EXPECT_EQ(Settings::GetString("screen.width"), "wide");
}

TEST_F(SettingsTest, TypedReadsFollowTheirRules) {
    // A whole-valued double reads as an int, but 1.5 does not, and neither does 1e12, which is
    // whole yet beyond a 32-bit int's 2147483647. An int widens to float without complaint.
    Settings::Set("whole", 1280.0);
    Settings::Set("half", 1.5);
    Settings::Set("int", 3);
    Settings::Set("flag", true);
    Settings::Set("text", "true");
    Settings::Set("huge", 1e12);
    LogCapture log;
    EXPECT_EQ(Settings::GetInt("whole"), 1280);
    EXPECT_EQ(Settings::GetInt("half", -1), -1);
    EXPECT_EQ(Settings::GetInt("huge", -1), -1);
    EXPECT_FLOAT_EQ(Settings::GetFloat("int"), 3.0f);
    EXPECT_TRUE(Settings::GetBool("flag"));
    EXPECT_FALSE(Settings::GetBool("text", false)) << "text 'true' is not a bool";
    EXPECT_EQ(Settings::GetString("flag", "fallback"), "fallback");
    // The four warnings come from "half", "huge", "text" read as a bool and "flag" read as a
    // string. The reads of "whole", "int" and "flag" as a bool add none.
    EXPECT_EQ(log.Count(LogLevel::Warning), 4) << log.Dump();
}

TEST_F(SettingsTest, AMissingKeyWarnsOnceAndReturnsTheFallback) {
    LogCapture log;
    EXPECT_EQ(Settings::GetString("no.such.key", "fb"), "fb");
    // The repeated read returns the fallback again but must not log again, so code that polls a
    // missing key every frame does not flood the log.
    EXPECT_EQ(Settings::GetString("no.such.key", "fb"), "fb");
    EXPECT_EQ(log.Count(LogLevel::Warning), 1) << log.Dump();
    EXPECT_TRUE(log.Has(LogLevel::Warning, "SETTINGS: no setting 'no.such.key'")) << log.Dump();
}

// ---- The shipped defaults ----

TEST_F(SettingsTest, TheShippedDefaultsHoldEveryKeyWithItsType) {
    // The variable gives the source root; without it the path is relative to the working
    // directory, so the test must then be run from the root.
    const char* root = std::getenv("RAILGAME_SOURCE_DIR");
    const std::string path = std::string(root != nullptr ? root : ".") + "/content/settings.json";
    LogCapture log;
    ASSERT_TRUE(Settings::LoadDefaults(path)) << log.Dump();
    for (const char* key :
         {"package.identifier", "store.webHost", "developer.name", "reachability",
          "docs.commonConfigUrl", "docs.menuAdUrl", "host.className", "host.receiverObject",
          "ads.interstitialUnit", "ads.rewardedUnit", "ads.videoGameId", "push.app.driving",
          "push.app.simulation", "push.app.racing", "push.app.casual", "push.app.match3",
          "push.app.shared", "push.senderNumber", "data.folder"}) {
        // Has proves only that the key exists. The discarded GetString checks the type: a value
        // that is not text would log a warning, which the count at the end of the test catches.
        EXPECT_TRUE(Settings::Has(key)) << "missing text setting " << key;
        (void)Settings::GetString(key);
    }
    for (const char* app : {"driving", "simulation", "racing", "casual", "match3", "shared"})
        EXPECT_EQ(Settings::GetString(std::string("push.app.") + app).size(), 36u) << app;
    EXPECT_EQ(Settings::GetString("push.senderNumber").size(), 12u);
    // False as the fallback means that true can only come from the file.
    EXPECT_TRUE(Settings::GetBool("android.useIdentity", false));
    EXPECT_TRUE(Settings::GetBool("ads.sim.fill", false));
    EXPECT_FLOAT_EQ(Settings::GetFloat("ads.sim.delaySeconds"), 1.0f);
    EXPECT_FLOAT_EQ(Settings::GetFloat("ads.sim.showSeconds"), 3.0f);
    EXPECT_EQ(Settings::GetInt("screen.width"), 1280);
    EXPECT_EQ(Settings::GetInt("screen.height"), 720);
    EXPECT_FLOAT_EQ(Settings::GetFloat("frame.seconds"), 0.0166667f);
    EXPECT_EQ(Settings::GetString("reachability"), "auto");
    EXPECT_EQ(Settings::GetString("data.folder", "unset"), "");
    // This has to stay last. The capture was opened before loading, so a zero count covers every
    // typed read above: a missing key or a wrong type would have left a warning.
    EXPECT_EQ(log.Count(LogLevel::Warning), 0) << log.Dump();
}

}  // namespace
}  // namespace platform
