/*
 * Opens the regular and bold font files when they are first asked for and hands out the shared
 * results.
 */
#include "Engine/Labels/FontLibrary.h"

#include "Engine/Labels/Font.h"
#include "Engine/Services/Files.h"
#include "Engine/Services/Log.h"

#include <utility>

namespace Engine
{

FontLibrary& FontLibrary::getInstance()
{
    // Never deleted, so it stays usable while other statics are destroyed.
    static auto* const library = new FontLibrary;
    return *library;
}

void FontLibrary::setFiles(const std::string& regular, const std::string& bold)
{
    if (m_regular.path != regular)
        m_regular = {regular, nullptr, false};
    if (m_bold.path != bold)
        m_bold = {bold, nullptr, false};
}

std::shared_ptr<Font> FontLibrary::getFont(const std::string& name)
{
    Slot& slot = !m_bold.path.empty() && name.find("Bold") != std::string::npos ? m_bold : m_regular;
    // Marked as opened before the attempt, so a bad file is logged once and not tried again until
    // setFiles() gives another path.
    if (!std::exchange(slot.opened, true))
    {
        slot.font = Font::open(Files::fullPath(slot.path));
        if (!slot.font)
            log("Missing or damaged font: %s", slot.path.c_str());
    }
    return slot.font;
}

} // namespace Engine
