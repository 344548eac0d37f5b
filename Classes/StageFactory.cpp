/*
 * Makes the stage that belongs to a stage kind. MAKERS pairs a kind with a function that calls the
 * class's own create(), and both public functions read that map, so a new stage needs just one
 * more entry.
 */
#include "Classes/StageFactory.h"

#include "Classes/Loading/LoadingStage.h"
#include "Classes/Lobby/LobbyStage.h"
#include "Classes/Login/LoginStage.h"
#include "Classes/Play/PlayStage.h"

#include <map>

namespace
{

using Maker = Engine::Ref<KxMobile::StageBase> (*)();

template <class Stage>
Engine::Ref<KxMobile::StageBase> Make()
{
    return Stage::create();
}

// Built during static initialisation, so no static object of another source may ask for a stage
// while it is being constructed.
const std::map<KxMobile::GAME_STAGE, Maker> MAKERS{
    {KxMobile::STAGE_LOADING, Make<LoadingStage>},
    {KxMobile::STAGE_LOGIN, Make<LoginStage>},
    {KxMobile::STAGE_LOBBY, Make<LobbyStage>},
    {KxMobile::STAGE_PLAY, Make<PlayStage>},
};

} // namespace

bool HasStage(KxMobile::GAME_STAGE kind)
{
    return MAKERS.contains(kind);
}

Engine::Ref<KxMobile::StageBase> MakeStage(KxMobile::GAME_STAGE kind)
{
    // Asking first matters, since at() throws for a kind that is not in the map.
    return HasStage(kind) ? MAKERS.at(kind)() : nullptr;
}
