package com.zov.utility;

import com.zov.shell.Shell;
import com.zov.shell.Web;

/**
 * The social network. The player confirms once, and the local portal takes the device's id for the user's. That user
 * has no friends, and a wall post is a log line.
 */
public final class FacebookAdapter {
    private static final int LOGGED_OUT = 0;
    private static final int CONNECTING = 1;
    private static final int FAILED = 2;
    private static final int CONNECTED = 3;
    private static final String ACCESS_TOKEN = "confirmed";

    private static int state = LOGGED_OUT;
    private static String loginCode = "";

    private FacebookAdapter() {}

    public static void LoginToFB() {
        setState(CONNECTING);
        if (Shell.device().hasSocialConsent()) {
            requestLoginCode();
            return;
        }
        Shell.confirm(
                Shell.text("STRING_SHELL_SOCIAL_TITLE"), Shell.text("STRING_SHELL_SOCIAL_QUESTION"), confirmed -> {
                    if (confirmed) {
                        Shell.device().setSocialConsent(true);
                        requestLoginCode();
                    } else {
                        finishLogin(null);
                    }
                });
    }

    private static void requestLoginCode() {
        String address = String.format(DefaultConfig.GetFacebookLoginUrl(), Web.encode(GameConfig.GetFacebookAppId()),
                Shell.device().id(), ACCESS_TOKEN);
        Web.send(address, null)
                .whenComplete((response, error)
                                      -> finishLogin(error == null && response.statusCode() == Web.OK ? response.body()
                                                                                                      : null));
    }

    /** Without a code the login has failed. An answer that comes after a logout is dropped. */
    private static synchronized void finishLogin(String code) {
        if (state == CONNECTING) {
            state = code == null ? FAILED : CONNECTED;
            loginCode = code == null ? "" : code;
        }
    }

    private static synchronized void setState(int next) {
        state = next;
        loginCode = "";
    }

    public static void LogoutFromFB() {
        setState(LOGGED_OUT);
        Shell.device().setSocialConsent(false);
    }

    public static synchronized int GetFBConnectState() {
        return state;
    }

    public static int isLoginFB() {
        return GetFBConnectState() == CONNECTED ? 1 : 0;
    }

    public static synchronized String GetFacebookLc() {
        return loginCode;
    }

    public static String GetSelfFacebookID() {
        return GetFBConnectState() == CONNECTED ? Long.toString(Shell.device().id()) : "";
    }

    public static void LoadNextFBData() {
        Shell.log("social", "No more friends to load");
    }

    public static void GetFacebookImg(String userId) {
        Shell.log("social", "Picture of " + userId);
    }

    public static void PublishToFacebook(String name, String description, String picture, String message) {
        Shell.log("social", "Wall post: " + name + ": " + message);
    }

    public static native void AddFbFriend(String id, int first, int second, String name, int third);
}
