import com.sun.net.httpserver.HttpServer;
import com.zov.Recorder;
import com.zov.engine.EngineHelper;
import com.zov.engine.EngineRenderer;
import com.zov.shell.Options;
import com.zov.shell.Shell;
import com.zov.shell.Surface;
import java.lang.reflect.Method;
import java.net.InetAddress;
import java.net.InetSocketAddress;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Arrays;
import java.util.List;
import java.util.Set;
import java.util.TreeSet;
import java.util.concurrent.Callable;
import java.util.concurrent.CopyOnWriteArrayList;
import java.util.concurrent.FutureTask;

/** Calls every export of the library, before the launch and after it, from the engine thread and from another. */
final class ExportsCheck {
    private static final int WIDTH = 480;
    private static final int HEIGHT = 320;
    private static final String PREFIX = "Java_com_zov_utility_";
    private static final String COMMON_CONFIG = "/rd2/Apple/Common/Config.xml";

    private final EngineRenderer renderer = new EngineRenderer();
    private final Set<String> called = new TreeSet<>();
    private final List<String> requests = new CopyOnWriteArrayList<>();
    private Path work;
    private String site;

    public static void main(String[] arguments) {
        Check.main(() -> new ExportsCheck().run(arguments[0], Path.of(arguments[1])));
    }

    private void run(String art, Path folder) throws Exception {
        work = folder;
        String host = serveNothing();
        site = "http://" + host + "/";
        Path settings = Files.writeString(work.resolve("game.conf"), "WebHost = " + host + "\nSecureScheme = http\nSocialAppId = 42\n");
        Shell.load(Options.parse(
                "--art", art, "--data", work.toString(), "--settings", settings.toString(), "--lang", "cht"));

        constantsAnswerAtOnce();
        try (Surface surface = new Surface(WIDTH, HEIGHT)) {
            whatComesBeforeTheLaunchBearsOnIt();
            drawsAndTakesInput(surface);
            changesHappenInOrderOnTheEngineThread();
            answersInTheBackground();
            oddArgumentsAreHarmless();
            logsOutAndQuits();
            renderer.nativeShutdown();
        }

        Check.equal(called.size(), 33);
        Check.equal(called,
                new TreeSet<>(Files.readAllLines(work.resolve("symbols"))
                                      .stream()
                                      .filter(name -> name.startsWith(PREFIX))
                                      .toList()));
    }

    private void constantsAnswerAtOnce() throws Exception {
        Object[][] constants = {
            {"GameConfig.GetBannerAdNewsIdentifier", "iSV_ch_android_gp"},
            {"GameConfig.GetBannerAdNewsIdentifierEn", "iSV_en_android_gp"},
            {"GameConfig.GetBannerAdIdentifier", "MOBILE_ISV_CH_ANDROID_GOOGLEPLAY_NOTICE"},
            {"GameConfig.GetBannerAdIdentifierEn", "MOBILE_ISV_EN_ANDROID_GOOGLEPLAY_NOTICE"},
            {"GameConfig.GetFacebookAppId", "42"},
            {"GameConfig.GetBundleIdentifier", "com.zov.starvellium"},
            {"GameConfig.GetGameKind", 35},
            {"GameConfig.GetClientType", 1057},
            {"DefaultConfig.GetSystemEnvironment", 2},
            {"DefaultConfig.GetKxBoardContentUrl", site + "Games/Mobile/FreePlay/InGame/news/index.aspx?game="},
            {"DefaultConfig.GetKxBoardAdUrl", site + "Games/Mobile/FreePlay/InGame/AD/index.aspx?areaid="},
            {"DefaultConfig.GetFacebookLoginUrl",
                site + "Webs/Facebook2/Member/receive_login.aspx?mode=1&app_id=%s&uid=%s&access_token=%s"},
            {"DefaultConfig.GetKxConfigUrl", site + "rd2/Apple/Common/Config.xml"},
            {"DefaultConfig.GetGameConfigUrl", site + "rd2/Apple/%s/Config/Config.xml"},
            {"DefaultConfig.GetCdnConfigDomain", "External"},
        };
        for (Object[] constant : constants) {
            Check.equal(call((String) constant[0]), constant[1]);
        }
    }

    private void whatComesBeforeTheLaunchBearsOnIt() throws Exception {
        Check.equal(text("STRING_SYSTEM_INFO"), "系統訊息");
        call("UrlConnect.SetIsAutoLoginFromLobby", "bob", "3141592653");
        call("CPlusConnect.SetNetWorkState", true);
        call("UrlConnect.ShowMessage", "early");
        call("CPlusConnect.ClickBackBtn");
        renderer.nativeInit(WIDTH, HEIGHT);
        renderer.nativeInit(WIDTH, HEIGHT);

        List<String> stored = Files.readAllLines(work.resolve("preferences.txt"));
        Check.that(stored.containsAll(List.of("AccountName=bob", "LoginMode=KX")), "the login is stored: " + stored);
        Check.that(stored.stream().anyMatch(line -> line.matches("TransCheckKey=[0-9a-f]{80,}")),
                "the launch keeps the check key, sealed");

        // The download fails, so it waits for the next report of the network.
        Check.eventually("the configuration is asked for", () -> requests.contains(COMMON_CONFIG));
        requests.clear();
        call("CPlusConnect.SetNetWorkState", true);
        renderUntil("it is asked for again", () -> requests.contains(COMMON_CONFIG));
    }

    private void drawsAndTakesInput(Surface surface) throws Exception {
        int[] pixels = new int[WIDTH * HEIGHT];
        renderUntil("there is a picture", () -> {
            surface.read(pixels);
            return Arrays.stream(pixels).distinct().count() > 100;
        });
        Check.equal(Math.round(1 / renderer.nativeGetFrameInterval()), 60L);
        renderer.nativeTouchBegan(0, 1, 1);
        renderer.nativeTouchMoved(0, 2, 2);
        renderer.nativeTouchEnded(0, 2, 2);
        renderer.nativeTouchCancelled(0, 2, 2);
        EngineHelper.textChanged(7, "to no box");
        EngineHelper.textEntryEnded(7, true);
    }

    private void changesHappenInOrderOnTheEngineThread() throws Exception {
        Recorder.CALLS.clear();
        onAnotherThread(() -> {
            call("UrlConnect.ShowAlert", "100%n 😀", "Title");
            call("CPlusConnect.LoadPayWebWithUrl", "http://pay");
            call("CPlusConnect.PostPayWebData", "http://pay", "a=1");
            call("CPlusConnect.RegisterCancel");
            call("CPlusConnect.RegisterSuccess", "carol");
            return call("UrlConnect.ShowAlert", null, null);
        }).get();
        Check.equal(Recorder.CALLS, List.of());

        renderer.nativeRender();
        Check.equal(Recorder.CALLS,
                List.of("main: alert [Title] 100%n 😀", "main: load http://pay true", "main: post http://pay a=1",
                        "main: alert [系統訊息] " + text("STRING_REGISTER_SUCCESS"), "main: alert [] "));
    }

    private void answersInTheBackground() throws Exception {
        renderer.nativeOnPause();
        FutureTask<Object> answer = onAnotherThread(() -> text("STRING_SHELL_CANCEL"));
        renderUntil("the other thread has its text", answer::isDone);
        Check.equal(answer.get(), "取消");
        renderer.nativeOnResume();
    }

    private void oddArgumentsAreHarmless() throws Exception {
        Check.equal(text("NO_SUCH_KEY"), "NO_SUCH_KEY");
        Check.equal(text(null), "");
        for (int size : new int[] {2, -1, Integer.MAX_VALUE}) {
            call("UserPictureChanger.PictoTexture", new byte[4], size);
            call("UserPictureChanger.PictoTexture", null, size);
        }
        call("UserPictureChanger.ClearTexture");
        call("FacebookAdapter.AddFbFriend", "7", 1, 2, null, 3);
        call("CacheFile.nativeCallGetImageLocation", null, "x");
        call("BillingManager.CallPurchaseResponse", 0, null, "not on offer", null, null);
        call("UrlConnect.SetLoginAccount", "dave");
        call("UrlConnect.ShowMessage", "%s%n");
        Check.that(renderer.nativeRender(), "the game goes on");
    }

    private void logsOutAndQuits() throws Exception {
        Shell.device().setSocialConsent(true);
        call("UrlConnect.ForceLogout");
        renderUntil("the social network is left", () -> !Shell.device().hasSocialConsent());
        call("UrlConnect.CallExitGame");
        Check.eventually("the game quits", () -> !renderer.nativeRender());
    }

    private String serveNothing() throws Exception {
        HttpServer server = HttpServer.create(new InetSocketAddress(InetAddress.getLoopbackAddress(), 0), 0);
        server.createContext("/", exchange -> {
            requests.add(exchange.getRequestURI().getPath());
            exchange.sendResponseHeaders(404, -1);
            exchange.close();
        });
        server.start();
        return "127.0.0.1:" + server.getAddress().getPort();
    }

    private Object call(String name, Object... arguments) throws Exception {
        String[] parts = name.split("\\.");
        Method method = Arrays.stream(Class.forName("com.zov.utility." + parts[0]).getMethods())
                .filter(candidate -> candidate.getName().equals(parts[1]))
                .findFirst()
                .orElseThrow();
        called.add(PREFIX + parts[0] + "_" + parts[1]);
        return method.invoke(null, arguments);
    }

    private Object text(String key) throws Exception {
        return call("MultiLanguage.GetLocalizedStringWithCPlus", key, "SystemInfo");
    }

    private void renderUntil(String what, Callable<Boolean> condition) throws Exception {
        Check.eventually(what, () -> renderer.nativeRender() && condition.call());
    }

    private static FutureTask<Object> onAnotherThread(Callable<Object> work) {
        FutureTask<Object> task = new FutureTask<>(work);
        new Thread(task).start();
        return task;
    }
}
