#pragma once

#include "Engine/Ref.h"
#include "KxMobile/Common/App/StageKind.h"
#include "KxMobile/Common/MsgBox/MsgBoxPictures.h"
#include "KxMobile/Common/MsgBox/MsgData.h"

#include <deque>
#include <mutex>
#include <optional>

namespace Engine
{
class Node;
}

namespace KxMobile
{

class MsgBox;

/// Queues all modal messages and shows them one at a time, each only while the stage it was made for runs.
/// Any thread may make a request that has no target; everything else is for the engine thread.
class MsgBoxMgr
{
public:
    /// As a stage id: the stage that runs at the moment of the request.
    static constexpr std::uint32_t CURRENT_STAGE = 0xFFFFFFFF;
    /// A request with a longer text is dropped.
    static constexpr std::size_t MAX_TEXT_BYTES = 256;

    static MsgBoxMgr& GetInstance();

    /// A box whose buttons only close it.
    void RequestMsgBox(MsgBoxKind kind, const std::string& text, std::uint32_t stageId = CURRENT_STAGE);
    /// The target is not kept alive; if it has died by the time a button is pressed, the box only closes.
    /// Handlers that need no object take a null target. Either handler may be empty.
    void RequestMsgBox(MsgBoxKind kind, const std::string& text, Engine::Object* target, MsgBoxHandler confirm,
                       std::uint32_t stageId = CURRENT_STAGE);
    void RequestMsgBox(MsgBoxKind kind, const std::string& text, Engine::Object* target, MsgBoxHandler confirm,
                       MsgBoxHandler cancel, std::uint32_t stageId = CURRENT_STAGE);

    /// Shows the next box if it may be shown. Called once a frame.
    void Process();
    /// Names the stage on which boxes appear, and makes the service ready.
    void SetNowGameStage(Engine::Node* stage, std::uint32_t stageId);
    /// Closes the shown box, if any, without running a handler.
    void CloseTopBox();
    /// Drops the queued requests of a stage.
    void Clear(std::uint32_t stageId);
    /// Drops the current stage's queued requests with this text: for a box whose reason is over before it came up, such
    /// as a wait for an answer that has come. A shown box stays.
    void Withdraw(const std::string& text);
    /// Sets the second text of a shown box of kind CANCEL_WITH_UPDATE.
    void UpdateMsgBoxText(const std::string& text);

    /// Null when none is shown.
    [[nodiscard]] MsgBox* GetShownBox() const { return m_box.get(); }
    /// Whether a request is queued for the current stage.
    [[nodiscard]] bool HaveStageMsg() const;
    /// Whether a box is shown, or queued for the current stage.
    [[nodiscard]] bool IsShowMsgBox() const { return GetShownBox() != nullptr || HaveStageMsg(); }

    /// While on, requests queue but none is shown. A stage change turns it off.
    void setDelayShow(bool isDelayed) { m_isDelayed = isDelayed; }
    [[nodiscard]] bool getDelayShow() const { return m_isDelayed; }
    /// Cleared while a box is shown, and by a panel that must not be covered.
    void SetReady(bool isReady) { m_isReady = isReady; }
    [[nodiscard]] bool IsReady() const { return m_isReady; }

    void SetLayout(MsgObjData layout) { m_layout = std::move(layout); }
    void SetSheetName(std::string name) { m_sheetName = std::move(name); }
    /// From now on boxes are built from these in place of the sheet.
    void SetCustomData(MsgBoxPictures pictures) { m_customPictures = std::move(pictures); }

private:
    /// Pops the front request when it is the current stage's; one of another stage goes to the back instead.
    [[nodiscard]] std::optional<sMsgData> TakeRequest();

    /// Guards the requests and the stage id.
    mutable std::mutex m_mutex;
    std::deque<sMsgData> m_requests;
    std::uint32_t m_stageId = CURRENT_STAGE;

    Engine::WeakRef<Engine::Node> m_stage;
    Engine::WeakRef<MsgBox> m_box;
    MsgObjData m_layout;
    std::string m_sheetName = "MSG_BOX";
    std::optional<MsgBoxPictures> m_customPictures;
    bool m_isReady = true;
    bool m_isDelayed = false;
};

} // namespace KxMobile
