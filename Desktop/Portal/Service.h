#pragma once

#include "Desktop/Portal/Context.h"

namespace Portal
{

/// A part of the portal. It is constructed from the Context, with which it registers its command handlers, by one line
/// in Services.cpp, and lives as long as the portal. Everything it does runs on the portal thread, so it needs no lock.
class Service
{
public:
    Service() = default;
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    virtual ~Service() = default;

    /// After the user information has been sent.
    virtual void OnSignedIn(Session& /*session*/) {}
    virtual void OnSignedOut(Session& /*session*/) {}

    /// After the join permit has been sent.
    virtual void OnJoined(Session& /*session*/) {}
    /// The session still names the theme.
    virtual void OnLeaving(Session& /*session*/) {}

    /// After the pots of a hand have been paid.
    virtual void OnHandFinished(const HandReport& /*report*/) {}
};

/// Adds every service of the local portal to the context.
void AddServices(Context& context);

} // namespace Portal
