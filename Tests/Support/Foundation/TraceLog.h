#pragma once

#include "Vaskor/TraceListeners.h"

namespace Testing
{

/// Collects what every thread traces while it exists.
class TraceLog final : public Vaskor::Trace::QueueListener
{
public:
    explicit TraceLog(Vaskor::Trace::Level minimum = Vaskor::Trace::Level::VERBOSE)
    {
        Vaskor::Trace::AddListener(this, minimum);
    }
    ~TraceLog() override { Vaskor::Trace::RemoveListener(this); }

    /// All messages, a line each.
    [[nodiscard]] std::string Text() const
    {
        std::string text;
        for (const auto& message : GetMessages())
            text += message + '\n';
        return text;
    }

    [[nodiscard]] bool Contains(const std::string& piece) const { return Text().find(piece) != std::string::npos; }
};

} // namespace Testing
