#pragma once

#include "Engine/Nodes/Node.h"
#include "Engine/Widgets/ArmatureData.h"

namespace Engine
{

class Sprite;
class SpriteFrame;

/// A skeletal animation: pictures on a tree of bones about the node's origin, posed by named movements. ArmatureData
/// gives the description file's format. Its opacity, unlike other nodes', also fades its bones.
class Armature : public Node
{
public:
    enum class Event
    {
        START = 0,
        COMPLETE = 1,
        LOOP_COMPLETE = 2
    };
    /// It may stop the movement, play another or remove the armature.
    using MovementCallback = std::function<void(Armature* armature, Event event, const std::string& movement)>;
    using Frames = std::map<std::string, Ref<SpriteFrame>>;

    /// In its rest pose. Null, and a line in the log, when a file or a frame is missing or damaged.
    [[nodiscard]] static Ref<Armature> create(const std::string& name, const std::string& pictureFile,
                                              const std::string& frameListFile, const std::string& descriptionFile);

    /// `frames` holds every frame that the description names.
    Armature(std::string name, ArmatureData data, Frames frames);

    [[nodiscard]] const std::string& getName() const { return m_name; }
    /// The node that moves with the bone; null for an unknown name.
    [[nodiscard]] Node* getBone(const std::string& name) const;

    /// Starts from the beginning and reports START before it returns. False, and no change, for an unknown movement.
    bool play(const std::string& movement);
    /// Holds the present pose, and reports nothing.
    void stop();
    /// Empty unless one is playing.
    [[nodiscard]] const std::string& getMovement() const { return m_movement; }
    /// At 0.5 a movement takes twice its time.
    void setSpeedScale(float scale) { m_speedScale = scale; }
    [[nodiscard]] float getSpeedScale() const { return m_speedScale; }
    void setMovementCallback(MovementCallback callback) { m_callback = std::move(callback); }

    void setOpacity(std::uint8_t opacity) override;
    void update(float seconds) override;

private:
    struct Limb
    {
        Ref<Node> joint;
        Sprite* picture = nullptr;
        ArmatureData::Pose pose;
    };

    void takePose(Limb& limb, ArmatureData::Pose pose);
    void poseAll();
    void report(Event event, const std::string& movement);

    std::string m_name;
    ArmatureData m_data;
    Frames m_frames;
    /// In the order of the description's bones.
    std::vector<Limb> m_limbs;
    std::string m_movement;
    float m_time = 0;
    float m_speedScale = 1;
    MovementCallback m_callback;
};

} // namespace Engine
