package com.zov.utility;

import com.zov.shell.Shell;

/** The analytics service, as log lines. */
public final class GaManager {
    private GaManager() {}

    public static void SendEvent(String category, String action, String label, int value) {
        log("Event " + category + "/" + action + "/" + label + " " + value);
    }

    public static void SendSession(String category, String action) {
        log("Session " + category + "/" + action);
    }

    public static void SetScreenName(String name) {
        log("Screen " + name);
    }

    public static void SetUserId(String id) {
        log("User " + id);
    }

    public static void SetProperty(String name, String value) {
        log("Property " + name + " " + value);
    }

    private static void log(String line) {
        Shell.log("analytics", line);
    }
}
