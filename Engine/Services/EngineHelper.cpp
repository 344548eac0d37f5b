/*
 * Forwards each request to a static method of the shell's Java class through callJava, with
 * defaults where a value does not come back.
 */
#include "Engine/Services/EngineHelper.h"

#include "Engine/Services/JavaBridge.h"

namespace Engine::EngineHelper
{

std::string getDeviceModel()
{
    return callJava<std::string>(JAVA_CLASS, "getDeviceModel").value_or("");
}

int getDotsPerInch()
{
    constexpr int USUAL_DOTS_PER_INCH = 160;
    // A missing answer becomes 0, so it shares the fallback with zero and negative ones.
    const int dots = callJava<int>(JAVA_CLASS, "getDotsPerInch").value_or(0);
    return dots > 0 ? dots : USUAL_DOTS_PER_INCH;
}

void showAlert(const std::string& title, const std::string& message)
{
    callJava(JAVA_CLASS, "showAlert", title, message);
}

bool beginTextEntry(int key, const TextField& field)
{
    // Arguments go in the order of the Java signature, the enums as their numbers.
    return callJava(JAVA_CLASS, "beginTextEntry", key, field.text, field.placeholder, static_cast<int>(field.mode),
                    static_cast<int>(field.flag), static_cast<int>(field.returnKey), field.maxLength, field.x, field.y,
                    field.width, field.height);
}

void endTextEntry(int key)
{
    callJava(JAVA_CLASS, "endTextEntry", key);
}

} // namespace Engine::EngineHelper
