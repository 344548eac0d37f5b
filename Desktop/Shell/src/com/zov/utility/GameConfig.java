package com.zov.utility;

/** The game's identity. Any thread may ask. */
public final class GameConfig {
    private GameConfig() {}

    public static String GetBundleIdentifierWithJava() {
        return GetBundleIdentifier();
    }

    public static int GetGameKindWithJava() {
        return GetGameKind();
    }

    public static int GetClientTypeWithJava() {
        return GetClientType();
    }

    public static native String GetBannerAdNewsIdentifier();

    public static native String GetBannerAdNewsIdentifierEn();

    public static native String GetBannerAdIdentifier();

    public static native String GetBannerAdIdentifierEn();

    public static native String GetFacebookAppId();

    public static native String GetBundleIdentifier();

    public static native int GetGameKind();

    public static native int GetClientType();
}
