package com.zov.shell.ui;

import java.awt.Color;
import java.awt.FontMetrics;
import java.awt.Graphics;
import java.awt.Graphics2D;
import java.awt.Rectangle;
import java.awt.RenderingHints;
import java.util.function.Consumer;
import javax.swing.BorderFactory;
import javax.swing.JPasswordField;
import javax.swing.text.AbstractDocument;
import javax.swing.text.AttributeSet;
import javax.swing.text.BadLocationException;
import javax.swing.text.DocumentFilter;

/** A one-line text field with a placeholder, which may be masked, numeric or limited in length. */
public final class TextBox extends JPasswordField {
    private static final char MASK = '\u2022';
    private static final float TEXT_SHARE_OF_HEIGHT = 0.55f;
    private static final int PADDING = 5;

    private String placeholder = "";
    private Color placeholderColor = Color.GRAY;
    private boolean numeric;
    private int maxLength;
    private Consumer<String> listener = text -> {};

    public TextBox(Rectangle bounds) {
        setBounds(bounds);
        setFont(Look.TEXT_FONT.deriveFont(bounds.height * TEXT_SHARE_OF_HEIGHT));
        setBorder(BorderFactory.createCompoundBorder(BorderFactory.createLineBorder(Look.GOLD, 2),
                BorderFactory.createEmptyBorder(0, PADDING, 0, PADDING)));
        setSecure(false);
        ((AbstractDocument) getDocument()).setDocumentFilter(new Filter());
    }

    public void setSecure(boolean secure) {
        setEchoChar(secure ? MASK : 0);
        putClientProperty("JPasswordField.cutCopyAllowed", !secure);
        enableInputMethods(!secure);
    }

    public void setNumeric(boolean digitsOnly) {
        numeric = digitsOnly;
    }

    /** In characters; 0 is no limit. */
    void setMaxLength(int length) {
        maxLength = length;
    }

    public void setPlaceholder(String text, Color color) {
        placeholder = text;
        placeholderColor = color;
        repaint();
    }

    /** The listener gets the whole text after every change. */
    public void onChange(Consumer<String> changed) {
        listener = changed;
    }

    @Override
    protected void paintComponent(Graphics graphics) {
        super.paintComponent(graphics);
        if (getDocument().getLength() == 0) {
            FontMetrics metrics = graphics.getFontMetrics();
            ((Graphics2D) graphics)
                    .setRenderingHint(RenderingHints.KEY_TEXT_ANTIALIASING, RenderingHints.VALUE_TEXT_ANTIALIAS_ON);
            graphics.setColor(placeholderColor);
            graphics.drawString(
                    placeholder, getInsets().left, (getHeight() - metrics.getHeight()) / 2 + metrics.getAscent());
        }
    }

    private final class Filter extends DocumentFilter {
        @Override
        public void insertString(FilterBypass bypass, int offset, String text, AttributeSet attributes)
                throws BadLocationException {
            replace(bypass, offset, 0, text, attributes);
        }

        @Override
        public void remove(FilterBypass bypass, int offset, int length) throws BadLocationException {
            replace(bypass, offset, length, "", null);
        }

        @Override
        public void replace(FilterBypass bypass, int offset, int length, String text, AttributeSet attributes)
                throws BadLocationException {
            String added = text == null ? "" : numeric ? text.replaceAll("[^0-9]", "") : text;
            if (maxLength > 0) {
                StringBuilder kept = new StringBuilder().append(getPassword()).delete(offset, offset + length);
                long room = Math.max(0, maxLength - kept.codePoints().count());
                int[] fitting = added.codePoints().limit(room).toArray();
                added = new String(fitting, 0, fitting.length);
            }
            bypass.replace(offset, length, added, attributes);
            listener.accept(new String(getPassword()));
        }
    }
}
