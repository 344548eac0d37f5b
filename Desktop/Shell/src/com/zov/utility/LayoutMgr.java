package com.zov.utility;

import com.zov.shell.Shell;
import com.zov.shell.ui.Screen;

/**
 * The forms and pages that an app may lay out itself. This game draws its own, so the shell only keeps the texts that
 * it is given and logs the other requests.
 */
public final class LayoutMgr {
    private static String account = "";
    private static String password = "";

    private LayoutMgr() {}

    public static void closeKeyBoard() {
        Shell.onScreen(Screen::closeKeyboard);
    }

    public static String getAccount() {
        return account;
    }

    public static void setAccount(String text) {
        account = text;
    }

    public static String getPassword() {
        return password;
    }

    public static void setPassword(String text) {
        password = text;
    }

    public static void clearupInput() {
        account = "";
        password = "";
    }

    public static String getNickname() {
        return "";
    }

    public static String getVerifycode() {
        return "";
    }

    public static void clearupNickname() {
        log("clearupNickname");
    }

    public static void CallRegister() {
        log("CallRegister");
    }

    public static void ShowNeedItem() {
        log("ShowNeedItem");
    }

    public static void setJavaUnitViewBeVisible() {
        log("setJavaUnitViewBeVisible");
    }

    public static void setBankruptcy() {
        log("setBankruptcy");
    }

    public static void loadPayWebView() {
        log("loadPayWebView");
    }

    public static void stopLoadPayWebView() {
        log("stopLoadPayWebView");
    }

    public static void LoadNewsWebView() {
        log("LoadNewsWebView");
    }

    public static void setAcPwVisible(int visible) {
        log("setAcPwVisible " + visible);
    }

    public static void setVfVisible(int visible) {
        log("setVfVisible " + visible);
    }

    public static void setNickVisible(int visible) {
        log("setNickVisible " + visible);
    }

    public static void setWebViewVisible(int visible) {
        log("setWebViewVisible " + visible);
    }

    public static void setPayWebViewVisible(int visible) {
        log("setPayWebViewVisible " + visible);
    }

    public static void setKxBoardWebViewVisible(int visible) {
        log("setKxBoardWebViewVisible " + visible);
    }

    private static void log(String request) {
        Shell.log("layout", request);
    }
}
