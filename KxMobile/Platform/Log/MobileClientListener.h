#pragma once

#include "Vaskor/Trace.h"

namespace KxMobile
{

/// The trace's listener on a phone. It writes nothing.
class MobileClientListener : public Vaskor::Trace::Listener
{
public:
    void Write(Vaskor::Trace::Level /*level*/, const std::string& /*text*/) override {}
};

} // namespace KxMobile
