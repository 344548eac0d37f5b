#pragma once

#include <string>

// Numbered messages in the platform's own alert box, from before the game had boxes of its own. The numbers come in
// ranges that each have a title. Number n is the text "STRING_MESSAGE_n"; a number outside the ranges is only logged.

void ShowMessage(int index);
/// The value or the text goes on a line below the message.
void ShowMessage(int index, int value);
void ShowMessageWithSpecificString(int index, const std::string& text);

/// Any text, under the title of the first range or under one of its own.
void ShowMessage(const std::string& text);
void ShowMessage(const std::string& text, const std::string& title);
