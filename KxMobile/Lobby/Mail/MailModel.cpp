/*
 * Keeps the player's mail and runs the exchange with the server. Replies wait in m_incoming until
 * MainProcess takes one per call and Dispatch hands it to the method that updates the mail and
 * tells the view. The list comes page by page, each asked for from the last mail listed. Bodies
 * and deletions each have one request out at a time, with later ones queued behind it, and
 * MainProcess gives up on a request that stays unanswered for REQUEST_INTERVAL_MS.
 */
#include "KxMobile/Lobby/Mail/MailModel.h"

#include "Kobaltrix2/Common/Mail/MailTextConvert.h"
#include "KxMobile/Lobby/Mail/SystemMail.h"
#include "Vaskor/ExceptionCatcher.h"
#include "Vaskor/TickClock.h"

#include <algorithm>
#include <utility>

namespace KxMobile
{

using Vaskor::TickClock;

namespace
{
/// Mail of this type is listed without being announced.
constexpr std::uint8_t QUIET_MAIL_TYPE = 2;
} // namespace

// True tells the caller to send the request now; false means that the id was queued. With nothing
// out, Begin(7) gives true, and Begin(9) after it leaves 9 waiting.
bool MailModel::Requests::Begin(int mailId)
{
    if (outstanding)
    {
        waiting.push_back(mailId);
        return false;
    }
    outstanding = mailId;
    sentTick = TickClock::Now();
    return true;
}

// Takes the next id off the queue but does not mark it as outstanding. The caller has to pass it
// through Begin again, as GetMailContentREQ and DeleteMailREQ do.
std::optional<int> MailModel::Requests::Finish()
{
    outstanding.reset();
    if (waiting.empty())
        return std::nullopt;
    const int next = waiting.front();
    waiting.pop_front();
    return next;
}

bool MailModel::Requests::IsOverdue() const
{
    return outstanding && TickClock::Since(sentTick) >= REQUEST_INTERVAL_MS;
}

// The name is converted once, here, because m_user goes into the requests and is written out
// unconverted.
MailModel::MailModel(MailModelCallMailView* view, int accountId, const std::string& accountName)
    : m_user{accountId, MailTextConvert::ConvertUTF8ToBig5(accountName)}, m_view(view)
{
}

MailModel::MailModel(MailModelCallMailView* view, const std::shared_ptr<Kx2::IUserClient>& userClient, int accountId,
                     const std::string& accountName)
    : MailModel(view, accountId, accountName)
{
    // The link must be set up before the first request, since the connector drops whatever is sent
    // without one.
    m_connector->Init(userClient, this);
    GetMailBaseREQ(MAIL_DATA_TYPE::MAIL);
}

MailModel::MailModel(MailModelCallMailView* view, const std::shared_ptr<CentralAdapter>& central, int accountId,
                     const std::string& accountName)
    : MailModel(view, accountId, accountName)
{
    m_connector->Init(central, this);
    GetMailBaseREQ(MAIL_DATA_TYPE::MAIL);
}

void MailModel::MainProcess()
{
    CommandProcess();
    if (m_listTick && TickClock::Since(*m_listTick) >= REQUEST_INTERVAL_MS)
        RequestNextList();
    // After a pause the answer may well be among those that still wait here.
    if (m_incoming.UnsafeSize() != 0)
        return;
    if (m_contents.IsOverdue())
        FailContent();
    if (m_deletes.IsOverdue())
    {
        // Unlike a refusal, this ends the batch.
        m_overdueDelete = OverdueDelete{*m_deletes.outstanding, TickClock::Now()};
        // Empties the queue along with the outstanding request, which is why the id is saved
        // first. Deletions asked for from now on wait until the late answer comes or another
        // interval has passed.
        m_deletes = {};
        m_view->GetMailEvent(MAIL_EVENT::DELETE_FAILED);
    }
    else if (m_overdueDelete && TickClock::Since(m_overdueDelete->givenUpTick) >= REQUEST_INTERVAL_MS)
    {
        // Taken as lost.
        m_overdueDelete.reset();
        ResumeDeletes();
    }
}

void MailModel::Request(MailCommand type, std::int32_t value)
{
    SendCommand(Kx2::Command(type, MAIL_INT_DATA{value, m_user}.Write()));
}

void MailModel::GetMailBaseREQ(MAIL_DATA_TYPE type)
{
    Request(MailCommand::BASE_REQ, static_cast<std::int32_t>(type));
}

void MailModel::GetMailListREQ(int start)
{
    Request(MailCommand::LIST_REQ, start);
}

void MailModel::RequestNextList()
{
    // Any request for the next page cancels the pending retry. Nothing is sent before a first mail
    // has been listed, or once as many have come as the server counted.
    m_listTick.reset();
    if (m_lastListedId && m_receivedCount < m_totalCount)
        GetMailListREQ(*m_lastListedId);
}

void MailModel::GetMailContentREQ(int mailId)
{
    if (m_contents.Begin(mailId))
        Request(MailCommand::CONTENT_REQ, mailId);
}

void MailModel::RequestNextContent()
{
    if (const auto next = m_contents.Finish())
        GetMailContentREQ(*next);
}

void MailModel::FailContent()
{
    // With others waiting, the player has gone on to another mail.
    if (m_contents.waiting.empty())
        m_view->GetMailEvent(MAIL_EVENT::READ_FAILED);
    RequestNextContent();
}

bool MailModel::DeleteMailREQ(int mailId)
{
    // Asked again while it is still on its way: a second copy would be refused on its turn, once the first has deleted
    // the mail, and would report a batch as failed that has gone well.
    if (m_deletes.outstanding == mailId || std::ranges::find(m_deletes.waiting, mailId) != m_deletes.waiting.end())
        return true;
    // A delete result does not say which mail it is for. A new request sent now could be credited
    // with the late answer to the old one, so it has to wait.
    if (m_overdueDelete)
    {
        m_deletes.waiting.push_back(mailId);
        return true;
    }
    if (!m_deletes.Begin(mailId))
        return true;
    // Checked on the id's own turn, not when it is queued, since the mail may have gone in the
    // meantime. False is returned only for this refusal, and ResumeDeletes relies on that.
    if (const auto mail = m_mails.find(mailId); mail == m_mails.end() || mail->second.isProtected)
    {
        FailDelete();
        return false;
    }
    Request(MailCommand::DELETE_REQ, mailId);
    return true;
}

void MailModel::FailDelete()
{
    // Those waiting stay queued, and go out after the next delete that succeeds.
    m_deletes.outstanding.reset();
    m_view->GetMailEvent(MAIL_EVENT::DELETE_FAILED);
}

void MailModel::ResumeDeletes()
{
    // A waiting id that can no longer be deleted is refused on its turn, and gives the turn to the one behind it.
    while (const auto next = m_deletes.Finish())
    {
        // Once a request is out, its answer drives the queue. With 5 protected and 6 deletable
        // waiting, 5 reports a failure and 6 is sent in the same call.
        if (DeleteMailREQ(*next))
            return;
    }
}

void MailModel::SendMailREQ(const std::string& receiver, const std::string& title, const std::string& content)
{
    MAIL_DESC_DATA mail;
    mail.user = m_user;
    mail.peerName = MailTextConvert::ConvertUTF8ToBig5(receiver);
    mail.title = MailTextConvert::ConvertUTF8ToBig5(title);
    mail.content = MailTextConvert::ConvertUTF8ToBig5(content);
    // The limits are in bytes of the wire's encoding, so the texts are converted before they are
    // measured: a Chinese character takes two bytes in Big5 but usually three in UTF-8. An empty
    // content is allowed, an empty receiver or title is not.
    if (mail.peerName.empty() || GetStringLength(mail.peerName) > MAIL_MAX_NAME_BYTES)
        return m_view->GetMailEvent(MAIL_EVENT::BAD_RECEIVER);
    if (mail.title.empty() || GetStringLength(mail.title) > MAIL_MAX_TITLE_BYTES)
        return m_view->GetMailEvent(MAIL_EVENT::BAD_TITLE);
    if (GetStringLength(mail.content) > MAIL_MAX_CONTENT_BYTES)
        return m_view->GetMailEvent(MAIL_EVENT::CONTENT_TOO_LONG);

    MailSendRecord record;
    mail.Write(record);
    record.peerName = mail.peerName;
    SendCommand(Kx2::Command(MailCommand::SEND_REQ, record));
}

void MailModel::CommandProcess()
{
    // A reply that is too short throws before anything has changed, and is dropped.
    if (Kx2::Command reply; m_incoming.TryPopFront(reply))
        Vaskor::CallGuarded([&] { Dispatch(reply); });
}

void MailModel::Dispatch(const Kx2::Command& reply)
{
    // Called only in the cases whose content is a single number, since the other replies carry
    // other records.
    const auto value = [&reply] {
        MAIL_INT_DATA data;
        data.Read(reply.ReadContent<tagINT_DATA>());
        return data.value;
    };
    switch (reply.GetTypeAs<MailCommand>())
    {
    case MailCommand::LIST:
        return OnList(reply.ReadContent<MailListRecord>());
    case MailCommand::CONTENT:
        return OnContent(reply.ReadContent<tagMAIL_DATA_EXT>());
    case MailCommand::BASE:
        return OnBase(value());
    case MailCommand::NEW_MAIL:
        return OnNewMail(reply.ReadContent<tagMAIL_DATA>());
    case MailCommand::SEND_RESULT:
    case MailCommand::DELETE_RESULT:
        return OnResult(MailResult{value()});
    default:
        return;
    }
}

void MailModel::OnBase(std::int32_t value)
{
    // The one number serves as a count and as a notice. Zero or more sets the total, above zero
    // also starts the list, and a negative one leaves the total as it was.
    if (value >= 0)
        m_totalCount = value;
    if (value > 0)
        GetMailListREQ(MAIL_FIRST_PAGE);

    const MailNotice notice{value};
    if (notice == MailNotice::NEW_MAIL || notice == MailNotice::NEW_MAIL_AND_GIFT)
        m_view->HaveNewMail();
    if (notice == MailNotice::NEW_GIFT || notice == MailNotice::NEW_MAIL_AND_GIFT)
        m_view->HaveNewGift();
}

const MAIL_DESC_DATA* MailModel::AddMail(const tagMAIL_DATA& head)
{
    // A mail that is already known keeps its entry, with its read mark and content, and is not
    // counted again. Null tells the caller so.
    const auto [entry, isNew] = m_mails.try_emplace(head.mailId);
    if (!isNew)
        return nullptr;
    entry->second.Read(head);
    ++m_receivedCount;
    return &entry->second;
}

void MailModel::OnList(const MailListRecord& page)
{
    // An empty page ends the paging: neither a request nor a retry follows.
    if (page.heads.empty())
        return;
    bool isUpdated = false;
    bool hasMovedOn = false;
    for (const tagMAIL_DATA& head : page.heads)
    {
        if (const MAIL_DESC_DATA* mail = AddMail(head))
        {
            // Protected mails count as received and move the paging on, but do not by themselves
            // make the view redraw its list.
            isUpdated |= !mail->isProtected;
            // The exchange stores the new id and yields the one before, so the very first mail,
            // with none stored yet, also counts as moving on. After new mails 12 and 13 the next
            // page is asked for from 13.
            hasMovedOn |= std::exchange(m_lastListedId, mail->mailId) != mail->mailId;
        }
    }

    if (isUpdated)
        m_view->UpdateMailList();
    // Without progress the next request would start from the same id again, so it is left to
    // MainProcess, which sends it after the interval.
    if (hasMovedOn)
        RequestNextList();
    else
        m_listTick = TickClock::Now();
}

void MailModel::OnNewMail(const tagMAIL_DATA& head)
{
    if (const MAIL_DESC_DATA* mail = AddMail(head))
    {
        // AddMail has raised the received count, so the total rises with it and the number still
        // to fetch stays the same: 20 of 50 becomes 21 of 51.
        ++m_totalCount;
        if (mail->isProtected)
            return;
        if (mail->type != QUIET_MAIL_TYPE)
            m_view->HaveNewMail();
    }
    m_view->UpdateMailList();
}

void MailModel::OnContent(const tagMAIL_DATA_EXT& record)
{
    // The mail may have been deleted while its body was on the way. The body is then dropped, but
    // the request still has to be finished below.
    if (const auto mail = m_mails.find(record.mailId); mail != m_mails.end())
    {
        MAIL_DESC_DATA& head = mail->second;
        MAIL_CONTENT_DATA& body = m_bodies[head.mailId];
        body.Read(record);
        body.text = ExpandSystemMail(head, body.text);
        // The server is told only the first time, and before the flag is set here a later fetch
        // would tell it again.
        if (!head.isRead)
        {
            head.isRead = true;
            head.content = body.text;
            Request(MailCommand::MARK_READ_REQ, head.mailId);
        }
        m_view->UpdateMailContent(head.mailId);
    }
    // A late answer to a request already given up names another mail, and must not end the one now
    // outstanding.
    if (m_contents.outstanding == record.mailId)
        RequestNextContent();
}

void MailModel::OnResult(MailResult result)
{
    switch (result)
    {
    case MailResult::SENT:
        m_view->GetMailEvent(MAIL_EVENT::SENT);
        return RequestNextList();
    case MailResult::SEND_FAILED:
        return m_view->GetMailEvent(MAIL_EVENT::SEND_FAILED);
    case MailResult::DELETED:
        return OnDeleted();
    case MailResult::DELETE_FAILED:
        // While an overdue delete is remembered, a refusal belongs to that one, whose failure the
        // view has already been told of.
        if (!TakeLateDeleteAnswer(false))
            FailDelete();
        return;
    case MailResult::READ_FAILED:
        m_view->GetMailEvent(MAIL_EVENT::READ_FAILED);
        // This result names no mail either, so it is taken to be for the outstanding request.
        if (m_contents.outstanding)
            RequestNextContent();
        return;
    case MailResult::BUSY:
        return m_view->GetMailEvent(MAIL_EVENT::SERVER_BUSY);
    case MailResult::TOO_FAST:
        return m_view->GetMailEvent(MAIL_EVENT::SEND_TOO_FAST);
    case MailResult::BOX_FULL:
        return m_view->GetMailEvent(MAIL_EVENT::BOX_FULL);
    case MailResult::CLOSE_WAITING:
        return m_view->GetMailEvent(MAIL_EVENT::CLOSE_WAITING);
    }
}

bool MailModel::TakeLateDeleteAnswer(bool isDeleted)
{
    if (!m_overdueDelete)
        return false;
    // Nothing else was sent since, so the answer is its. Its batch has been reported as failed, and stays so.
    if (isDeleted)
    {
        m_mails.erase(m_overdueDelete->mailId);
        m_view->UpdateMailList();
    }
    // Cleared before the queue resumes, as DeleteMailREQ would otherwise just put the next id back
    // in the queue.
    m_overdueDelete.reset();
    ResumeDeletes();
    return true;
}

void MailModel::OnDeleted()
{
    // A late answer is used up by the overdue delete, and one that comes with nothing outstanding
    // is ignored.
    if (TakeLateDeleteAnswer(true) || !m_deletes.outstanding)
        return;
    // The outstanding id is the only clue to which mail was deleted, so it is used before Finish
    // clears it.
    m_mails.erase(*m_deletes.outstanding);
    m_view->UpdateMailList();
    // Success is reported once for a batch: with 3, 4 and 5 asked for, the event follows the
    // answer for 5. If 5 is refused on its turn, the batch ends with the failure event instead.
    if (m_deletes.waiting.empty())
    {
        m_deletes.Finish();
        m_view->GetMailEvent(MAIL_EVENT::DELETED);
    }
    else
        ResumeDeletes();
}

} // namespace KxMobile
