package com.zov.shell.ui;

import com.zov.shell.EngineThread;
import java.awt.Dimension;
import java.awt.KeyboardFocusManager;
import java.awt.event.KeyEvent;
import java.awt.event.WindowAdapter;
import java.awt.event.WindowEvent;
import javax.swing.JFrame;
import javax.swing.SwingUtilities;
import javax.swing.WindowConstants;

/** The window. Escape is the back key, minimising is going to the background, and closing stops the game. */
public final class GameWindow {
    private final JFrame frame = new JFrame("Starvellium");
    private final Screen screen;

    public GameWindow(Dimension size, EngineThread engine) {
        Look.install();
        screen = new Screen(size, engine);
        frame.setContentPane(screen);
        frame.setDefaultCloseOperation(WindowConstants.DO_NOTHING_ON_CLOSE);
        frame.addWindowListener(new WindowAdapter() {
            @Override
            public void windowClosing(WindowEvent event) {
                engine.requestStop();
            }

            @Override
            public void windowIconified(WindowEvent event) {
                screen.gameView().cancelTouch();
                engine.setInBackground(true);
            }

            @Override
            public void windowDeiconified(WindowEvent event) {
                engine.setInBackground(false);
            }
        });
        KeyboardFocusManager.getCurrentKeyboardFocusManager().addKeyEventDispatcher(this::takeBackKey);

        // Like a phone's screen, the surface keeps the size that the game was launched with.
        frame.setResizable(false);
        frame.pack();
        frame.setLocationRelativeTo(null);
        frame.setVisible(true);
    }

    public Screen screen() {
        return screen;
    }

    private boolean takeBackKey(KeyEvent event) {
        if (event.getID() != KeyEvent.KEY_PRESSED || event.getKeyCode() != KeyEvent.VK_ESCAPE
                || SwingUtilities.getRoot(event.getComponent()) != frame) {
            return false;
        }
        screen.goBack();
        return true;
    }
}
