package com.zov.utility;

/** Tells the library of the device's events and of what the portal's pages ask for. Any thread may call. */
public final class CPlusConnect {
    private CPlusConnect() {}

    public static native void ClickBackBtn();

    public static native void SetNetWorkState(boolean connected);

    public static native void PostPayWebData(String url, String data);

    public static native void LoadPayWebWithUrl(String url);

    public static native void RegisterCancel();

    public static native void RegisterSuccess(String account);
}
