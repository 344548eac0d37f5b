package com.zov.shell.ui;

import java.awt.BorderLayout;
import java.awt.Color;
import java.awt.Dimension;
import java.awt.FlowLayout;
import java.awt.Graphics;
import java.awt.GridBagLayout;
import java.awt.event.KeyEvent;
import java.awt.event.MouseAdapter;
import java.util.function.Consumer;
import javax.swing.BorderFactory;
import javax.swing.JButton;
import javax.swing.JComponent;
import javax.swing.JPanel;
import javax.swing.JTextArea;
import javax.swing.KeyStroke;

/** An alert or a question. It covers the screen and takes every click until it is answered; Return confirms. */
final class Prompt extends JComponent {
    private static final Color SHADE = new Color(0, 0, 0, 150);
    private static final int TEXT_WIDTH = 440;

    private final Screen screen;
    private final Consumer<Boolean> listener;
    private final JButton confirmButton;

    Prompt(Screen screen, String title, String text, String yes, String no, Consumer<Boolean> listener) {
        this.screen = screen;
        this.listener = listener;
        confirmButton = button(yes, true);

        JPanel buttons = new JPanel(new FlowLayout(FlowLayout.CENTER, Look.GAP, 0));
        buttons.setOpaque(false);
        if (no != null) {
            buttons.add(button(no, false));
        }
        buttons.add(confirmButton);

        JPanel card = new JPanel(new BorderLayout(0, Look.GAP));
        card.setBackground(Look.FELT);
        card.setBorder(BorderFactory.createCompoundBorder(BorderFactory.createLineBorder(Look.GOLD, 2),
                BorderFactory.createEmptyBorder(Look.GAP, Look.GAP, Look.GAP, Look.GAP)));
        card.add(Look.label(title, Look.TITLE_FONT, Look.GOLD), BorderLayout.NORTH);
        card.add(paragraph(text, Math.min(TEXT_WIDTH, screen.getWidth() - 3 * Look.GAP)), BorderLayout.CENTER);
        card.add(buttons, BorderLayout.SOUTH);

        setLayout(new GridBagLayout());
        add(card);
        setSize(screen.getSize());
        setFocusCycleRoot(true);
        addMouseListener(new MouseAdapter() {});
    }

    void focus() {
        confirmButton.requestFocusInWindow();
    }

    void answer(boolean confirmed) {
        screen.dismiss(this);
        listener.accept(confirmed);
    }

    private JButton button(String text, boolean confirms) {
        JButton button = new JButton(text);
        button.setBackground(confirms ? Look.GOLD : Look.CREAM);
        button.addActionListener(event -> answer(confirms));
        button.registerKeyboardAction(
                event -> answer(confirms), KeyStroke.getKeyStroke(KeyEvent.VK_ENTER, 0), WHEN_FOCUSED);
        return button;
    }

    private static JTextArea paragraph(String text, int width) {
        JTextArea area = new JTextArea(text);
        area.setFont(Look.TEXT_FONT);
        area.setForeground(Look.CREAM);
        area.setOpaque(false);
        area.setEditable(false);
        area.setFocusable(false);
        area.setLineWrap(true);
        area.setWrapStyleWord(true);
        // Wrapped text knows its height only once it has a width.
        area.setSize(width, Short.MAX_VALUE);
        area.setPreferredSize(new Dimension(width, area.getPreferredSize().height));
        return area;
    }

    @Override
    protected void paintComponent(Graphics graphics) {
        graphics.setColor(SHADE);
        graphics.fillRect(0, 0, getWidth(), getHeight());
    }
}
