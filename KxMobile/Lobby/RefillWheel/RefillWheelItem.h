#pragma once

#include "Engine/Nodes/Node.h"
#include "Kobaltrix2/UserClient/Models/RefillWheel/RefillWheelRecords.h"

namespace KxMobile
{

class WebSprite;

/// One slot of the refill wheel, centred on its position: a frame, the prize's picture, and its name and count.
class RefillWheelItem : public Engine::Node
{
public:
    [[nodiscard]] static Engine::Ref<RefillWheelItem> create(const Kx2::RefillWheelPrizeInfo& prize);
    explicit RefillWheelItem(Kx2::RefillWheelPrizeInfo prize);

    /// Stops the blinking and, unless the prize has no code, shows it at once.
    void UpdateInfo(const Kx2::RefillWheelPrizeInfo& prize);
    void UpdateInfo() { UpdateInfo(m_prize); }
    /// Flips over to a new prize after that many seconds.
    void RunUpdate(const Kx2::RefillWheelPrizeInfo& prize, float delay);
    /// The frame that blinks stays lit afterwards, until it is turned off.
    void ShowBlink(bool isOn);

    /// The flip and the blinking, which the wheel's highlight shares.
    [[nodiscard]] static Engine::Ref<Engine::Action> GetRotateAction();
    [[nodiscard]] static Engine::Ref<Engine::Action> GetBlinkAction();
    [[nodiscard]] static const char* GetAwardIconName(const std::string& code);

private:
    void CreateBackground();
    void CreateContent();
    void CreateImage();
    void CreateName();
    void RequestAwardImage(WebSprite& picture) const;

    Kx2::RefillWheelPrizeInfo m_prize;
    Engine::Node* m_background = nullptr;
    Engine::Node* m_previousBackground = nullptr;
    Engine::Node* m_blinkFrame = nullptr;
    Engine::Node* m_content = nullptr;
};

} // namespace KxMobile
