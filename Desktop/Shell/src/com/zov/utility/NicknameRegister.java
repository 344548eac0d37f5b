package com.zov.utility;

import com.zov.shell.Shell;
import com.zov.shell.Web;
import java.util.Map;

/** Registers a new player's nickname with the portal. The library polls for the outcome. */
public final class NicknameRegister {
    private static final String REGISTERED = "OK";
    private static final String TAKEN = "TAKEN ";
    private static final String INVALID = "INVALID";

    private static volatile boolean registered;
    private static volatile String suggestion = "";

    private NicknameRegister() {}

    public static void InitNicknameRegister() {
        registered = false;
        suggestion = "";
    }

    public static void SendNicknameForRegisterByJava(String loginContext, String nickname, int zodiac) {
        var fields = Map.of("lc", loginContext, "nickname", nickname, "zodiac", Integer.toString(zodiac));
        Web.postToPortal("/Games/client/Apply/index.aspx?mode=2", fields)
                .whenComplete((response, error) -> takeAnswer(error == null ? response.body() : ""));
    }

    private static void takeAnswer(String answer) {
        if (answer.equals(REGISTERED)) {
            registered = true;
        } else if (answer.startsWith(TAKEN)) {
            suggestion = answer.substring(TAKEN.length());
            Shell.toast(Shell.text("STRING_SHELL_NICKNAME_TAKEN"));
        } else {
            Shell.toast(
                    Shell.text(answer.equals(INVALID) ? "STRING_SHELL_NICKNAME_INVALID" : "STRING_SHELL_NO_ANSWER"));
        }
    }

    public static boolean GetIsRegisterSuccess() {
        return registered;
    }

    public static String GetSuggestNickNameByJava() {
        return suggestion;
    }
}
