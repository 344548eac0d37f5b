/*
 * Checks the texts of the activity panel and the emoticon sets under two languages: with a table
 * that lacks them the Chinese key itself is shown, with the other its translation. The constructor
 * writes and loads both tables, then turns to the game's art. Shown builds the panels, gathers
 * their texts and adds those that rows and message boxes would fill in. The test calls it once for
 * each language and looks for every case in both lists, and the destructor fails the test for
 * whatever else was missing.
 */
#include "Engine/Labels/TextHolder.h"
#include "Engine/Services/Files.h"
#include "Engine/Services/NotificationCenter.h"
#include "KxMobile/Lobby/Activity/ActivityEvents.h"
#include "KxMobile/Lobby/Activity/ActivityLook.h"
#include "KxMobile/Lobby/Activity/ActivityPanel.h"
#include "KxMobile/Lobby/Activity/BoxMission/BoxMissionDetailPanel.h"
#include "KxMobile/Lobby/Emoticon/EmoticonObjectEntry.h"
#include "KxMobile/Lobby/ResourceNames/Activity.h"
#include "KxMobile/Lobby/ResourceNames/PokerServices.h"
#include "KxMobile/Platform/Language/MultiLanguage.h"
#include "Tests/Support/Engine/EngineFixture.h"
#include "Tests/Support/Java/FakeJavaBridge.h"
#include "Vaskor/Text/FillTemplate.h"

#include <gmock/gmock.h>

namespace KxMobile
{
namespace
{

using testing::Contains;

/// A text of the activity panel or the emoticon sets: what a table without it shows, and what one with a
/// translation of it shows.
struct Case
{
    const char* key;
    const char* translation;
    // Differs from the key where something is filled in: "+%d分" is shown bare as "+5分" and
    // translated as "+5 pts".
    const char* bare;
    const char* translated;
};

// Texts that take a number are shown with the ones the screens below are given.
constexpr Case CASES[] = {
    {"寶箱", "Boxes", "寶箱", "Boxes"},
    {"任務", "Tasks", "任務", "Tasks"},
    {"說明", "Rules", "說明", "Rules"},
    {"進行中", "Active", "進行中", "Active"},
    {"完成", "Done", "完成", "Done"},
    {"%d積分", "%d pts", "0積分", "0 pts"},
    {"1. 每日中午12:00歸零重新計算。", "Rule one", "1. 每日中午12:00歸零重新計算。", "Rule one"},
    {"2. 當日未領取的寶箱會被清空，請務必把握領取時間。", "Rule two",
     "2. 當日未領取的寶箱會被清空，請務必把握領取時間。", "Rule two"},
    {"3. 同時最多接取%d個任務，放棄該任務資料即清空。", "Up to %d", "3. 同時最多接取3個任務，放棄該任務資料即清空。",
     "Up to 3"},
    {"4. 免費的霓貝點數不列入儲值條件唷!", "Rule four", "4. 免費的霓貝點數不列入儲值條件唷!", "Rule four"},
    {"寶箱尚未開啟。", "No boxes", "寶箱尚未開啟。", "No boxes"},
    {"贈獎尚未開啟。", "No prizes", "贈獎尚未開啟。", "No prizes"},
    {"+%d分", "+%d pts", "+5分", "+5 pts"},
    {"一次最多只能接%d個任務", "At most %d", "一次最多只能接3個任務", "At most 3"},
    {"累積的進度不會保留，\n確定要放棄任務嗎?", "Give up?", "累積的進度不會保留，\n確定要放棄任務嗎?", "Give up?"},
    {"無期限", "forever", "使用期限：無期限", "Until: forever"},
    {"尚未購買", "not yet", "使用期限：尚未購買", "Until: not yet"},
    {"%s即可取得", "Get by %s", "Win即可取得", "Get by Win"},
    {"%s\n可取得此限量貼圖喔！", "%s gets it", "Win\n可取得此限量貼圖喔！", "Win gets it"},
    {"確認以%d遊戲幣\n購買整套%s貼圖", "Buy for %d the %s set? ",
     "確認以500遊戲幣\n購買整套Chip貼圖使用期限：2020/03/04", "Buy for 500 the Chip set? Until: 2020/03/04"},
    {"使用期限：%s", "Until: %s", "使用期限：無期限", "Until: forever"},
};

/// The panels built on the game's art, with string tables of the test's own: the English one lacks the texts, the
/// traditional Chinese one translates each. The only thing missing is the English table's texts.
class PanelTexts : public Testing::EngineFixture
{
protected:
    PanelTexts()
    {
        // With SDL's dummy driver the test needs no sound device.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The folder is switched twice: the tables must be found in the test's own folder while
        // they are loaded, the pictures in the art folder afterwards. The loaded tables stay with
        // MultiLanguage, so the second switch does not lose them.
        Engine::Files::setResourceFolder(Folder());
        std::string translations;
        for (const Case& text : CASES)
            translations += Entry(text.key, text.translation);
        // One entry under another key makes this a proper table that still lacks every text of the
        // cases.
        WriteTable("Localizable_en.plist", Entry("UNRELATED", "Unrelated"));
        WriteTable("Localizable_cht.plist", translations);
        Speak(LANGUAGE_ENGLISH);
        MultiLanguage::Instance().LoadLanguagePlist("Localizable_en.plist");
        MultiLanguage::Instance().LoadLanguagePlist("Localizable_cht.plist");
        Engine::Files::setResourceFolder(ART_FOLDER);
    }
    ~PanelTexts() override
    {
        std::vector<std::string> missing = MissingAssets();
        // These two kinds of line are expected here; any other, such as a missing picture, fails
        // the test. EXPECT is used because gtest's ASSERT cannot stand in a destructor.
        std::erase_if(missing, [](const std::string& line) {
            return line.starts_with("Missing string ") || line.starts_with("Cannot read XML from SystemInfo_en.plist");
        });
        EXPECT_EQ(missing, std::vector<std::string>());
    }

    // The game asks the platform for its language through the Java bridge, so a new answer is
    // enough to switch it; the tables need no reloading.
    void Speak(LANGUAGE_TYPE language) { java.Answer("GetLanguageWithJava", language); }

    /// What the panels and boxes show, built afresh.
    std::vector<std::string> Shown()
    {
        // Panels from an earlier call would still be found below, and their texts would mix with
        // those of the new language.
        Scene().removeAllChildren();
        Show(ActivityPanel::create(ActivityType::LOBBY))->ShowObject();
        // Both tabs, as when the portal opens the two services.
        for (const char* event : {ACTIVITY_BOXMISSION_OPEN, ACTIVITY_PRIZEACTIVITY_OPEN})
            Engine::NotificationCenter::instance().post(event);
        // Shown directly, as otherwise the rules appear only while their button is held.
        Show(BoxMissionDetailPanel::create());
        // false gives the text for a task under way, true the one for a finished task.
        for (const bool isComplete : {false, true})
            ActivityLook::Status::PutOn(&Scene(), {}, {}, FONT_SIZE).Set(isComplete);
        std::vector<std::string> texts;
        for (Engine::Node* node :
             FindAll([](Engine::Node& any) { return dynamic_cast<Engine::TextHolder*>(&any) != nullptr; }))
            texts.push_back(dynamic_cast<Engine::TextHolder&>(*node).getString());

        // What the task rows and the message boxes are given.
        using namespace ResourceNames;
        texts.push_back(LocalizedText(TEXT_ACTIVITY_BOX_CLOSED));
        texts.push_back(LocalizedText(TEXT_ACTIVITY_PRIZE_CLOSED));
        // The template's %d becomes 5, so "+%d分" gives "+5分".
        texts.push_back(Vaskor::FillTemplate(LocalizedText(TEXT_MISSION_POINTS), POINTS));
        texts.push_back(Vaskor::FillTemplate(LocalizedText(TEXT_MISSION_LIMIT), LIMIT));
        texts.push_back(LocalizedText(TEXT_MISSION_ABORT));
        texts.push_back(Vaskor::FillTemplate(LocalizedText(TEXT_EMOTICON_LIMITED), CONDITION));

        // The emoticon sets: a free one, one to earn and one to buy.
        const Kx2::RoleData free{.code = L"Star"};
        // This set is not for sale, and its terms name the condition: "Get by Win" with the
        // translations.
        const Kx2::RoleData earned{.code = L"Moon", .condition = L"Win", .price = -1};
        // The terms of this set read "Until: not yet" though it has a date; the date appears in
        // the offer.
        const Kx2::RoleData paid{.code = L"Chip", .name = L"Chip", .price = PRICE, .validUntil = {2020, 3, 4}};
        for (const Kx2::RoleData& role : {free, earned, paid})
            texts.push_back(EmoticonObjectEntry(role).DescribeTerms());
        // The offer joins two templates, the price and name in one and the date in the other: "Buy
        // for 500 the Chip set? Until: 2020/03/04".
        texts.push_back(EmoticonObjectEntry(paid).DescribeOffer());
        return texts;
    }

    Support::FakeJavaBridge java;

private:
    static constexpr float FONT_SIZE = 20;
    // CASES spells out the results of these values, so the two must change together: with 6 points
    // here, the case would have to say "+6分".
    static constexpr int POINTS = 5;
    static constexpr int LIMIT = 3;
    static constexpr int PRICE = 500;
    static constexpr char CONDITION[] = "Win";

    // Nothing is escaped, so a key or text must not contain < or &.
    static std::string Entry(const std::string& key, const std::string& text)
    {
        return "<key>" + key + "</key><string>" + text + "</string>";
    }
    void WriteTable(const std::string& file, const std::string& entries)
    {
        Engine::Files::writeAtomically(Folder() / file, "<plist><dict>" + entries + "</dict></plist>");
    }
};

TEST_F(PanelTexts, ATableWithoutATextShowsItAsItIsAndOneWithItShowsItsTranslation)
{
    // The constructor left the language at English, whose table lacks the texts, so the bare list
    // comes first.
    const std::vector<std::string> bare = Shown();
    Speak(LANGUAGE_TRADITIONAL_CHINESE);
    const std::vector<std::string> translated = Shown();
    for (const Case& text : CASES)
    {
        // Contains looks for one whole text equal to the case's, so further texts in the list do
        // no harm.
        EXPECT_THAT(bare, Contains(text.bare)) << text.key;
        EXPECT_THAT(translated, Contains(text.translated)) << text.key;
    }
}

} // namespace
} // namespace KxMobile
