package com.zov.shell.ui;

import java.awt.Color;
import java.awt.Font;
import java.util.List;
import javax.swing.JLabel;
import javax.swing.SwingConstants;
import javax.swing.UIManager;

/** The colours and type of the shell's own views, which follow the game's. */
final class Look {
    static final Color FELT = new Color(0x10402c);
    static final Color DARK = new Color(0x14181a);
    static final Color GOLD = new Color(0xf0c85a);
    static final Color CREAM = new Color(0xf8f2e0);
    static final Font TEXT_FONT = new Font(Font.SANS_SERIF, Font.PLAIN, 20);
    static final Font TITLE_FONT = TEXT_FONT.deriveFont(Font.BOLD, 24);
    static final int GAP = 20;

    private Look() {}

    /** Gives the fields and buttons that Swing makes for a page's forms the size of the page's text. */
    static void install() {
        for (String control : List.of("Button", "TextField", "PasswordField")) {
            UIManager.put(control + ".font", TEXT_FONT);
        }
        UIManager.put("Button.background", GOLD);
    }

    /** A label that shows its text as it stands, even one that looks like HTML. */
    static JLabel label(String text, Font font, Color color) {
        JLabel label = new JLabel();
        label.putClientProperty("html.disable", true);
        label.setText(text);
        label.setFont(font);
        label.setForeground(color);
        label.setHorizontalAlignment(SwingConstants.CENTER);
        return label;
    }
}
