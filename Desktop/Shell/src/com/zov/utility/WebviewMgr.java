package com.zov.utility;

import com.zov.shell.Shell;
import com.zov.shell.Web;
import java.awt.Rectangle;

/** The one web view, whatever key it is asked for under. */
public final class WebviewMgr {
    private static volatile boolean shown;

    private WebviewMgr() {}

    public static void LoadWebWithJava(String url, boolean interactive) {
        LoadUrlAndPostDataWithJava(url, null);
    }

    public static void LoadUrlWithJava(int key, String url) {
        LoadUrlAndPostDataWithJava(url, null);
    }

    public static void LoadUrlAndPostDataWithJava(String url, String data) {
        Shell.onScreen(screen -> screen.webView().open(url, data));
    }

    public static void LoadWebWithJavaFullScreen(String url) {
        LoadUrlAndPostDataWithJava(url, null);
        ShowWebViewWithJava(0, 0, Shell.options().size().width, Shell.options().size().height);
    }

    public static void ShowWebViewWithJava(int x, int y, int width, int height) {
        shown = true;
        Shell.onScreen(screen -> screen.webView().showAt(new Rectangle(x, y, width, height)));
    }

    public static void HideWebViewWithJava() {
        shown = false;
        Shell.onScreen(screen -> screen.webView().close());
    }

    public static boolean IsShowWebWithJava() {
        return shown;
    }

    /** Pages are always laid out to the view's width. */
    public static void OpenSclaeFitWithJava(int key) {}

    public static void clearCookieWithJava() {
        Web.clearCookies();
    }
}
