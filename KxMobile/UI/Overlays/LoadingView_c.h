#pragma once

/// The Java shell's own busy indicator.
class LoadingView_c
{
public:
    [[nodiscard]] static LoadingView_c* sharedLoadingView();

    void Loading();
    void Unloading();
};
