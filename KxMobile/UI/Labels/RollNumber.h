#pragma once

#include "Engine/Labels/CharMapLabel.h"

#include <functional>

namespace KxMobile
{

/// Counts a number up or down to a target. It moves only between Start() and the end of the roll, and only while it
/// is part of the running scene.
class RollNumber : public Engine::Node
{
public:
    enum class Alignment
    {
        LEFT = 0,
        CENTER = 1,
        RIGHT = 2
    };

    [[nodiscard]] static Engine::Ref<RollNumber> create();
    /// Stops, so that a pending stop callback fires, and takes its label out of the scene.
    ~RollNumber() override;

    /// Draws with a picture of the digits 0 to 9, each `characterSize` points large.
    void Init(const std::string& digitsFile, Engine::Size characterSize, Engine::Point position);
    /// Writes into a label of any kind, which the caller adds to the scene.
    void Init(const Engine::Ref<Engine::Node>& label);

    /// `digits` is the least width, padded with zeros. With 0 seconds the target shows at once.
    void SetRollSecond(std::int64_t from, std::int64_t to, float seconds, int digits);
    void SetRollSpeed(std::int64_t from, std::int64_t to, float stepPerFrame, int digits);
    /// `onStop` is called once: at the end of the roll, by Stop(), or when this node dies. Wrap it in Engine::guarded()
    /// when it uses this node's owner.
    void Start(std::function<void()> onStop = {});
    void Stop();
    [[nodiscard]] bool IsRolling() const { return m_rolling; }
    [[nodiscard]] std::int64_t GetValue() const { return static_cast<std::int64_t>(m_value); }

    /// Shows the number unpadded in the label that exists; it neither creates nor aligns one.
    void DirectSetNumber(std::int64_t number);
    void Show(bool visible);

    // These take effect when a value is next shown.
    /// For a caller's label only: the picture of digits has no comma.
    void SetThousandsSeparators(bool on) { m_separators = on; }
    void SetAlignment(Alignment alignment) { m_alignment = alignment; }
    void UpdatePosition(Engine::Point position) { m_basePoint = position; }

private:
    enum class Mode
    {
        BY_TIME,
        BY_SPEED
    };

    void SetRoll(Mode mode, std::int64_t from, std::int64_t to, int digits);
    void Step();
    void ShowValue();
    void WriteToLabel(const std::string& text);

    Engine::Ref<Engine::Node> m_label;
    Engine::Ref<Engine::CharMapLabel> m_digitsLabel;
    std::string m_digitsFile;
    Engine::Size m_characterSize;
    Engine::Point m_basePoint;
    Alignment m_alignment = Alignment::RIGHT;
    bool m_separators = false;
    int m_digits = 0;

    Mode m_mode = Mode::BY_TIME;
    bool m_rolling = false;
    double m_value = 0;
    std::int64_t m_target = 0;
    /// Per millisecond or per frame, by the mode.
    float m_step = 0;
    float m_seconds = 0;
    std::uint32_t m_startTick = 0;
    std::uint32_t m_lastTick = 0;
    std::function<void()> m_onStop;
};

} // namespace KxMobile
