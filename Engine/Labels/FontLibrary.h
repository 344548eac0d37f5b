#pragma once

#include <memory>
#include <string>

namespace Engine
{

class Font;

/// The TrueType fonts that labels are set in. Every font name maps to one family: a name that contains "Bold" to its
/// bold file, any other to its regular one. For the engine thread only.
class FontLibrary
{
public:
    [[nodiscard]] static FontLibrary& getInstance();

    /// Paths of font files or collections, opened on first use. Without a bold file the regular one serves for both.
    void setFiles(const std::string& regular, const std::string& bold = {});
    /// Null, and one line in the log, when the file is missing or damaged; labels are then empty.
    [[nodiscard]] std::shared_ptr<Font> getFont(const std::string& name);

private:
    struct Slot
    {
        std::string path;
        std::shared_ptr<Font> font;
        bool opened = false;
    };

    FontLibrary() = default;

    Slot m_regular;
    Slot m_bold;
};

} // namespace Engine
