package com.zov.utility;

import com.zov.shell.Shell;

public final class MultiLanguage {
    private MultiLanguage() {}

    public static int GetLanguageWithJava() {
        return Shell.options().language().number;
    }

    /** Any thread may ask; one that is not the engine's waits for the next frame. */
    public static native String GetLocalizedStringWithCPlus(String key, String table);
}
