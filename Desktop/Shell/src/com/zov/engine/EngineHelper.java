package com.zov.engine;

import com.zov.shell.Shell;
import com.zov.shell.ui.TextEntry;
import java.awt.Rectangle;

/** What the engine asks of the device. Engine/Services/EngineHelper.h states the contract. */
public final class EngineHelper {
    private static final int DOTS_PER_INCH = 160;
    private static final int MODE_NUMERIC = 3;
    private static final int FLAG_PASSWORD = 1;

    private EngineHelper() {}

    public static String getDeviceModel() {
        return "Desktop";
    }

    public static int getDotsPerInch() {
        return DOTS_PER_INCH;
    }

    public static void showAlert(String title, String message) {
        String ok = Shell.text("STRING_SHELL_OK");
        Shell.onScreen(screen -> screen.alert(title, message, ok));
    }

    public static void beginTextEntry(int key, String text, String placeholder, int mode, int flag, int returnKey,
            int maxLength, int x, int y, int width, int height) {
        var request = new TextEntry.Request(key, text, placeholder, mode == MODE_NUMERIC, flag == FLAG_PASSWORD,
                maxLength, new Rectangle(x, y, width, height));
        Shell.onScreen(screen -> screen.textEntry().begin(request));
    }

    public static void endTextEntry(int key) {
        Shell.onScreen(screen -> screen.textEntry().close(key));
    }

    public static native void textChanged(int key, String wholeText);

    public static native void textEntryEnded(int key, boolean byReturnKey);
}
