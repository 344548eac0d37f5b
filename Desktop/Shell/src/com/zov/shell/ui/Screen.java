package com.zov.shell.ui;

import com.zov.shell.EngineThread;
import com.zov.utility.CPlusConnect;
import java.awt.Component;
import java.awt.Dimension;
import java.util.HashMap;
import java.util.Map;
import java.util.function.Consumer;
import javax.swing.BorderFactory;
import javax.swing.JComponent;
import javax.swing.JLayeredPane;
import javax.swing.JProgressBar;
import javax.swing.Timer;

/** The game's picture, and the views that a phone lays over it. For Swing's thread only. */
public final class Screen extends JLayeredPane {
    private static final Integer GAME_LAYER = 0;
    private static final Integer FIELD_LAYER = 1;
    private static final Integer WEB_LAYER = 2;
    private static final Integer PROMPT_LAYER = 3;
    private static final Integer NOTICE_LAYER = 4;
    private static final Dimension SPINNER_SIZE = new Dimension(200, 16);
    private static final int TOAST_MILLISECONDS = 3000;
    private static final int TOAST_RISE = 48;

    private final TextEntry textEntry = new TextEntry(this);
    private final Map<Integer, TextBox> fields = new HashMap<>();
    private final JProgressBar spinner = new JProgressBar();
    private final WebView webView = new WebView(() -> setBusy(false));
    private final GameView gameView;

    Screen(Dimension size, EngineThread engine) {
        setPreferredSize(size);
        setSize(size);
        gameView = new GameView(size, engine, () -> textEntry.end(false));
        add(gameView, GAME_LAYER);
        add(webView, WEB_LAYER);

        spinner.setSize(SPINNER_SIZE);
        spinner.setLocation((size.width - SPINNER_SIZE.width) / 2, (size.height - SPINNER_SIZE.height) / 2);
        spinner.setForeground(Look.GOLD);
        add(spinner, NOTICE_LAYER);
        setBusy(false);
    }

    public GameView gameView() {
        return gameView;
    }

    public WebView webView() {
        return webView;
    }

    public TextEntry textEntry() {
        return textEntry;
    }

    public void setBusy(boolean busy) {
        spinner.setIndeterminate(busy);
        spinner.setVisible(busy);
    }

    /** Adds a text field that stays until it is removed, in place of any other under that key. */
    public void addField(int key, TextBox field) {
        removeField(key);
        fields.put(key, field);
        showField(field);
    }

    public void changeField(int key, Consumer<TextBox> change) {
        if (fields.containsKey(key)) {
            change.accept(fields.get(key));
        }
    }

    public void removeField(int key) {
        changeField(key, this::dismiss);
        fields.remove(key);
    }

    public void closeKeyboard() {
        textEntry.end(false);
        restoreFocus();
    }

    public void alert(String title, String message, String ok) {
        confirm(title, message, ok, null, answer -> {});
    }

    /** Without a text for "no" there is one button. */
    public void confirm(String title, String question, String yes, String no, Consumer<Boolean> answer) {
        textEntry.end(false);
        gameView.cancelTouch();
        Prompt prompt = new Prompt(this, title, question, yes, no, answer);
        add(prompt, PROMPT_LAYER, 0);
        prompt.validate();
        prompt.focus();
    }

    public void toast(String text) {
        JComponent toast = Look.label(text, Look.TEXT_FONT, Look.CREAM);
        toast.setOpaque(true);
        toast.setBackground(Look.DARK);
        toast.setBorder(BorderFactory.createEmptyBorder(Look.GAP / 2, Look.GAP, Look.GAP / 2, Look.GAP));
        Dimension wanted = toast.getPreferredSize();
        int width = Math.min(wanted.width, getWidth());
        toast.setBounds((getWidth() - width) / 2, getHeight() - wanted.height - TOAST_RISE, width, wanted.height);
        add(toast, NOTICE_LAYER, 0);

        Timer expiry = new Timer(TOAST_MILLISECONDS, event -> dismiss(toast));
        expiry.setRepeats(false);
        expiry.start();
    }

    /** The back key closes a prompt or the keyboard; only then is it the game's. */
    void goBack() {
        if (topPrompt() != null) {
            topPrompt().answer(false);
        } else if (textEntry.isOpen()) {
            textEntry.end(false);
        } else {
            CPlusConnect.ClickBackBtn();
        }
    }

    void showField(TextBox field) {
        add(field, FIELD_LAYER);
    }

    void dismiss(Component view) {
        if (view instanceof Prompt || view.isFocusOwner()) {
            remove(view);
            restoreFocus();
        } else {
            remove(view);
        }
        repaint();
    }

    private void restoreFocus() {
        if (topPrompt() != null) {
            topPrompt().focus();
        } else {
            gameView.requestFocusInWindow();
        }
    }

    private Prompt topPrompt() {
        Component[] prompts = getComponentsInLayer(PROMPT_LAYER);
        return prompts.length == 0 ? null : (Prompt) prompts[0];
    }
}
