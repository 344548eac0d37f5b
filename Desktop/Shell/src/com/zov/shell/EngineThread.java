package com.zov.shell;

import com.zov.engine.EngineRenderer;
import com.zov.shell.ui.GameView;
import java.awt.Dimension;
import java.util.Queue;
import java.util.concurrent.ConcurrentLinkedQueue;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.TimeUnit;
import java.util.concurrent.locks.LockSupport;
import java.util.function.Consumer;

/** The frame loop. The thread that runs it owns the surface and is the engine thread; any thread may call the rest. */
public final class EngineThread {
    private static final double NANOS_PER_SECOND = 1e9;
    private static final long BACKGROUND_INTERVAL_NANOS = TimeUnit.MILLISECONDS.toNanos(100);
    private static final long STOP_TIMEOUT_SECONDS = 30;

    private final EngineRenderer renderer = new EngineRenderer();
    private final Queue<Consumer<EngineRenderer>> events = new ConcurrentLinkedQueue<>();
    private final CountDownLatch ended = new CountDownLatch(1);
    private volatile boolean stopRequested;
    private boolean inBackground;

    /** Runs the game until it quits or is stopped. */
    void run(Dimension size, GameView view) {
        try (Surface surface = new Surface(size.width, size.height)) {
            try {
                renderer.nativeInit(size.width, size.height);
                runFrames(surface, view);
            } finally {
                renderer.nativeShutdown();
            }
        } finally {
            ended.countDown();
        }
    }

    private void runFrames(Surface surface, GameView view) {
        long interval = (long) (renderer.nativeGetFrameInterval() * NANOS_PER_SECOND);
        long due = System.nanoTime();
        while (!stopRequested) {
            for (var event = events.poll(); event != null; event = events.poll()) {
                event.accept(renderer);
            }
            if (!renderer.nativeRender()) {
                return;
            }
            if (!inBackground) {
                view.present(surface::read);
            }
            // A late frame is not made up for.
            due = Math.max(due + (inBackground ? BACKGROUND_INTERVAL_NANOS : interval), System.nanoTime());
            LockSupport.parkNanos(due - System.nanoTime());
        }
    }

    /** Hands the engine an event before its next frame. */
    public void post(Consumer<EngineRenderer> event) {
        events.add(event);
    }

    public void setInBackground(boolean background) {
        post(engine -> {
            inBackground = background;
            if (background) {
                engine.nativeOnPause();
            } else {
                engine.nativeOnResume();
            }
        });
    }

    public void requestStop() {
        stopRequested = true;
    }

    /** Stops the game and waits for it, so that the process does not end in the middle of a frame. */
    void stop() {
        requestStop();
        try {
            ended.await(STOP_TIMEOUT_SECONDS, TimeUnit.SECONDS);
        } catch (InterruptedException interrupted) {
            Thread.currentThread().interrupt();
        }
    }
}
