#pragma once

#include <cstdint>
#include <string>

/// The engine's own Java class, which the shell must supply. All of it is stated here:
///
///     package com.zov.engine;
///
///     public final class EngineHelper {
///         // Called on the engine thread. None may wait for the player.
///         static String getDeviceModel();
///         static int getDotsPerInch();
///         static void showAlert(String title, String message);
///         // Opens the one text field, in place of any that is open. The rectangle is in surface pixels, y from the
///         // top; mode, flag and returnKey are the enums below; a maxLength of 0 is no limit.
///         static void beginTextEntry(int key, String text, String placeholder, int mode, int flag, int returnKey,
///                                    int maxLength, int x, int y, int width, int height);
///         // Closes the field if it is still the one opened under that key. Nothing need be reported back.
///         static void endTextEntry(int key);
///
///         // Called from any thread. The library's exports hand them to the functions of the same names in
///         // Engine/Widgets/TextEntry.h.
///         static native void textChanged(int key, String wholeText);
///         static native void textEntryEnded(int key, boolean byReturnKey);
///     }
namespace Engine
{

enum class InputMode : std::int32_t
{
    ANY = 0,
    SINGLE_LINE = 1,
    EMAIL_ADDRESS = 2,
    NUMERIC = 3
};
/// SENSITIVE text is shown, but the keyboard neither learns nor completes it.
enum class InputFlag : std::int32_t
{
    NONE = 0,
    PASSWORD = 1,
    SENSITIVE = 2
};
enum class ReturnKey : std::int32_t
{
    DEFAULT = 0,
    DONE = 1,
    GO = 2
};

/// What the shell needs to open a text field.
struct TextField
{
    std::string text;
    std::string placeholder;
    InputMode mode = InputMode::SINGLE_LINE;
    InputFlag flag = InputFlag::NONE;
    ReturnKey returnKey = ReturnKey::DEFAULT;
    int maxLength = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

namespace EngineHelper
{

inline constexpr const char* JAVA_CLASS = "com/zov/engine/EngineHelper";

/// Empty when the shell does not say.
[[nodiscard]] std::string getDeviceModel();
/// 160 when the shell does not say.
[[nodiscard]] int getDotsPerInch();
/// Shows the platform's own alert box, and returns at once.
void showAlert(const std::string& title, const std::string& message);
/// False when the shell could not be asked.
bool beginTextEntry(int key, const TextField& field);
void endTextEntry(int key);

} // namespace EngineHelper
} // namespace Engine
