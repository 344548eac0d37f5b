package com.zov.utility;

/** The library's built-in addresses. Any thread may ask. */
public final class DefaultConfig {
    private DefaultConfig() {}

    public static String GetKxBoardContentUrlWithJava() {
        return GetKxBoardContentUrl();
    }

    public static String GetKxBoardAdUrlWithJava() {
        return GetKxBoardAdUrl();
    }

    public static native int GetSystemEnvironment();

    public static native String GetKxBoardContentUrl();

    public static native String GetKxBoardAdUrl();

    /** With three "%s" fields: the application's id, the user's id and the access token. */
    public static native String GetFacebookLoginUrl();

    public static native String GetKxConfigUrl();

    /** With one "%s" field: the bundle identifier. */
    public static native String GetGameConfigUrl();

    public static native String GetCdnConfigDomain();
}
