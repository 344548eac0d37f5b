package com.zov.utility;

import com.zov.Recorder;

public final class WebviewMgr {
    public static void LoadWebWithJava(String url, boolean interactive) {
        Recorder.note("load " + url + " " + interactive);
    }

    public static void LoadUrlAndPostDataWithJava(String url, String data) {
        Recorder.note("post " + url + " " + data);
    }

    public static void HideWebViewWithJava() {}
}
