/*
 * An icon for a page that someone else draws. When its turn comes in the manager's queue,
 * ShowObject() hands the stored tag to the delegate; the caption is looked up from its key on each
 * request.
 */
#include "KxMobile/UI/Frame/CommonUIMenu.h"

#include "KxMobile/Platform/Language/MultiLanguage.h"

namespace KxMobile
{

Engine::Ref<CommonUIMenu> CommonUIMenu::create(CommonUIMenuDelegate* delegate, std::string captionKey,
                                               CommonUIMenuTag tag, std::string normalImage, std::string selectedImage)
{
    return Engine::makeRef<CommonUIMenu>(delegate, std::move(captionKey), tag, std::move(normalImage),
                                         std::move(selectedImage));
}

CommonUIMenu::CommonUIMenu(CommonUIMenuDelegate* delegate, std::string captionKey, CommonUIMenuTag tag,
                           std::string normalImage, std::string selectedImage)
    : m_delegate(delegate), m_captionKey(std::move(captionKey)), m_page(tag), m_normalImage(std::move(normalImage)),
      m_selectedImage(std::move(selectedImage))
{
}

void CommonUIMenu::ShowObject()
{
    // StartShowAction() has already marked the icon as shown, so the flag must be cleared when the
    // page closes, or Process() opens nothing more.
    if (m_delegate)
        m_delegate->ShowCommonUIPage(m_page);
}

std::string CommonUIMenu::GetUIDisplayName()
{
    return SystemText(m_captionKey);
}

} // namespace KxMobile
