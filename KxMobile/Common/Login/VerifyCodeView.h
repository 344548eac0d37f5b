#pragma once

#include "Engine/Nodes/Node.h"
#include "Kobaltrix2/Common/Wire/Verification.h"

namespace KxMobile
{

/// Shows a verification picture, black on white at twice its size, to the right of a point and below it.
class VerifyCodeView : public Engine::Node
{
public:
    /// Of the child that holds the picture.
    static constexpr int PICTURE_TAG = 9527;

    VerifyCodeView(const HS_ENCODE_PIC& picture, Engine::Point anchor);

    void ResetVerifyCode(const HS_ENCODE_PIC& picture);
    void ShowVerifyCode();
    void ReleaseVerifyCode() { removeChildByTag(PICTURE_TAG); }

private:
    HS_ENCODE_PIC m_picture;
    Engine::Point m_pictureAnchor;
};

} // namespace KxMobile
