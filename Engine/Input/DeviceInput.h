#pragma once

#include <vector>

namespace Engine
{

/// Gravity along the screen's axes, in g.
struct Acceleration
{
    double x = 0;
    double y = 0;
    double z = 0;
};

/// Receives the device's keys once it is added to DeviceInput, which it leaves by itself when it dies.
class KeypadDelegate
{
public:
    virtual ~KeypadDelegate();
    virtual void onBackKey() {}
};

/// Receives the device's tilt once it is added to DeviceInput, which it leaves by itself when it dies.
class AccelerometerDelegate
{
public:
    virtual ~AccelerometerDelegate();
    virtual void onAcceleration(const Acceleration& /*acceleration*/) {}
};

/// Hands the platform's key and tilt reports to every delegate. For the engine thread only.
class DeviceInput
{
public:
    [[nodiscard]] static DeviceInput& getInstance();

    void addKeypadDelegate(KeypadDelegate* delegate);
    void removeKeypadDelegate(const KeypadDelegate* delegate);
    void addAccelerometerDelegate(AccelerometerDelegate* delegate);
    void removeAccelerometerDelegate(const AccelerometerDelegate* delegate);

    void dispatchBackKey();
    void dispatchAcceleration(const Acceleration& acceleration);

private:
    DeviceInput() = default;

    std::vector<KeypadDelegate*> m_keypadDelegates;
    std::vector<AccelerometerDelegate*> m_accelerometerDelegates;
};

} // namespace Engine
