/*
 * Looks up the localized text of a numbered message and the title of the range that holds the
 * number, and passes both to the alert box. The other overloads lead to the one that takes a text
 * and a title.
 */
#include "Classes/Older/Messages.h"

#include "Engine/Services/Log.h"
#include "KxMobile/Common/Facades/AlertView.h"
#include "KxMobile/Platform/Language/MultiLanguage.h"

using KxMobile::LocalizedText;

namespace
{
struct Range
{
    int first;
    int last;
};

// Both ends count: 40 lies in 36 to 67 and takes STRING_MESSAGE_TITLE_36, while 12 lies in no
// range.
constexpr Range RANGES[] = {{0, 11}, {30, 32}, {36, 67}, {91, 154}, {156, 200}, {202, 254}};

std::string TitleOf(Range range)
{
    return LocalizedText("STRING_MESSAGE_TITLE_" + std::to_string(range.first));
}
} // namespace

void ShowMessage(int index)
{
    ShowMessageWithSpecificString(index, "");
}

void ShowMessage(int index, int value)
{
    ShowMessageWithSpecificString(index, std::to_string(value));
}

void ShowMessageWithSpecificString(int index, const std::string& text)
{
    for (const Range range : RANGES)
        if (index >= range.first && index <= range.last)
        {
            const std::string message = LocalizedText("STRING_MESSAGE_" + std::to_string(index));
            ShowMessage(text.empty() ? message : message + '\n' + text, TitleOf(range));
            return;
        }
    Engine::log("There is no message %d", index);
}

void ShowMessage(const std::string& text)
{
    ShowMessage(text, TitleOf(RANGES[0]));
}

void ShowMessage(const std::string& text, const std::string& title)
{
    AlertView::Instance().ShowAlert(text, title);
}
