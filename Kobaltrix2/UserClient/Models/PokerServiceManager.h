#pragma once

#include "Kobaltrix2/UserClient/Models/PokerServiceModel.h"
#include "Vaskor/Singleton.h"

#include <map>

namespace Kx2
{

class BoxMissionModel;
class BoxMissionModelCallbacks;
class PassMessageModel;
class PassMessageModelCallbacks;
class PokerSlotModel;
class PokerSlotModelCallbacks;
class PrizeActivityModel;
class PrizeActivityModelCallbacks;
class RefillWheelModel;

/// Opens the poker service, owns a model for each of its features, and steps them. Engine thread only.
class PokerServiceManager : public Vaskor::Singleton<PokerServiceManager>
{
public:
    ~PokerServiceManager();

    /// Makes fresh models, unless it is initialised with this very client already.
    void Init(std::shared_ptr<IUserClient> userClient);
    [[nodiscard]] bool IsInitialized() const { return m_userClient != nullptr; }
    /// Lets go of the service and the models. A view may keep its model, which then hears nothing more.
    void Stop();
    void Restart();

    /// Has every model send its opening requests.
    void Start() { StartService(); }
    void StartService();
    void StopService();

    /// Once a frame: each model handles at most one command, and makes its callbacks.
    void ProcessCommand();
    void SendCommand(PokerServiceType type, const Command& command);

    /// Empty before Init and after Stop.
    [[nodiscard]] std::shared_ptr<BoxMissionModel> GetBoxMissionModel() const;
    [[nodiscard]] std::shared_ptr<PrizeActivityModel> GetPrizeActivityModel() const;
    [[nodiscard]] std::shared_ptr<PokerSlotModel> GetPokerSlotModel() const;
    [[nodiscard]] std::shared_ptr<PassMessageModel> GetPassMessageModel() const;
    [[nodiscard]] std::shared_ptr<RefillWheelModel> GetRefillWheelModel() const;

    void SetBoxMissionCallBackDelegate(BoxMissionModelCallbacks* callbacks);
    void SetPrizeActivityCallBackDelegate(PrizeActivityModelCallbacks* callbacks);
    void SetPokerSlotCallBackDelegate(PokerSlotModelCallbacks* callbacks);
    void SetPassMessageCallBackDelegate(PassMessageModelCallbacks* callbacks);

private:
    using Models = std::map<PokerServiceType, std::shared_ptr<PokerServiceModel>>;

    /// Worker thread; it has a copy of the map.
    static void OnCommand(const Models& models, const Command& command);
    static std::shared_ptr<PokerServiceModel> Find(const Models& models, PokerServiceType type);
    void ForEachModel(void (PokerServiceModel::*operation)());

    std::shared_ptr<IUserClient> m_userClient;
    std::shared_ptr<IServiceClientForUser> m_service;
    Models m_models;
};

} // namespace Kx2
