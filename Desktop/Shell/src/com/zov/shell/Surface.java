package com.zov.shell;

/** The off-screen OpenGL ES 2 context. It is current on the thread that made it, and only that thread may use it. */
public final class Surface implements AutoCloseable {
    static {
        System.loadLibrary("starvellium-surface");
    }

    /** There is one at a time. Throws IllegalStateException when no context can be had. */
    public Surface(int width, int height) {
        open(width, height);
    }

    private static native void open(int width, int height);

    /** Copies the picture, rows from the top, one 0xAARRGGBB number a pixel. */
    public native void read(int[] pixels);

    @Override
    public native void close();
}
