#pragma once

#include <map>

namespace KxMobile
{

class KeyboardCorss;

/// Knows the native text fields, which lie above the scene, so that a box can hide them for a while. Each field has a
/// mark that says whether its owner wants it shown. Engine thread only.
class KeyboardMgr
{
public:
    static KeyboardMgr& Instance();

    void AddKeyboardToMgr(KeyboardCorss* field) { m_marks[field] = true; }
    void RemoveKeyboardFromMgr(KeyboardCorss* field) { m_marks.erase(field); }
    void ChangeKeyboardVisible(KeyboardCorss* field, bool isWanted) { m_marks[field] = isWanted; }

    /// Both touch marked fields only, and tell whether any changed.
    bool ShowKeyboards();
    bool HideKeyboards();
    void CollapseKeypad();

private:
    bool SetMarkedVisible(bool isVisible);

    std::map<KeyboardCorss*, bool> m_marks;
};

} // namespace KxMobile
