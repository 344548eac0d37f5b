#pragma once

#include "Engine/Nodes/Layer.h"
#include "KxMobile/Common/MsgBox/MsgBoxPictures.h"
#include "KxMobile/Common/MsgBox/MsgData.h"

#include <limits>

namespace Engine
{
class Label;
class MenuItem;
} // namespace Engine

namespace KxMobile
{

/// That of a box's buttons. The box itself swallows every touch at the next priority.
inline constexpr int MSG_BOX_TOUCH_PRIORITY = std::numeric_limits<std::int32_t>::min() + 100;

/// One modal message, laid over a stage by MsgBoxMgr.
class MsgBox : public Engine::Layer
{
public:
    /// A button calls `close`, and then its handler.
    [[nodiscard]] static Engine::Ref<MsgBox> create(sMsgData request, const MsgObjData& layout,
                                                    const MsgBoxPictures& pictures, std::function<void()> close);

    /// Dims the stage, and goes above everything in it.
    void Show(Engine::Node& stage);
    void Close();
    void UpdateText(const std::string& text);

    [[nodiscard]] MsgBoxKind GetKind() const { return m_request.kind; }
    [[nodiscard]] const std::string& GetText() const { return m_request.text; }
    /// The buttons that run the confirm and the cancel handler; null where the kind has none.
    [[nodiscard]] Engine::MenuItem* GetConfirmButton() const { return m_confirmButton; }
    [[nodiscard]] Engine::MenuItem* GetCancelButton() const { return m_cancelButton; }

    bool onTouchBegan(const Engine::Touch& /*touch*/) override { return true; }

private:
    MsgBox(sMsgData request, std::function<void()> close) : m_request(std::move(request)), m_close(std::move(close)) {}

    void AddTexts(const MsgObjData& layout);
    void AddButtons(const MsgObjData& layout, const MsgBoxPictures& pictures);
    void AddAnimation(const MsgObjData& layout, const MsgBoxPictures& pictures);

    sMsgData m_request;
    std::function<void()> m_close;
    Engine::Ref<Engine::Node> m_dimming;
    Engine::Node* m_background = nullptr;
    Engine::Label* m_updateLabel = nullptr;
    Engine::MenuItem* m_confirmButton = nullptr;
    Engine::MenuItem* m_cancelButton = nullptr;
    bool m_hidKeyboards = false;
};

} // namespace KxMobile
