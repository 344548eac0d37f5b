#pragma once

#include "KxMobile/UI/Frame/CommonUIObject.h"

namespace KxMobile
{

class RecordPageDelegate
{
public:
    virtual ~RecordPageDelegate() = default;

    /// The delegate calls HideRecordPage when the player closes its page.
    virtual void ShowRecordPage() = 0;
};

/// The icon of the player's game record. The page itself is its delegate's to draw.
class RecordPage : public CommonUIObject
{
public:
    /// The delegate may be null, and otherwise must outlive the icon.
    explicit RecordPage(RecordPageDelegate* delegate);
    ~RecordPage() override;

    void HideRecordPage() { Hide(); }

    void ShowObject() override;
    void HideObject() override;
    std::string GetUINormalImage() override { return "CommonUI_Record_Normal.png"; }
    std::string GetUISelectedImage() override { return "CommonUI_Record_Selected.png"; }
    std::string GetUIDisplayName() override;

private:
    RecordPageDelegate* m_delegate;
};

} // namespace KxMobile
