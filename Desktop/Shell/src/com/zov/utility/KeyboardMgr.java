package com.zov.utility;

import com.zov.shell.Shell;
import com.zov.shell.ui.Screen;
import com.zov.shell.ui.TextBox;
import java.awt.Color;
import java.awt.Font;
import java.awt.Rectangle;
import java.util.Map;
import java.util.concurrent.ConcurrentHashMap;
import java.util.function.Consumer;

/** Text fields that the library places itself, each under a key of its choosing. */
public final class KeyboardMgr {
    /** A copy of each field's text, so that the engine thread need not wait for Swing. */
    private static final Map<Integer, String> TEXTS = new ConcurrentHashMap<>();

    private KeyboardMgr() {}

    public static void CreateJavaKeyboard(int key, int x, int y, int width, int height, int flag) {
        TEXTS.put(key, "");
        Shell.onScreen(screen -> {
            TextBox field = new TextBox(new Rectangle(x, y, width, height));
            field.onChange(text -> TEXTS.replace(key, text));
            screen.addField(key, field);
        });
    }

    public static void RemoveJavaKeyboard(int key) {
        TEXTS.remove(key);
        Shell.onScreen(screen -> screen.removeField(key));
    }

    public static String GetTextWithJavaKeyboard(int key) {
        return TEXTS.getOrDefault(key, "");
    }

    public static void SetStringWithJavaKeyboard(int key, String text) {
        TEXTS.replace(key, text);
        change(key, field -> field.setText(text));
    }

    public static void SetTextColorWithJavaKeyboard(int key, int red, int green, int blue) {
        change(key, field -> field.setForeground(new Color(red, green, blue)));
    }

    public static void SetTextStyleWithJavaKeyboard(int key, String font, float size, int style) {
        change(key, field -> field.setFont(new Font(font, style, Math.round(size))));
    }

    public static void SetTextIsSecureWithJavaKeyboard(int key) {
        change(key, field -> field.setSecure(true));
    }

    public static void UseNumberTypeWithJavaKeyboard(int key) {
        change(key, field -> field.setNumeric(true));
    }

    public static void SetPlaceHolderWithJavaKeyboard(int key, String text, int red, int green, int blue) {
        change(key, field -> field.setPlaceholder(text, new Color(red, green, blue)));
    }

    public static void ChangeTextAreaWithJavaKeyboard(int key, int x, int y, int width, int height) {
        change(key, field -> field.setBounds(x, y, width, height));
    }

    public static void SetIsVisibleWithJavaKeyboard(int key, boolean visible) {
        change(key, field -> field.setVisible(visible));
    }

    public static void SetFocusWithJavaKeyboard(int key) {
        change(key, TextBox::requestFocusInWindow);
    }

    public static void CloseKeyboardWithJavaKeyboard(int key) {
        Shell.onScreen(Screen::closeKeyboard);
    }

    private static void change(int key, Consumer<TextBox> change) {
        Shell.onScreen(screen -> screen.changeField(key, change));
    }
}
