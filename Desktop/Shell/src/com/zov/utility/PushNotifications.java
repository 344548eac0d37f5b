package com.zov.utility;

import com.zov.shell.Shell;

/** Push notifications, as a log line. */
public final class PushNotifications {
    private PushNotifications() {}

    public static void Register(int accountId, String nickname) {
        Shell.log("push", "Registered account " + accountId);
    }
}
