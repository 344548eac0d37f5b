/*
 * Checks how texts, pictures and system messages are chosen from the language code that the faked
 * Java side reports. The fixture points the resource folder at an empty temporary folder, so a
 * test sees just the tables it writes there, and a key without a table comes back as itself. The
 * last test turns to the real art folder and goes through message codes in three languages.
 */
#include "Engine/Services/Files.h"
#include "KxMobile/Platform/Language/MultiLanguage.h"
#include "KxMobile/Platform/Language/SystemMessage.h"
#include "Tests/Support/Foundation/TempFolder.h"
#include "Tests/Support/Java/FakeJavaBridge.h"

#include <gmock/gmock.h>

#include <set>

namespace KxMobile
{
namespace
{

class Language : public testing::Test
{
protected:
    Language() { Engine::Files::setResourceFolder(m_art.Path()); }

    void SetDeviceLanguage(int language) { m_java.Answer("GetLanguageWithJava", language); }

    // Text and key go into the plist without escaping, so a caller must not pass characters that
    // XML reserves, such as & or <.
    void WriteTable(const std::string& file, const std::string& key, const std::string& text)
    {
        Engine::Files::writeAtomically(m_art.Path() / file, "<plist><dict><key>" + key + "</key><string>" + text +
                                                                "</string></dict></plist>");
    }

private:
    Support::FakeJavaBridge m_java;
    Testing::TempFolder m_art;
};

TEST_F(Language, TextsFollowTheDeviceFromOneLookUpToTheNext)
{
    WriteTable("Localizable_en.plist", "HELLO", "Hello\\nthere");
    WriteTable("Localizable_cht.plist", "HELLO", "您好");
    // The order matters, because a step depends on the one before. The first -1 gives English, but
    // after 2 the same -1 keeps the traditional text. 3 has no table here and yields the key, and
    // the unknown 17 goes back to English. The "\\n" in the table is a backslash and an n, which
    // must come out as a real line break.
    const std::pair<int, const char*> steps[] = {
        {-1, "Hello\nthere"}, {2, "您好"}, {-1, "您好"}, {3, "HELLO"}, {17, "Hello\nthere"}};
    for (const auto& [language, text] : steps)
    {
        SetDeviceLanguage(language);
        EXPECT_EQ(LocalizedText("HELLO"), text) << language;
        EXPECT_EQ(MultiLanguage::Instance().IsChineseLanguage(), language == 2 || language == 3);
    }
    EXPECT_EQ(LocalizedText("ABSENT"), "ABSENT");
    EXPECT_EQ(SystemText("HELLO"), "HELLO");
}

TEST_F(Language, AUnitThatContainsTheCurrencyNameIsPutInOnce)
{
    WriteTable("Localizable_en.plist", "STRING_GAME_COIN_UNIT", "金晶幣");
    // The new unit 金晶幣 itself contains 晶幣, so a replacement that searched its own output again
    // would turn 1晶幣 into 1金金晶幣 or never end.
    std::string text = "1晶幣 2晶幣 3晶币 4 Lumcoins";
    MultiLanguage::Instance().TranslateCoinUnit(text);
    EXPECT_EQ(text, "1金晶幣 2金晶幣 3金晶幣 4 金晶幣");
}

TEST_F(Language, PicturesFallBackToTheNearestLanguageThatHasThem)
{
    MultiLanguage& languages = MultiLanguage::Instance();
    // The language suffix goes in front of the last dot, not the first, so Bar.9.png becomes
    // Bar.9_en.png.
    EXPECT_EQ(LocalizedPicture("Bar.9.png"), "Bar.9_en.png");
    SetDeviceLanguage(LANGUAGE_SIMPLIFIED_CHINESE);
    EXPECT_EQ(LocalizedPicture("Button.png"), "Button_cht.png");
    languages.AddResourceLanguage(LANGUAGE_SIMPLIFIED_CHINESE);
    EXPECT_EQ(LocalizedPicture("Button.png"), "Button_chs.png");

    // From here languages are taken away one by one: traditional falls to English although
    // simplified is still registered, and without English the plain name is left.
    SetDeviceLanguage(LANGUAGE_TRADITIONAL_CHINESE);
    languages.RemoveResourceLanguage(LANGUAGE_TRADITIONAL_CHINESE);
    EXPECT_EQ(LocalizedPicture("Button.png"), "Button_en.png");
    languages.RemoveResourceLanguage(LANGUAGE_ENGLISH);
    EXPECT_EQ(LocalizedPicture("Button.png"), "Button.png");
}

TEST_F(Language, ACodeWithoutAMessageOfItsOwnGetsTheGeneralOne)
{
    EXPECT_EQ(SystemMessage::GetJoinResult(Kx2::UserJoinGameResult{81}),
              "STRING_USER_JOIN_GAME_MONEY_IS_BELOW_MINIMUM");
    // 81 has a message of its own while 84 has none and gets the default. With no table in the
    // folder, the returned key shows which message was picked.
    EXPECT_EQ(SystemMessage::GetJoinResult(Kx2::UserJoinGameResult{84}), "STRING_USER_JOIN_GAME_DEFAULT");
    EXPECT_EQ(SystemMessage::GetAccessDenyReason(Kx2::AccessDenyReason{5}), "STRING_ACCESS_DENY_PASSWORD_INCORRECT");
    EXPECT_EQ(SystemMessage::GetLeaveReason(Kx2::LeaveGameReason{4}), "STRING_LEAVE_GAME_MASTER_KICK");
}

TEST_F(Language, EveryCodeHasASentenceThatFitsABoxInEveryLanguage)
{
    Engine::Files::setResourceFolder(ART_FOLDER);
    for (const int language : {LANGUAGE_ENGLISH, LANGUAGE_TRADITIONAL_CHINESE, LANGUAGE_SIMPLIFIED_CHINESE})
    {
        SetDeviceLanguage(language);
        std::set<std::string> texts;
        // The bound ends at 254, since a std::uint8_t compared with <= 255 would wrap to 0 and
        // loop forever.
        for (std::uint8_t code = 0; code < 255; ++code)
        {
            texts.insert({SystemMessage::GetJoinResult(Kx2::UserJoinGameResult{code}),
                          SystemMessage::GetLeaveReason(Kx2::LeaveGameReason{code}),
                          SystemMessage::GetAccessDenyReason(Kx2::AccessDenyReason{code}),
                          SystemMessage::GetDisconnectReason(Kx2::DisconnectReason{code})});
        }
        // The set merges equal sentences, so 30 counts the distinct texts of the four kinds of
        // code together. Adding or merging a message changes this number.
        EXPECT_EQ(texts.size(), 30U);
        // A text that still starts with STRING_ is a key that the language's table lacks. The
        // limit counts bytes, and a Chinese character usually takes three of them in UTF-8.
        EXPECT_THAT(texts, Each(AllOf(Not(testing::StartsWith("STRING_")), testing::SizeIs(testing::Le(256U)))));
    }
}

} // namespace
} // namespace KxMobile
