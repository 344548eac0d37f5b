/*
 * Connects one poker service client to the models of its features. Incoming commands reach
 * OnCommand on the worker thread, which picks the model by the outer type and only queues the
 * inner command there. ProcessCommand later has the models handle their queues on the engine
 * thread. Init has to come before the other calls have any effect, since the map of models is
 * empty until then and again after Stop.
 */
#include "Kobaltrix2/UserClient/Models/PokerServiceManager.h"

#include "Kobaltrix2/Common/IUserClient.h"
#include "Kobaltrix2/UserClient/Models/BoxMission/BoxMissionModel.h"
#include "Kobaltrix2/UserClient/Models/PassMessage/PassMessageModel.h"
#include "Kobaltrix2/UserClient/Models/PrizeActivity/PrizeActivityModel.h"
#include "Kobaltrix2/UserClient/Models/RefillWheel/RefillWheelModel.h"
#include "Kobaltrix2/UserClient/Models/Slot/PokerSlotModel.h"
#include "Vaskor/ExceptionCatcher.h"

namespace Kx2
{

namespace
{

constexpr const char* HANDLER_NAME = "POKER_SERVICE_MODEL";

// Without a model the delegate is dropped, not remembered. Init and Restart make fresh models, so
// delegates have to be set again afterwards.
template <class Model, class Callbacks>
void SetCallbacks(const std::shared_ptr<Model>& model, Callbacks* callbacks)
{
    if (model)
        model->SetCallBackDelegate(callbacks);
}

} // namespace

PokerServiceManager::~PokerServiceManager()
{
    Stop();
}

void PokerServiceManager::Init(std::shared_ptr<IUserClient> userClient)
{
    // A null client leaves the current service and models in place.
    if (!userClient || userClient == m_userClient)
        return;
    // A link lost at the table leads to a new login without a Stop in between.
    Stop();

    // The service client is made before the move, which leaves userClient empty.
    m_service = userClient->CreateServiceClient(ServiceType::POKER);
    m_userClient = std::move(userClient);
    m_models = {
        {PokerServiceType::BOX_MISSION, std::make_shared<BoxMissionModel>(m_service)},
        {PokerServiceType::POKER_SLOT, std::make_shared<PokerSlotModel>(m_service)},
        {PokerServiceType::PRIZE_ACTIVITY, std::make_shared<PrizeActivityModel>(m_service)},
        {PokerServiceType::PASS_MESSAGE, std::make_shared<PassMessageModel>(m_service)},
        {PokerServiceType::REFILL_WHEEL, std::make_shared<RefillWheelModel>(m_service)},
    };
    // The handler captures its own copy of the map, so the worker thread does not read m_models
    // while the engine thread changes it. The copy shares the models and keeps them alive.
    m_service->AddCommandHandler(HANDLER_NAME,
                                 [models = m_models](const Command& command) { OnCommand(models, command); });
}

void PokerServiceManager::Stop()
{
    if (!IsInitialized())
        return;
    // The handler's copy of the map holds the models, and they hold the service, so clearing the
    // members below would not release them by itself.
    m_service->RemoveCommandHandler(HANDLER_NAME);
    m_models.clear();
    m_service.reset();
    m_userClient.reset();
}

void PokerServiceManager::Restart()
{
    // Stop resets m_userClient, so a copy is needed for Init. Without the Stop, Init would return
    // early for the same client.
    const auto userClient = m_userClient;
    Stop();
    Init(userClient);
    Start();
}

void PokerServiceManager::StartService()
{
    ForEachModel(&PokerServiceModel::Start);
}

void PokerServiceManager::StopService()
{
    // Unlike Stop, this keeps the handler and the models, so StartService can follow without a new
    // Init.
    ForEachModel(&PokerServiceModel::Stop);
}

void PokerServiceManager::ProcessCommand()
{
    ForEachModel(&PokerServiceModel::ProcessCommand);
}

void PokerServiceManager::SendCommand(PokerServiceType type, const Command& command)
{
    // A type that has no model, such as RESERVED, is dropped without a report.
    if (const auto model = Find(m_models, type))
        model->SendCommand(command);
}

std::shared_ptr<BoxMissionModel> PokerServiceManager::GetBoxMissionModel() const
{
    // Find gives null for a missing model, and the cast passes null on.
    return std::dynamic_pointer_cast<BoxMissionModel>(Find(m_models, PokerServiceType::BOX_MISSION));
}

std::shared_ptr<PrizeActivityModel> PokerServiceManager::GetPrizeActivityModel() const
{
    return std::dynamic_pointer_cast<PrizeActivityModel>(Find(m_models, PokerServiceType::PRIZE_ACTIVITY));
}

std::shared_ptr<PokerSlotModel> PokerServiceManager::GetPokerSlotModel() const
{
    return std::dynamic_pointer_cast<PokerSlotModel>(Find(m_models, PokerServiceType::POKER_SLOT));
}

std::shared_ptr<PassMessageModel> PokerServiceManager::GetPassMessageModel() const
{
    return std::dynamic_pointer_cast<PassMessageModel>(Find(m_models, PokerServiceType::PASS_MESSAGE));
}

std::shared_ptr<RefillWheelModel> PokerServiceManager::GetRefillWheelModel() const
{
    return std::dynamic_pointer_cast<RefillWheelModel>(Find(m_models, PokerServiceType::REFILL_WHEEL));
}

void PokerServiceManager::SetBoxMissionCallBackDelegate(BoxMissionModelCallbacks* callbacks)
{
    SetCallbacks(GetBoxMissionModel(), callbacks);
}

void PokerServiceManager::SetPrizeActivityCallBackDelegate(PrizeActivityModelCallbacks* callbacks)
{
    SetCallbacks(GetPrizeActivityModel(), callbacks);
}

void PokerServiceManager::SetPokerSlotCallBackDelegate(PokerSlotModelCallbacks* callbacks)
{
    SetCallbacks(GetPokerSlotModel(), callbacks);
}

void PokerServiceManager::SetPassMessageCallBackDelegate(PassMessageModelCallbacks* callbacks)
{
    SetCallbacks(GetPassMessageModel(), callbacks);
}

void PokerServiceManager::OnCommand(const Models& models, const Command& command)
{
    // An outer type that names no feature becomes NONE, which has no model. The inner command is
    // read inside the guard, so malformed content is caught there too.
    if (const auto model = Find(models, PokerServiceModel::GetServiceType(command.GetType())))
        Vaskor::CallGuarded([&] { model->OnCommand(command.ReadContent<Command>()); });
}

std::shared_ptr<PokerServiceModel> PokerServiceManager::Find(const Models& models, PokerServiceType type)
{
    const auto found = models.find(type);
    return found == models.end() ? nullptr : found->second;
}

void PokerServiceManager::ForEachModel(void (PokerServiceModel::*operation)())
{
    // The next model is looked up afresh each time, since a callback may stop the manager.
    for (auto entry = m_models.begin(); entry != m_models.end();)
    {
        // Copies of the key and the pointer keep both valid if the operation clears the map.
        const auto [type, model] = *entry;
        (*model.*operation)();
        // Finds the next greater key: after PRIZE_ACTIVITY, 2, comes POKER_SLOT, 4. On a map that
        // was emptied meanwhile it gives end(), and the loop stops.
        entry = m_models.upper_bound(type);
    }
}

} // namespace Kx2
