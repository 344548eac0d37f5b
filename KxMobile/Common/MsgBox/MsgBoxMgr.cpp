#include "KxMobile/Common/MsgBox/MsgBoxMgr.h"

#include "KxMobile/Common/App/GuardedHandler.h"
#include "KxMobile/Common/MsgBox/MsgBox.h"
#include "Vaskor/Singleton.h"

#include <algorithm>

namespace KxMobile
{

MsgBoxMgr& MsgBoxMgr::GetInstance()
{
    return *Vaskor::Singleton<MsgBoxMgr>::Instance();
}

void MsgBoxMgr::RequestMsgBox(MsgBoxKind kind, const std::string& text, std::uint32_t stageId)
{
    RequestMsgBox(kind, text, nullptr, nullptr, nullptr, stageId);
}

void MsgBoxMgr::RequestMsgBox(MsgBoxKind kind, const std::string& text, Engine::Object* target, MsgBoxHandler confirm,
                              std::uint32_t stageId)
{
    RequestMsgBox(kind, text, target, std::move(confirm), nullptr, stageId);
}

void MsgBoxMgr::RequestMsgBox(MsgBoxKind kind, const std::string& text, Engine::Object* target, MsgBoxHandler confirm,
                              MsgBoxHandler cancel, std::uint32_t stageId)
{
    if (text.size() > MAX_TEXT_BYTES)
        return;
    const std::lock_guard lock(m_mutex);
    m_requests.push_back({kind, text, GuardedHandler(target, std::move(confirm)),
                          GuardedHandler(target, std::move(cancel)), stageId == CURRENT_STAGE ? m_stageId : stageId});
}

void MsgBoxMgr::Process()
{
    Engine::Node* stage = m_stage.get();
    if (m_isDelayed || !m_isReady || !stage || GetShownBox())
        return;
    std::optional<sMsgData> request = TakeRequest();
    if (!request)
        return;

    m_isReady = false;
    const MsgBoxPictures pictures = m_customPictures ? *m_customPictures : MsgBoxPictures::Load(m_sheetName);
    const auto box = MsgBox::create(std::move(*request), m_layout, pictures, [this] { CloseTopBox(); });
    m_box = box;
    box->Show(*stage);
}

std::optional<sMsgData> MsgBoxMgr::TakeRequest()
{
    const std::lock_guard lock(m_mutex);
    if (m_requests.empty())
        return std::nullopt;
    sMsgData request = std::move(m_requests.front());
    m_requests.pop_front();
    if (request.stageId != m_stageId)
    {
        // It waits at the back for its stage; the queue turns by one request a frame.
        m_requests.push_back(std::move(request));
        return std::nullopt;
    }
    return request;
}

void MsgBoxMgr::SetNowGameStage(Engine::Node* stage, std::uint32_t stageId)
{
    CloseTopBox();
    m_stage = stage;
    const std::lock_guard lock(m_mutex);
    m_stageId = stageId;
}

void MsgBoxMgr::CloseTopBox()
{
    if (const auto box = std::exchange(m_box, {}).lock())
        box->Close();
    m_isReady = true;
}

void MsgBoxMgr::Clear(std::uint32_t stageId)
{
    const std::lock_guard lock(m_mutex);
    std::erase_if(m_requests, [stageId](const sMsgData& request) { return request.stageId == stageId; });
}

void MsgBoxMgr::Withdraw(const std::string& text)
{
    const std::lock_guard lock(m_mutex);
    std::erase_if(m_requests, [this, &text](const sMsgData& request) {
        return request.stageId == m_stageId && request.text == text;
    });
}

void MsgBoxMgr::UpdateMsgBoxText(const std::string& text)
{
    if (MsgBox* box = GetShownBox())
        box->UpdateText(text);
}

bool MsgBoxMgr::HaveStageMsg() const
{
    const std::lock_guard lock(m_mutex);
    return std::any_of(m_requests.begin(), m_requests.end(),
                       [this](const sMsgData& request) { return request.stageId == m_stageId; });
}

} // namespace KxMobile
