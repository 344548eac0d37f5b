/*
 * Passes the calls on to the Java shell, through one instance made on first use; it keeps no
 * state.
 */
#include "KxMobile/UI/Overlays/LoadingView_c.h"

#include "KxMobile/Platform/Java/ShellServices.h"

LoadingView_c* LoadingView_c::sharedLoadingView()
{
    static LoadingView_c instance;
    return &instance;
}

void LoadingView_c::Loading()
{
    KxMobile::Java::Loading();
}

void LoadingView_c::Unloading()
{
    KxMobile::Java::Unloading();
}
