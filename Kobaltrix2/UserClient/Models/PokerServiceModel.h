#pragma once

#include "Kobaltrix2/Common/IServiceClientForUser.h"
#include "Vaskor/Concurrent/ConcurrentDeque.h"

namespace Kx2
{

/// The features that share the poker service.
enum class PokerServiceType : std::uint32_t
{
    NONE = 0,
    BOX_MISSION = 1,
    PRIZE_ACTIVITY = 2,
    RESERVED = 3,
    POKER_SLOT = 4,
    PASS_MESSAGE = 5,
    REFILL_WHEEL = 6
};

/// One feature of the poker service. Its commands travel nested in an outer command that names the feature.
/// Any thread may call OnCommand; all else, callbacks included, belongs to the engine thread.
class PokerServiceModel
{
public:
    PokerServiceModel(std::shared_ptr<IServiceClientForUser> service, PokerServiceType type);
    virtual ~PokerServiceModel() = default;

    /// Sends the feature's opening requests.
    virtual void Start() = 0;
    virtual void Stop() = 0;

    /// Handles at most one queued command. One that is malformed is traced and dropped.
    void ProcessCommand();

    void OnCommand(const Command& command) { m_incoming.PushBack(command); }
    void SendCommand(const Command& command);

    [[nodiscard]] bool IsServiceRunning() const { return m_service->GetState() == ServiceUserState::AVAILABLE; }

    /// NONE for an outer type that names no feature.
    static PokerServiceType GetServiceType(int outerType);
    /// The outer type from user to service, and back; 0 for what is no feature.
    static std::uint8_t GetU2SCommandType(PokerServiceType type);
    static std::uint8_t GetS2UCommandType(PokerServiceType type) { return GetU2SCommandType(type); }

protected:
    /// Reads the command's record whole before it changes anything.
    virtual void Handle(const Command& command) = 0;

    [[nodiscard]] IServiceClientForUser& GetService() const { return *m_service; }
    /// IsServiceRunning, with a trace line in the name of the request if it is not.
    [[nodiscard]] bool CanRequest(const char* request) const;
    void DropQueuedCommands() { m_incoming.Clear(); }

private:
    std::shared_ptr<IServiceClientForUser> m_service;
    PokerServiceType m_type;
    Vaskor::ConcurrentDeque<Command> m_incoming;
};

} // namespace Kx2
