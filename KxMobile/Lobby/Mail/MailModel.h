#pragma once

#include "KxMobile/Lobby/Mail/MailConnector.h"
#include "KxMobile/Lobby/Mail/MailData.h"
#include "Vaskor/Concurrent/ConcurrentDeque.h"

#include <map>
#include <optional>

namespace KxMobile
{

enum class MAIL_EVENT
{
    SEND_FAILED = 0,
    SENT = 1,
    DELETE_FAILED = 2,
    DELETED = 3, ///< Once for a whole batch.
    READ_FAILED = 4,
    CLOSE_WAITING = 5,
    SERVER_BUSY = 6,
    SEND_TOO_FAST = 7,
    BOX_FULL = 8,
    BAD_RECEIVER = 9, ///< Empty or too long, as is the next.
    BAD_TITLE = 10,
    CONTENT_TOO_LONG = 11
};

/// What the model reports, on the engine thread.
class MailModelCallMailView
{
public:
    virtual ~MailModelCallMailView() = default;

    virtual void GetMailEvent(MAIL_EVENT event) = 0;
    virtual void HaveNewGift() = 0;
    virtual void HaveNewMail() = 0;
    virtual void UpdateMailContent(int mailId) = 0;
    virtual void UpdateMailList() = 0;
};

/// The player's mail box. It loads the list by itself, page by page; bodies and deletes are asked for one at a time,
/// and given up when no answer comes. For the engine thread. Texts are UTF-8.
class MailModel final : private MailConnectorCallback
{
public:
    enum class MAIL_DATA_TYPE : std::int32_t
    {
        MAIL = 1
    };
    using MailList = std::map<int, MAIL_DESC_DATA>;

    static constexpr std::uint32_t REQUEST_INTERVAL_MS = 5000;

    /// The view must outlive the model.
    MailModel(MailModelCallMailView* view, const std::shared_ptr<Kx2::IUserClient>& userClient, int accountId,
              const std::string& accountName);
    MailModel(MailModelCallMailView* view, const std::shared_ptr<CentralAdapter>& central, int accountId,
              const std::string& accountName);
    ~MailModel() override { m_connector->Stop(); }

    /// Handles at most one reply, then the time-outs.
    void MainProcess();

    void GetMailBaseREQ(MAIL_DATA_TYPE type);
    void GetMailListREQ(int start);
    void GetMailContentREQ(int mailId);
    /// Deletes asked for while one is under way wait their turn, which each success gives to the first of them. A
    /// refused delete leaves them waiting, and the next one asked for goes out at once. A delete given up drops them,
    /// and one asked for while it may still be answered waits for that answer, or for one more interval, since answers
    /// name no mail. One that is already under way or waiting is not asked for twice. False if it has failed at once.
    bool DeleteMailREQ(int mailId);
    void SendMailREQ(const std::string& receiver, const std::string& title, const std::string& content);
    void SendCommand(const Kx2::Command& command) { m_connector->SendCommand(command); }

    [[nodiscard]] const MailList& GetMailList() const { return m_mails; }
    /// Both throw for an id that the model has not reported.
    [[nodiscard]] MAIL_DESC_DATA GetMailDescWithIndex(int mailId) const { return m_mails.at(mailId); }
    [[nodiscard]] MAIL_CONTENT_DATA GetMailContentWithIndex(int mailId) const { return m_bodies.at(mailId); }
    [[nodiscard]] static std::size_t GetStringLength(const std::string& text) { return text.size(); }

private:
    /// Requests of one kind, of which only one is with the service at a time.
    struct Requests
    {
        std::optional<int> outstanding;
        std::uint32_t sentTick = 0;
        std::deque<int> waiting;

        /// False if the id has to wait.
        bool Begin(int mailId);
        /// Releases the outstanding request, and takes the id whose turn it is.
        std::optional<int> Finish();
        [[nodiscard]] bool IsOverdue() const;
    };

    MailModel(MailModelCallMailView* view, int accountId, const std::string& accountName);

    void OnCommand(const Kx2::Command& command) override { m_incoming.PushBack(command); }
    void CommandProcess();
    void Dispatch(const Kx2::Command& reply);
    void OnBase(std::int32_t value);
    void OnList(const MailListRecord& page);
    void OnNewMail(const tagMAIL_DATA& head);
    void OnContent(const tagMAIL_DATA_EXT& record);
    void OnResult(MailResult result);
    void OnDeleted();
    /// True if the answer was that of a delete given up.
    bool TakeLateDeleteAnswer(bool isDeleted);

    void Request(MailCommand type, std::int32_t value);
    void RequestNextList();
    /// Null when the mail is already listed.
    const MAIL_DESC_DATA* AddMail(const tagMAIL_DATA& head);
    void RequestNextContent();
    void FailContent();
    void FailDelete();
    void ResumeDeletes();

    MAIL_USER_NAME m_user;
    Vaskor::ConcurrentDeque<Kx2::Command> m_incoming; ///< All that the worker thread touches.
    MailModelCallMailView* m_view;
    std::shared_ptr<MailConnector> m_connector = std::make_shared<MailConnector>();

    MailList m_mails;
    std::map<int, MAIL_CONTENT_DATA> m_bodies;
    std::optional<int> m_lastListedId;
    std::int64_t m_totalCount = 0;
    std::int64_t m_receivedCount = 0;
    /// When a page last brought nothing new.
    std::optional<std::uint32_t> m_listTick;

    Requests m_contents;
    Requests m_deletes;
    /// A delete that was given up, and may yet be answered.
    struct OverdueDelete
    {
        int mailId = 0;
        std::uint32_t givenUpTick = 0;
    };
    std::optional<OverdueDelete> m_overdueDelete;
};

} // namespace KxMobile
