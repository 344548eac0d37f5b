#pragma once

#include <string>

/// Where the shell reports on the text field that an edit box opened. Any thread may call: the report is queued for the
/// engine thread, and dropped there if the key is no longer that of the box being edited.
namespace Engine::TextEntry
{

void textChanged(int key, std::string wholeText);
void textEntryEnded(int key, bool byReturnKey);

} // namespace Engine::TextEntry
