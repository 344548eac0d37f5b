package com.zov.utility;

import com.zov.shell.Shell;

/** The busy spinner. It also goes when the web view has loaded its page. */
public final class LoadingView {
    private LoadingView() {}

    public static void Loading() {
        Shell.onScreen(screen -> screen.setBusy(true));
    }

    public static void Unloading() {
        Shell.onScreen(screen -> screen.setBusy(false));
    }
}
