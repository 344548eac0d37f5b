package com.zov.shell;

import com.zov.shell.ui.Screen;
import com.zov.utility.MultiLanguage;
import java.io.IOException;
import java.nio.file.Files;
import java.util.function.Consumer;
import javax.swing.SwingUtilities;

/** What the static methods that the library calls have in common. Any thread may call. */
public final class Shell {
    private static volatile Options options;
    private static volatile Device device;
    private static volatile Screen screen;

    private Shell() {}

    /** Loads the library. Throws IllegalStateException, with a sentence for the user, when it cannot start. */
    public static void load(Options given) {
        options = given;
        try {
            Files.createDirectories(given.dataFolder());
            device = new Device(given.dataFolder());
        } catch (IOException error) {
            throw new IllegalStateException("The data folder " + given.dataFolder() + " cannot be used.", error);
        }
        System.loadLibrary("starvellium");
    }

    static void setScreen(Screen shown) {
        screen = shown;
    }

    public static Options options() {
        return options;
    }

    public static Device device() {
        return device;
    }

    /** Does something on Swing's thread, later; nothing when there is no window. The engine never waits for Swing. */
    public static void onScreen(Consumer<Screen> action) {
        Screen shown = screen;
        if (shown != null) {
            SwingUtilities.invokeLater(() -> action.accept(shown));
        }
    }

    /** One of the game's texts. Waits for the engine thread, so Swing's thread should not call it. */
    public static String text(String key) {
        return MultiLanguage.GetLocalizedStringWithCPlus(key, "SystemInfo");
    }

    /** Asks the player to confirm something; the answer comes on Swing's thread. */
    public static void confirm(String title, String question, Consumer<Boolean> answer) {
        String yes = text("STRING_SHELL_OK");
        String no = text("STRING_SHELL_CANCEL");
        onScreen(shown -> shown.confirm(title, question, yes, no, answer));
    }

    public static void toast(String text) {
        onScreen(shown -> shown.toast(text));
    }

    /** Never give it a password, a check key or a login code, nor an address that may carry one. */
    public static void log(String service, String line) {
        System.err.println("[" + service + "] " + line);
    }
}
