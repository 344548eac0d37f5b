package com.zov.shell;

import com.zov.shell.ui.GameWindow;
import com.zov.utility.CPlusConnect;
import java.awt.AWTError;
import java.awt.HeadlessException;
import java.util.concurrent.CompletableFuture;
import java.util.concurrent.CompletionException;
import javax.swing.SwingUtilities;

/** The desktop's stand-in for the phone app: it loads the game's library and gives it a window. */
public final class Main {
    private Main() {}

    public static void main(String[] arguments) {
        try {
            play(Options.parse(arguments));
            System.exit(0);
        } catch (HeadlessException | AWTError error) {
            fail("The game needs a display, and none can be opened: check DISPLAY.");
        } catch (IllegalArgumentException | IllegalStateException | UnsatisfiedLinkError error) {
            fail(error.getMessage());
        }
    }

    private static void play(Options options) {
        System.setProperty("awt.useSystemAAFontSettings", "on");
        Shell.load(options);

        EngineThread engine = new EngineThread();
        GameWindow window = openWindow(options, engine);
        Shell.setScreen(window.screen());
        CPlusConnect.SetNetWorkState(true);
        Runtime.getRuntime().addShutdownHook(new Thread(engine::stop));
        engine.run(options.size(), window.screen().gameView());
    }

    private static GameWindow openWindow(Options options, EngineThread engine) {
        try {
            return CompletableFuture
                    .supplyAsync(() -> new GameWindow(options.size(), engine), SwingUtilities::invokeLater)
                    .join();
        } catch (CompletionException error) {
            if (error.getCause() instanceof AWTError || error.getCause() instanceof HeadlessException) {
                throw new HeadlessException();
            }
            throw error;
        }
    }

    private static void fail(String sentence) {
        System.err.println(sentence);
        System.exit(1);
    }
}
