// The numbered messages of the platform's alert box. Each range shares a sentence, and the number tells them apart.

#include "Kit/Kit.h"

namespace Art
{
namespace
{
// Both ends belong to the range. Ranges must not overlap, or the same key would be entered twice;
// numbers between them, such as 12 to 29, get no text.
struct Range
{
    int first;
    int last;
    Words title;
    Words sentence;
};

StringEntry Entry(const std::string& key, const Words& words, const std::string& suffix = {})
{
    // The suffix is added unchanged to all three languages, which suits a number but not a word.
    return {key, words.In(Language::EN) + suffix, words.In(Language::CHT) + suffix, words.In(Language::CHS) + suffix};
}

const Feature FEATURE("Older messages", [](Catalog& art) {
    const Range ranges[] = {
        {0, 11, {"Notice", "系統訊息", "系统消息"}, {"That could not be done.", "無法完成操作。", "无法完成操作。"}},
        {30,
         32,
         {"Connection", "連線", "连接"},
         {"The portal cannot be reached.", "無法連線到平台。", "无法连接到平台。"}},
        {36, 67, {"Sign-in", "登入", "登录"}, {"You could not be signed in.", "登入失敗。", "登录失败。"}},
        {91,
         154,
         {"Lobby", "大廳", "大厅"},
         {"The lobby refused the request.", "大廳拒絕了要求。", "大厅拒绝了请求。"}},
        {156,
         200,
         {"Table", "牌桌", "牌桌"},
         {"The table refused the request.", "牌桌拒絕了要求。", "牌桌拒绝了请求。"}},
        {202,
         254,
         {"Service", "服務", "服务"},
         {"The service is not available.", "服務暫時無法使用。", "服务暂时无法使用。"}},
    };
    std::vector<StringEntry> entries;
    for (const Range& range : ranges)
    {
        // A range has one title, filed under its first number only: 36 to 67 share
        // STRING_MESSAGE_TITLE_36. Moving a range's start therefore renames its title key.
        entries.push_back(Entry(Numbered("STRING_MESSAGE_TITLE_%d", range.first), range.title));
        // Number 40 becomes STRING_MESSAGE_40 with the text "You could not be signed in. (40)".
        for (int number = range.first; number <= range.last; ++number)
            entries.push_back(Entry(Numbered("STRING_MESSAGE_%d", number), range.sentence, Numbered(" (%d)", number)));
    }
    art.Localizable(entries);
});
} // namespace
} // namespace Art
