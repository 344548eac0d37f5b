/*
 * Hides and shows the registered text fields together. Marks record what the owners want, and the
 * fields' own visibility records what is on screen, so hiding and showing again restores just the
 * wanted fields.
 */
#include "KxMobile/Common/Facades/KeyboardMgr.h"

#include "KxMobile/Common/Facades/KeyboardCorss.h"
#include "Vaskor/Singleton.h"

namespace KxMobile
{

KeyboardMgr& KeyboardMgr::Instance()
{
    return *Vaskor::Singleton<KeyboardMgr>::Instance();
}

bool KeyboardMgr::ShowKeyboards()
{
    return SetMarkedVisible(true);
}

bool KeyboardMgr::HideKeyboards()
{
    CollapseKeypad();
    return SetMarkedVisible(false);
}

void KeyboardMgr::CollapseKeypad()
{
    if (!m_marks.empty())
        m_marks.begin()->first->CloseKeyboard();
}

bool KeyboardMgr::SetMarkedVisible(bool isVisible)
{
    bool changed = false;
    for (const auto& [field, isWanted] : m_marks)
    {
        if (isWanted && field->isVisible() != isVisible)
        {
            // Passing true leaves the mark untouched.
            field->setVisible(isVisible, true);
            changed = true;
        }
    }
    return changed;
}

} // namespace KxMobile
