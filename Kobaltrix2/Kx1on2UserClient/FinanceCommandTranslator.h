#pragma once

#include "Kobaltrix2/Common/IUserClient.h"
#include "Vaskor/Concurrent/ConcurrentDeque.h"

namespace Kx1on2
{

/// Turns the older finance records, a sub-type byte from 15 to 18 and a content, into commands 12 to 15 of the finance
/// service, and that service's commands of the same numbers back into such records. For one thread.
class FinanceCommandTranslator
{
public:
    using Record = std::vector<std::uint8_t>;

    /// The type of the older command that holds a finance record.
    static constexpr std::uint8_t COMMAND_TYPE = 241;

    explicit FinanceCommandTranslator(Kx2::IUserClient& userClient);
    FinanceCommandTranslator(const FinanceCommandTranslator&) = delete;
    FinanceCommandTranslator& operator=(const FinanceCommandTranslator&) = delete;
    ~FinanceCommandTranslator();

    /// False when the record has no known sub-type.
    bool Send(std::span<const std::uint8_t> record);
    /// Takes the oldest reply; false when there is none.
    bool TakeReply(Record& record) { return m_replies.TryPopFront(record); }

private:
    void OnCommand(const Kx2::Command& command);

    const std::shared_ptr<Kx2::IServiceClientForUser> m_service;
    const std::string m_handlerName;
    Vaskor::ConcurrentDeque<Record> m_replies;
};

} // namespace Kx1on2
