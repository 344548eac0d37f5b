package com.zov.engine;

import com.zov.shell.Shell;

/** Where the app's files are. The library asks while it is being loaded. */
public final class AppFiles {
    private AppFiles() {}

    /** The deployment settings; empty for the built-in ones. */
    public static String getSettingsFile() {
        return Shell.options().settingsFile();
    }

    public static String getArtFolder() {
        return Shell.options().artFolder().toString();
    }

    public static String getDataFolder() {
        return Shell.options().dataFolder().toString();
    }
}
