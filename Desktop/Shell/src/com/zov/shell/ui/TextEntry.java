package com.zov.shell.ui;

import com.zov.engine.EngineHelper;
import java.awt.Color;
import java.awt.Rectangle;

/** The one text field that lies over an edit box of the engine while the player types in it. */
public final class TextEntry {
    public record Request(int key, String text, String placeholder, boolean numeric, boolean secure, int maxLength,
            Rectangle bounds) {}

    private final Screen screen;
    private TextBox box;
    private int key;

    TextEntry(Screen screen) {
        this.screen = screen;
    }

    public void begin(Request request) {
        close(key);
        key = request.key();
        box = new TextBox(request.bounds());
        box.setText(request.text());
        box.setPlaceholder(request.placeholder(), Color.GRAY);
        box.setNumeric(request.numeric());
        box.setSecure(request.secure());
        box.setMaxLength(request.maxLength());
        box.onChange(text -> EngineHelper.textChanged(request.key(), text));
        box.addActionListener(event -> end(true));
        screen.showField(box);
        box.requestFocusInWindow();
    }

    /** Closes the field at the engine's wish, if it is still the one opened under that key. */
    public void close(int closedKey) {
        if (isOpen() && closedKey == key) {
            screen.dismiss(box);
            box = null;
        }
    }

    /** Closes the field at the player's wish, and tells the engine. */
    void end(boolean byReturnKey) {
        if (isOpen()) {
            close(key);
            EngineHelper.textEntryEnded(key, byReturnKey);
        }
    }

    boolean isOpen() {
        return box != null;
    }
}
