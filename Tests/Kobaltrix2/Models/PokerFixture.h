#pragma once

#include "Kobaltrix2/UserClient/Models/PokerServiceManager.h"
#include "Tests/Support/Models/ModelFixture.h"

namespace Kx2
{

using Portal::TestPortal;
using testing::ElementsAre;
using testing::IsEmpty;

/// The poker service's models, with pushes going to the feature of one outer type.
template <std::uint8_t OUTER_TYPE>
class PokerFixture : public Testing::ModelFixture
{
protected:
    PokerFixture() { manager.Init(alice.client); }
    ~PokerFixture() override { manager.Stop(); }

    void Step() override { manager.ProcessCommand(); }
    void Deliver(Portal::Session& session, const Command& command) override
    {
        session.SendFromPoker(OUTER_TYPE, command);
    }

    PokerServiceManager& manager = *PokerServiceManager::Instance();
};

} // namespace Kx2
