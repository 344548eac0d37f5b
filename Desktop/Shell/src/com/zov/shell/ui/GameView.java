package com.zov.shell.ui;

import com.zov.shell.EngineThread;
import java.awt.Dimension;
import java.awt.Graphics;
import java.awt.event.MouseAdapter;
import java.awt.event.MouseEvent;
import java.awt.image.BufferedImage;
import java.awt.image.DataBufferInt;
import java.util.function.Consumer;
import javax.swing.JComponent;
import javax.swing.SwingUtilities;

/** Shows the engine's frames, and reports the mouse's left button as a finger. */
public final class GameView extends JComponent {
    private static final int FINGER = 0;

    private final EngineThread engine;
    /** Swing paints the one while the engine thread fills the other. */
    private BufferedImage shown;
    private BufferedImage spare;
    private final Object swap = new Object();
    private boolean touching;

    GameView(Dimension size, EngineThread engine, Runnable beforeTouch) {
        this.engine = engine;
        shown = new BufferedImage(size.width, size.height, BufferedImage.TYPE_INT_RGB);
        spare = new BufferedImage(size.width, size.height, BufferedImage.TYPE_INT_RGB);
        setSize(size);
        setOpaque(true);
        setFocusable(true);

        MouseAdapter finger = new MouseAdapter() {
            @Override
            public void mousePressed(MouseEvent event) {
                if (SwingUtilities.isLeftMouseButton(event)) {
                    beforeTouch.run();
                    requestFocusInWindow();
                    touching = true;
                    engine.post(renderer -> renderer.nativeTouchBegan(FINGER, event.getX(), event.getY()));
                }
            }

            @Override
            public void mouseDragged(MouseEvent event) {
                if (touching) {
                    engine.post(renderer -> renderer.nativeTouchMoved(FINGER, event.getX(), event.getY()));
                }
            }

            @Override
            public void mouseReleased(MouseEvent event) {
                if (touching && event.getButton() == MouseEvent.BUTTON1) {
                    touching = false;
                    engine.post(renderer -> renderer.nativeTouchEnded(FINGER, event.getX(), event.getY()));
                }
            }
        };
        addMouseListener(finger);
        addMouseMotionListener(finger);
    }

    void cancelTouch() {
        if (touching) {
            touching = false;
            engine.post(renderer -> renderer.nativeTouchCancelled(FINGER, 0, 0));
        }
    }

    /** Shows the frame that {@code fill} writes. For the engine thread. */
    public void present(Consumer<int[]> fill) {
        BufferedImage next = spare;
        fill.accept(((DataBufferInt) next.getRaster().getDataBuffer()).getData());
        synchronized (swap) {
            spare = shown;
            shown = next;
        }
        repaint();
    }

    @Override
    protected void paintComponent(Graphics graphics) {
        synchronized (swap) {
            graphics.drawImage(shown, 0, 0, null);
        }
        getToolkit().sync();
    }
}
