package com.zov.engine;

import com.zov.Recorder;

public final class EngineHelper {
    public static String getDeviceModel() {
        return "Recorder";
    }

    public static void showAlert(String title, String message) {
        Recorder.note("alert [" + title + "] " + message);
    }

    public static native void textChanged(int key, String wholeText);

    public static native void textEntryEnded(int key, boolean byReturnKey);
}
