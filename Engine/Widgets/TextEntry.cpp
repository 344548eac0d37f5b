#include "Engine/Widgets/TextEntry.h"

#include "Engine/Services/EngineQueue.h"
#include "Engine/Widgets/EditBox.h"

namespace Engine::TextEntry
{

void textChanged(int key, std::string wholeText)
{
    EngineQueue::post([key, text = std::move(wholeText)] { EditBox::deliverText(key, text); });
}

void textEntryEnded(int key, bool byReturnKey)
{
    EngineQueue::post([key, byReturnKey] { EditBox::deliverEnd(key, byReturnKey); });
}

} // namespace Engine::TextEntry
