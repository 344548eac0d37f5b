package com.zov.utility;

import com.zov.shell.Shell;
import com.zov.shell.Web;
import java.util.Map;

/** The phone's store. Nothing is charged: the player confirms, and the local portal notes the purchase. */
public final class BillingManager {
    private static final int SUCCESS = 0;
    private static final int CANCELLED = 1;
    private static final int FAILED = 6;
    private static final String PRODUCT_TYPE = "inapp";

    private BillingManager() {}

    static void purchase(String productId, String loginCode) {
        String question = Shell.text("STRING_SHELL_STORE_QUESTION") + "\n" + productId;
        Shell.confirm(Shell.text("STRING_SHELL_STORE_TITLE"), question, confirmed -> {
            if (!confirmed) {
                CallPurchaseResponse(CANCELLED, "", productId, PRODUCT_TYPE, "");
                return;
            }
            Web.postToPortal("/store/purchase", Map.of("lc", loginCode, "product", productId))
                    .whenComplete((response, error) -> {
                        if (error == null && response.statusCode() == Web.OK) {
                            CallPurchaseResponse(SUCCESS, "", productId, PRODUCT_TYPE, response.body());
                        } else {
                            CallPurchaseResponse(FAILED, "", productId, PRODUCT_TYPE, "");
                            Shell.toast(Shell.text("STRING_SHELL_NO_ANSWER"));
                        }
                    });
        });
    }

    public static native void CallPurchaseResponse(int result, String message, String productId, String productType,
            String payload);
}
