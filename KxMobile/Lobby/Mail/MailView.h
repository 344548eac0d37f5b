#pragma once

#include "Engine/Menus/MenuItem.h"
#include "KxMobile/Lobby/Mail/MailModel.h"
#include "KxMobile/UI/Frame/CommonUIObject.h"
#include "KxMobile/UI/Scrolling/GestureLayer.h"

#include <set>

namespace Engine
{
class EditBox;
class Label;
class Texture;
} // namespace Engine

namespace KxMobile
{

/// The lobby's mail box. It loads the list in the background and keeps its icon's badge at the number of unread mails.
/// It lies above the screen, and opens by moving the scene's first child, which must hold it, down.
/// One frame is shown at a time; see MailViewList.cpp, MailViewReading.cpp and MailViewWriting.cpp.
class MailView final : public CommonUIObject, private MailModelCallMailView, private GestureLayerCallbacks
{
public:
    [[nodiscard]] static Engine::Ref<MailView> CreateMailView(const std::shared_ptr<Kx2::IUserClient>& userClient,
                                                              int accountId, const std::string& nickname);
    [[nodiscard]] static Engine::Ref<MailView> CreateMailView(const std::shared_ptr<CentralAdapter>& central,
                                                              int accountId, const std::string& nickname);
    ~MailView() override;

    /// Called last whenever the panel closes.
    void SetCloseEvent(std::function<void()> onClose) { m_onClose = std::move(onClose); }
    [[nodiscard]] const MailModel& GetModel() const { return *m_model; }

    void ShowObject() override;
    void HideObject() override;
    [[nodiscard]] std::string GetUINormalImage() override { return "CommonUI_Mail_Normal.png"; }
    [[nodiscard]] std::string GetUISelectedImage() override { return "CommonUI_Mail_Selected.png"; }
    [[nodiscard]] std::string GetUIDisplayName() override;

private:
    enum class Mode
    {
        LIST = 0,
        DELETE_SELECTION = 1,
        READING = 2,
        WRITING = 3,
        CLOSED = 4
    };

    struct BarButton
    {
        std::string normal;
        std::string pressed;
        std::function<void()> action;
    };

    struct CellLook
    {
        Engine::Ref<Engine::Texture> normal;
        Engine::Ref<Engine::Texture> pressed;
    };

    /// The mail whose content the reading frame shows.
    struct ShownMail
    {
        std::optional<int> id;
        std::string sender;
        std::string title;
    };

    MailView();
    template <class Link>
    void Initialize(const std::shared_ptr<Link>& link, int accountId, const std::string& nickname);

    void GetMailEvent(MAIL_EVENT event) override;
    void HaveNewGift() override {}
    void HaveNewMail() override {}
    void UpdateMailContent(int mailId) override;
    void UpdateMailList() override;
    void OnGestureFlick(GESTURE_DIRECTION direction, float speed) override;

    // The shell around the frames.
    void OpenMailView();
    void CloseMailView();
    void ShowBackground();
    /// Puts an empty frame, with a back button and the others after it, in place of the one shown.
    void BeginFrame(Mode mode, std::function<void()> goBack, std::vector<BarButton> buttons);
    /// The first button of the row, at the panel's top left corner.
    Engine::MenuItem* CreateBackBtn(Engine::Node& menu, std::function<void()> goBack);
    /// Puts a button of the row right of the one before it.
    static void SortBtnOnRight(const Engine::Node& left, Engine::Node& right);
    [[nodiscard]] static Engine::Rect GetDiffPosRect(Engine::Rect rect, Engine::Point point);
    void HideAllFrames();
    /// The visible screen less the banner.
    [[nodiscard]] Engine::Size GetDisplaySize() const;
    void UpdateBadge();
    void ShowWaitingBox(const char* key, std::function<void()> onCancel = {});
    /// In place of the box that is shown.
    void ShowResult(const char* key, std::function<void()> onConfirm = {});
    void ShowSuccess(const char* key);

    // The list, and the choice of mails to delete.
    void ShowMailListFrame(bool resetPage);
    void ShowDeleteMailFrame();
    void SetUpPages();
    void DrawList();
    void DrawCell(Engine::Node& menu, const MAIL_DESC_DATA& mail, Engine::Point position);
    [[nodiscard]] int CountPages() const;
    void TurnPage(int direction);
    void MovePage();
    /// Tells whether input is enabled, and if so disables it for a moment.
    bool TakeInput();
    void OnCellTouched(int mailId);
    void WriteNewMailEvent() { ShowWriteMailFrame(); }
    void ChangeDeleteMailModeEvent() { ShowDeleteMailFrame(); }
    void DeleteSelectedMails();
    void CheckDeleteSelectedMails();

    // Reading.
    void ShowReadMailFrame(int mailId);
    void PressReplyMailEvent();
    void PressDeleteMailEvent();
    void CkeckDeleteMailEvent(int mailId) { m_model->DeleteMailREQ(mailId); }

    // Writing.
    void ShowWriteMailFrame(const std::string& title = {}, const std::string& receiver = {});
    void SendMailEvent();

    Mode m_mode = Mode::CLOSED;
    std::unique_ptr<MailModel> m_model;
    std::function<void()> m_onClose;
    Engine::WeakRef<Engine::Node> m_movedNode;

    Engine::Node* m_backgroundNode = nullptr;
    Engine::Node* m_bannerNode = nullptr;
    Engine::Node* m_buttonBar = nullptr;
    Engine::Node* m_contentNode = nullptr;
    Engine::Node* m_pageNode = nullptr;
    float m_bannerHeight = 0;

    CellLook m_unreadCell;
    CellLook m_readCell;
    Engine::Label* m_pageLabel = nullptr;
    int m_page = 0;
    /// Pages still to turn, the one that is turning included; backwards when negative.
    int m_pendingMoves = 0;
    bool m_isMoving = false;
    bool m_isFirstShowing = true;
    std::set<int> m_selection;

    int m_requestedId = 0;
    ShownMail m_shownMail;

    /// They outlast their frame, since a send reads them a moment after the button is pressed.
    Engine::Ref<Engine::EditBox> m_receiverBox;
    Engine::Ref<Engine::EditBox> m_titleBox;
    Engine::Ref<Engine::EditBox> m_contentBox;
};

} // namespace KxMobile
