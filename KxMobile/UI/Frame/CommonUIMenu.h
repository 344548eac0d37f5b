#pragma once

#include "KxMobile/UI/Frame/CommonUIObject.h"

namespace KxMobile
{

enum class CommonUIMenuTag
{
    DEPOSIT = 1,
    REFILL_WHEEL = 2
};

class CommonUIMenuDelegate
{
public:
    virtual ~CommonUIMenuDelegate() = default;

    virtual void ShowCommonUIPage(CommonUIMenuTag tag) = 0;
    virtual void HideCommonUIPage(CommonUIMenuTag tag) = 0;
};

/// An icon of the row whose page is shown by someone else.
class CommonUIMenu : public CommonUIObject
{
public:
    /// The delegate may be null, and otherwise must outlive the icon. The caption is a key of the table "SystemInfo".
    [[nodiscard]] static Engine::Ref<CommonUIMenu> create(CommonUIMenuDelegate* delegate, std::string captionKey,
                                                          CommonUIMenuTag tag, std::string normalImage,
                                                          std::string selectedImage);
    CommonUIMenu(CommonUIMenuDelegate* delegate, std::string captionKey, CommonUIMenuTag tag, std::string normalImage,
                 std::string selectedImage);

    void ShowObject() override;
    void HideObject() override { HideActionFinished(); }
    std::string GetUINormalImage() override { return m_normalImage; }
    std::string GetUISelectedImage() override { return m_selectedImage.empty() ? m_normalImage : m_selectedImage; }
    std::string GetUIDisplayName() override;

    [[nodiscard]] CommonUIMenuTag getCommonUIMenuTag() const { return m_page; }
    void setCommonUIMenuTag(CommonUIMenuTag tag) { m_page = tag; }

private:
    CommonUIMenuDelegate* m_delegate;
    std::string m_captionKey;
    CommonUIMenuTag m_page;
    std::string m_normalImage;
    std::string m_selectedImage;
};

} // namespace KxMobile
