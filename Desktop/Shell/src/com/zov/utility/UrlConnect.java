package com.zov.utility;

import com.zov.engine.EngineHelper;
import com.zov.shell.Shell;
import java.awt.Desktop;
import java.io.IOException;
import java.net.URI;
import java.nio.charset.Charset;
import java.util.concurrent.CompletableFuture;

/** The device, other apps and the store; and the library's entries for logins and messages from outside. */
public final class UrlConnect {
    private static final String VERSION = "1.0.0";
    /** Low enough that the game does not ration its sound effects. */
    private static final int API_LEVEL = 19;

    private static volatile String loginCode = "";

    private UrlConnect() {}

    /** Opens a web address in the desktop's browser. Any other kind of address is ignored. */
    public static void connectUrl(String url) {
        if (!url.startsWith("http://") && !url.startsWith("https://")) {
            Shell.log("browser", "Not a web address");
            return;
        }
        Shell.onScreen(screen -> CompletableFuture.runAsync(() -> {
            try {
                Desktop.getDesktop().browse(URI.create(url));
            } catch (IOException | IllegalArgumentException | UnsupportedOperationException error) {
                Shell.toast(Shell.text("STRING_SHELL_NO_BROWSER"));
            }
        }));
    }

    public static boolean CheckAppIsInstalled(String packageName) {
        return false;
    }

    public static void openGooglePlay(String scheme, String account, String checkKey) {
        Shell.log("apps", "Asked to open another game");
        Shell.toast(Shell.text("STRING_SHELL_NO_APP"));
    }

    public static void setUserLC(String code) {
        loginCode = code;
    }

    public static boolean sendRequestPurchase(String productId) {
        BillingManager.purchase(productId, loginCode);
        return true;
    }

    public static boolean zovCallBackPurchaseStateChanged(int state, String text) {
        Shell.log("store", "Purchase state " + state);
        return true;
    }

    public static boolean isNetworkConnected() {
        return true;
    }

    public static String getVersion() {
        return VERSION;
    }

    public static String getPackageName() {
        return GameConfig.GetBundleIdentifier();
    }

    public static String GetModel() {
        return EngineHelper.getDeviceModel();
    }

    public static String GetSystemVersion() {
        return System.getProperty("os.version");
    }

    public static int GetAndroidSDKVersionWithJava() {
        return API_LEVEL;
    }

    public static long getDeviceID() {
        return Shell.device().id();
    }

    /** The desktop has its id from the start. */
    public static void requestDeviceID(String serviceUrl) {}

    public static String getMacAddress() {
        return Shell.device().macAddress();
    }

    public static String getMacAddr() {
        return getMacAddress();
    }

    public static String getAndOpenMacAddress() {
        return getMacAddress();
    }

    /** The shell has no login server of its own to propose. */
    public static String getLoginAddress() {
        return "";
    }

    public static void VibrateMobile() {
        Shell.log("device", "Vibrate");
    }

    public static void SetGameStage(int stage) {
        Shell.log("device", "Stage " + stage);
    }

    public static void setToast(String text) {
        Shell.toast(text);
    }

    public static String getUTF8FromBig5(byte[] big5) {
        return new String(big5, Charset.forName("Big5"));
    }

    /** -1 for an unknown encoding. */
    public static int getByteLength(String text, String encoding) {
        try {
            return text.getBytes(encoding).length;
        } catch (IOException unknown) {
            return -1;
        }
    }

    public static native void SetIsAutoLoginFromLobby(String account, String checkKey);

    public static native void ForceLogout();

    public static native void SetLoginAccount(String account);

    public static native void ShowAlert(String message, String title);

    public static native void ShowMessage(String text);

    public static native void CallExitGame();
}
