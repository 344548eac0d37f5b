/*
 * Builds the portal's set of services by adding them one after another to the given Context,
 * through which Server::With later reaches them by type.
 */
#include "Desktop/Portal/Features/ActivityService.h"
#include "Desktop/Portal/Features/Contests/ContestService.h"
#include "Desktop/Portal/Features/Contests/RankingService.h"
#include "Desktop/Portal/Features/EmoticonService.h"
#include "Desktop/Portal/Features/FinanceService.h"
#include "Desktop/Portal/Features/MailService.h"
#include "Desktop/Portal/Features/MissionService.h"
#include "Desktop/Portal/Features/OfferService.h"
#include "Desktop/Portal/Features/ScratchCardService.h"
#include "Desktop/Portal/Features/SlotService.h"
#include "Desktop/Portal/Features/WheelService.h"
#include "Desktop/Portal/Game/ChestService.h"
#include "Desktop/Portal/Game/Dealer.h"
#include "Desktop/Portal/Login/Gatekeeper.h"
#include "Desktop/Portal/Web/RacePages.h"
#include "Desktop/Portal/Web/WebSite.h"

namespace Portal
{

// Server::State calls this once while it is being constructed, before the portal thread starts.
// The constructors therefore run on the thread that creates the Server, one at a time and in the
// order written here, with no link open yet.
void AddServices(Context& context)
{
    context.Add<Gatekeeper>();
    AddWebServices(context);
    context.Add<Dealer>();
    context.Add<ChestService>();
    context.Add<FinanceService>();
    context.Add<ScratchCardService>();
    context.Add<MissionService>();
    context.Add<ActivityService>();
    context.Add<SlotService>();
    context.Add<WheelService>();
    context.Add<OfferService>();
    context.Add<MailService>();
    context.Add<EmoticonService>();
    context.Add<ContestService>();
    context.Add<RankingService>();
    context.Add<RacePages>();
}

} // namespace Portal
