/*
 * Gives every supported language a small text table and checks which language is chosen, which
 * text a key yields and how labels, pictures and fonts follow a switch. LanguageController holds
 * the current language, and the tests change it by name or through buttons on the stage.
 */
#include "core/ui/LanguageController.h"
#include "core/ui/language/Languages.h"
#include "engine/assets/Font.h"
#include "engine/ui/Image.h"
#include "tests/support/StageTest.h"

namespace fennow {
namespace {

class LanguageTest : public StageTest {
protected:
    // The tables are written in the constructor, so they exist before a test calls Stage. "hello"
    // contains the language code, which tells a test which table answered; the suffixed keys feed
    // the test of variants.
    LanguageTest() {
        for (const Language& language : supportedLanguages) {
            const std::string code(language.code);
            files.Write("Texts/" + code + ".json",
                        R"({"hello": "hello-)" + code + R"(", "list": "a，b。c、", "blank": "",
                "one": "1", "one_android": "1a", "one_sensor": "1s", "two_sensor": "2s",
                "three_android": "3a", "three_android_sensor": "3as"})");
        }
    }

    static const std::string& Code() { return LanguageController::Instance->GetLanguage(); }
    static void Switch(const std::string& name) { LanguageController::Instance->CheckLanguage(name); }
};

TEST_F(LanguageTest, StartsInTheSystemsLanguageUntilThePlayerChooses) {
    const std::pair<const char*, const char*> cases[] = {{"ChineseTraditional", "zh-CHT"},
                                                         {"Chinese", "zh-CHS"},
                                                         {"German", "de"},
                                                         {"Swedish", "en"},
                                                         {"Turkish", "en"}};
    for (const auto& [system, code] : cases) {
        Machine().language = system;
        Stage();
        EXPECT_EQ(Code(), code) << system;
    }
    // The system language is still Turkish, which would give English, so Portuguese after the
    // restart must come from the saved choice. An unknown name then leaves the language unchanged.
    Switch("Brazilian");
    Restart();
    EXPECT_EQ(Code(), "pt");
    Switch("thai");
    EXPECT_EQ(Code(), "pt");
}

TEST_F(LanguageTest, LooksUpVariantsAndMarksTextsInTheTestMode) {
    Stage();
    // The most specific variant wins: "three" takes android_sensor over android, and "one" takes
    // android over both sensor and the plain key. "two" has a sensor text alone and uses it. An
    // empty or absent text gives back the key itself.
    const std::pair<const char*, const char*> cases[] = {
        {"one", "1a"}, {"two", "2s"}, {"three", "3as"}, {"blank", "blank"}, {"absent", "absent"}};
    for (const auto& [key, text] : cases) EXPECT_EQ(LanguageController::GetString(key), text);

    // Japanese gets a space after each list mark, and the wide comma becomes a plain one. Korean
    // leaves the same text untouched.
    Switch("japanese");
    EXPECT_EQ(LanguageController::GetString("list"), "a, b。 c、 ");
    Switch("korean");
    EXPECT_EQ(LanguageController::GetString("list"), "a，b。c、");

    App().isTestDialogMode = true;
    // In this mode a text that was found ends in @, and a missing key gives a fixed message in
    // place of its own name.
    EXPECT_EQ(LanguageController::GetString("hello"), "hello-ko@");
    EXPECT_EQ(LanguageController::GetString("absent"), "wrong key");
}

TEST_F(LanguageTest, ABrokenTableFallsBackToEnglish) {
    files.Write("Texts/de.json", "{");
    Stage();
    // French is loaded first to show that the fallback is English and not the language used
    // before. German still counts as the current language, and exactly one error is reported.
    Switch("french");
    Switch("german");
    EXPECT_EQ(LanguageController::GetString("hello"), "hello-en");
    EXPECT_EQ(Code(), "de");
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(LanguageTest, TheSelectorWrapsAndOpenLabelsFollowIt) {
    Machine().language = "Russian";
    Stage(R"(<LanguagePanelManager languageText="Name"/>
        <use template="Templates/Widgets/Label" name="Name"/>
        <use template="Templates/Widgets/Label" name="Label" key="hello"/>
        <object name="Once"><Text takesHits="false"/><TextLocalizationController key="hello"/></object>
        <use template="Templates/Widgets/Button" name="Back" onClick="LanguagePanelManager.PreviousLanguageButton"/>
        <use template="Templates/Widgets/Button" name="On" position="300 0"
             onClick="LanguagePanelManager.NextLanguageButton"/>)");
    // One step back from Russian gives Danish, and one step on returns to Russian. The template
    // label changes with it, while the plain TextLocalizationController keeps the text it got at
    // the start.
    Tap("Back");
    EXPECT_EQ(TextOf("Name"), "Dansk");
    EXPECT_EQ(TextOf("Label"), "hello-da");
    EXPECT_EQ(TextOf("Once"), "hello-ru");
    Tap("On");
    EXPECT_EQ(Prefs().GetString("choosenLanguage"), "russian");

    Prefs().SetInt("FirstTutorial", 1);
    // An index far beyond the list must not upset the next start, which still comes up in Russian.
    Prefs().SetInt("CurrentLanguageIndex", 99);
    Restart();
    EXPECT_EQ(Code(), "ru");
}

TEST_F(LanguageTest, PicturesAndFontsSuitTheLanguage) {
    Machine().language = "ChineseTraditional";
    Stage(R"(
        <object name="Translated"><Image sprite="Images/UI/star"/>
          <LocalizeImagesScript translatedSprite_zh_t="Images/UI/coin" translatedSprite_zh_s="Images/UI/cog"/></object>
        <object name="Plain"><Image sprite="Images/UI/star"/>
          <LocalizeImagesScript translatedSprite_de="Images/UI/coin"/></object>
        <object name="Words"><Text/>
          <FontChanger baseFont="Fonts/NotoSans-Bold" alternativeFont="Fonts/NotoSerif-Bold"/></object>
        <use template="Templates/Widgets/Button" onClick="ChangeLanguageScript.ChangeLanguage">
          <ChangeLanguageScript language="polish"/></use>)");
    // Traditional Chinese takes its own picture and not the simplified one. The second object has
    // a picture for German alone and so keeps its original.
    EXPECT_EQ(Find<Image>("Translated")->sprite->name, "coin");
    EXPECT_EQ(Find<Image>("Plain")->sprite->name, "star");
    EXPECT_EQ(Find<Text>("Words")->font->Name(), "NotoSans-Bold");
    Tap("Button");
    // Polish uses the alternative font; the check before the tap shows that the base font was in
    // use until then.
    EXPECT_EQ(Find<Text>("Words")->font->Name(), "NotoSerif-Bold");
}

} // namespace
} // namespace fennow
