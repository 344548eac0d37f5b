#pragma once

#include "Engine/Labels/TextHolder.h"
#include "Engine/Nodes/Node.h"
#include "Vaskor/TimeSpan.h"

#include <optional>

/// Shows the time left as "hh : mm : ss", down to zero. It is blank until it is started.
class CountDownLabel : public Engine::Node
{
public:
    [[nodiscard]] static Engine::Ref<CountDownLabel> create(const std::string& fontName, int fontSize);
    /// Null when the bitmap font is missing.
    [[nodiscard]] static Engine::Ref<CountDownLabel> create(const std::string& fontFile);

    bool initWithLabelTTF(const std::string& fontName, int fontSize);
    bool initWithBMFont(const std::string& fontFile);

    /// A negative span counts as none.
    void Start(Vaskor::TimeSpan span);
    void Stop();
    [[nodiscard]] bool IsTimeUp() const;
    /// In whole seconds.
    [[nodiscard]] Vaskor::TimeSpan GetRemainTime() const;

    void UpdateLabel(Vaskor::TimeSpan span);
    /// The label's size.
    [[nodiscard]] Engine::Size GetSize() const;
    /// Goes to the label.
    void setAnchorPoint(Engine::Point anchor) override;
    void visit() override;

private:
    bool UseLabel(const Engine::Ref<Engine::Node>& label);

    Engine::Ref<Engine::Node> m_label;
    /// On the clock that does not wrap; nothing until the first Start().
    std::optional<std::uint64_t> m_endMicroseconds;
};
