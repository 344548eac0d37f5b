package com.zov.engine;

/** Drives the engine. All of it belongs to the engine thread, whose OpenGL ES 2 context must be current. */
public final class EngineRenderer {
    /** Launches the game on a surface of that many pixels. Later calls do nothing. */
    public native void nativeInit(int width, int height);

    /** Runs and draws one frame. False once the game has asked to quit. */
    public native boolean nativeRender();

    /** The seconds that the game wants between frames. */
    public native double nativeGetFrameInterval();

    // In pixels from the top left corner.
    public native void nativeTouchBegan(int finger, float x, float y);

    public native void nativeTouchMoved(int finger, float x, float y);

    public native void nativeTouchEnded(int finger, float x, float y);

    public native void nativeTouchCancelled(int finger, float x, float y);

    public native void nativeOnPause();

    public native void nativeOnResume();

    /** Ends the game while its context still exists. The library makes no call into Java afterwards. */
    public native void nativeShutdown();
}
