#pragma once

/// The portal's registration page, shown over the whole screen. There is at most one. Engine thread only.
class RegisterWeb
{
public:
    RegisterWeb() = delete;

    /// Does nothing while the page is shown.
    static void CreateRegisterWeb();
    [[nodiscard]] static bool IsRegisterWebShow() { return s_isShown; }
    static void RemoveRegisterWeb();

private:
    static void ShowRegisterWeb();
    static void HideRegisterWeb();

    static inline bool s_isShown = false;
};
