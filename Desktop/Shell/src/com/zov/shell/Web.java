package com.zov.shell;

import com.zov.utility.DefaultConfig;
import java.net.CookieManager;
import java.net.URI;
import java.net.URLEncoder;
import java.net.http.HttpClient;
import java.net.http.HttpRequest;
import java.net.http.HttpResponse;
import java.nio.charset.StandardCharsets;
import java.time.Duration;
import java.util.Map;
import java.util.concurrent.CompletableFuture;
import java.util.stream.Collectors;

/** The shell's HTTP requests. They never block the caller, and reach no scheme but http and https. */
public final class Web {
    public static final int OK = 200;

    private static final Duration TIMEOUT = Duration.ofSeconds(10);
    private static final CookieManager COOKIES = new CookieManager();
    private static final HttpClient CLIENT = HttpClient.newBuilder()
            .version(HttpClient.Version.HTTP_1_1)
            .followRedirects(HttpClient.Redirect.NORMAL)
            .cookieHandler(COOKIES)
            .build();

    private Web() {}

    /** Posts the form, or gets the page when there is none. A bad address fails the result. */
    public static CompletableFuture<HttpResponse<String>> send(String address, String form) {
        try {
            HttpRequest.Builder request = HttpRequest.newBuilder(URI.create(address)).timeout(TIMEOUT);
            if (form != null) {
                request.header("Content-Type", "application/x-www-form-urlencoded");
                request.POST(HttpRequest.BodyPublishers.ofString(form));
            }
            return CLIENT.sendAsync(request.build(), HttpResponse.BodyHandlers.ofString());
        } catch (IllegalArgumentException error) {
            return CompletableFuture.failedFuture(error);
        }
    }

    /** Posts fields to a service on the portal's main host. */
    public static CompletableFuture<HttpResponse<String>> postToPortal(String path, Map<String, String> fields) {
        String form = fields.entrySet().stream()
                .map(field -> field.getKey() + "=" + encode(field.getValue()))
                .collect(Collectors.joining("&"));
        // The library tells the shell of no host as such; the news board's page is on the main one.
        return send(URI.create(DefaultConfig.GetKxBoardContentUrl()).resolve(path).toString(), form);
    }

    public static String encode(String text) {
        return URLEncoder.encode(text, StandardCharsets.UTF_8);
    }

    public static void clearCookies() {
        COOKIES.getCookieStore().removeAll();
    }
}
