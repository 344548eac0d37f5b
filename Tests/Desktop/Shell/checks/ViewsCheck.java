import com.zov.engine.EngineHelper;
import com.zov.shell.Main;
import com.zov.shell.Shell;
import com.zov.utility.DefaultConfig;
import com.zov.utility.FacebookAdapter;
import com.zov.utility.KeyboardMgr;
import com.zov.utility.LoadingView;
import com.zov.utility.NicknameRegister;
import com.zov.utility.UrlConnect;
import com.zov.utility.WebviewMgr;
import java.awt.AWTEvent;
import java.awt.Component;
import java.awt.Container;
import java.awt.Frame;
import java.awt.Point;
import java.awt.Rectangle;
import java.awt.Robot;
import java.awt.Toolkit;
import java.awt.event.AWTEventListener;
import java.awt.event.InputEvent;
import java.awt.event.KeyEvent;
import java.awt.event.MouseEvent;
import java.awt.event.WindowEvent;
import java.awt.image.BufferedImage;
import java.net.URI;
import java.nio.file.Path;
import java.util.Arrays;
import java.util.List;
import java.util.Properties;
import java.util.concurrent.CompletableFuture;
import java.util.function.Predicate;
import java.util.function.Supplier;
import java.util.stream.Stream;
import javax.imageio.ImageIO;
import javax.swing.JButton;
import javax.swing.JEditorPane;
import javax.swing.JLabel;
import javax.swing.JPasswordField;
import javax.swing.JProgressBar;
import javax.swing.JTextArea;
import javax.swing.JTextField;
import javax.swing.SwingUtilities;
import javax.swing.text.BadLocationException;

/** Asks the running shell for each of its own views, as the library would, and works them with mouse and keyboard. */
final class ViewsCheck {
    private static final int FAILED = 2;
    private static final int CONNECTED = 3;

    private final Robot robot = new Robot();
    private final Path screenshots;
    /** Where the window is on the display, as the display has it. */
    private Rectangle window;

    private ViewsCheck(Path screenshots) throws Exception {
        this.screenshots = screenshots;
    }

    /** The folder for screenshots, then the shell's own arguments. */
    public static void main(String[] arguments) {
        Check.main(() -> {
            new Thread(() -> Main.main(Arrays.copyOfRange(arguments, 1, arguments.length))).start();
            ViewsCheck check = new ViewsCheck(Path.of(arguments[0]));
            check.launchAndHoldTheGame();
            check.textEntryKeepsToItsLengthAndEndsWithReturn();
            check.aNumericFieldReportsItsDigits();
            check.theSocialLoginNeedsConsent();
            check.theRegistrationFormMakesAnAccount();
            check.thePortalsRefusalsAreShown();
        });
    }

    /** In the background the game stands still, so that it does not open or close views of its own. */
    private void launchAndHoldTheGame() throws Exception {
        CompletableFuture<Component> screen = new CompletableFuture<>();
        Check.eventually("there is a window", () -> {
            Shell.onScreen(screen::complete);
            return screen.isDone();
        });
        Frame frame = Frame.getFrames()[0];
        Check.eventually("the game draws", () -> {
            window = displayedWindow();
            if (window == null) {
                return false;
            }
            BufferedImage picture = robot.createScreenCapture(window);
            return Arrays.stream(picture.getRGB(
                                         0, 0, picture.getWidth(), picture.getHeight(), null, 0, picture.getWidth()))
                           .distinct()
                           .count()
                    > 100;
        });
        SwingUtilities.invokeAndWait(() -> frame.dispatchEvent(new WindowEvent(frame, WindowEvent.WINDOW_ICONIFIED)));
        // Each answer takes a turn of the engine's loop; the second turn has seen the event.
        Shell.text("");
        Shell.text("");
        click(screen.get(), new Point(1, 1));
        Check.eventually("the window has the focus", () -> onSwing(frame::isFocused));
    }

    private void textEntryKeepsToItsLengthAndEndsWithReturn() throws Exception {
        EngineHelper.beginTextEntry(-1, "ab", "Account", 1, 0, 0, 4, 20, 20, 300, 50);
        JPasswordField field = find(JPasswordField.class, Component::isFocusOwner);
        type("cdef\bg");
        Check.eventually("the text is typed", () -> new String(field.getPassword()).equals("abcg"));
        screenshot("shell-text-entry");
        type("\n");
        Check.eventually("the field goes", () -> !field.isShowing());
    }

    private void aNumericFieldReportsItsDigits() throws Exception {
        KeyboardMgr.CreateJavaKeyboard(-1, 20, 20, 300, 50, 0);
        KeyboardMgr.UseNumberTypeWithJavaKeyboard(-1);
        KeyboardMgr.SetFocusWithJavaKeyboard(-1);
        find(JPasswordField.class, Component::isFocusOwner);
        type("1a2");
        Check.eventually("the digits arrive", () -> KeyboardMgr.GetTextWithJavaKeyboard(-1).equals("12"));
        KeyboardMgr.RemoveJavaKeyboard(-1);
    }

    private void theSocialLoginNeedsConsent() throws Exception {
        FacebookAdapter.LoginToFB();
        find(JButton.class, Component::isFocusOwner);
        screenshot("shell-prompt");
        press(KeyEvent.VK_ESCAPE);
        Check.eventually("the login fails", () -> FacebookAdapter.GetFBConnectState() == FAILED);

        FacebookAdapter.LoginToFB();
        click(find(JButton.class, button -> button.getText().equals("OK")));
        Check.eventually("the login succeeds", () -> FacebookAdapter.GetFBConnectState() == CONNECTED);
        String code = FacebookAdapter.GetFacebookLc();
        Check.that(code.matches("[0-9]{2}[0-9A-F]{64}"), "the portal gives a login code");

        FacebookAdapter.LoginToFB();
        Check.eventually("the next login asks nothing", () -> FacebookAdapter.GetFacebookLc().equals(code));
    }

    private void theRegistrationFormMakesAnAccount() throws Exception {
        LoadingView.Loading();
        WebviewMgr.LoadWebWithJavaFullScreen(URI.create(DefaultConfig.GetKxConfigUrl())
                                                     .resolve("/games/mobile/member/MobileRegister.aspx")
                                                     .toString());
        click(find(JTextField.class, field -> !(field instanceof JPasswordField)));
        Check.equal(showing(JProgressBar.class, bar -> true), List.of());
        type("carol");
        click(find(JPasswordField.class, field -> true));
        type("secret99");
        screenshot("shell-web-view");
        click(find(JButton.class, button -> button.getText().equals("Register")));
        JEditorPane page = find(JEditorPane.class, pane -> pane.getText().contains("Welcome, carol"));

        // The page's link goes through the library, which answers with an alert.
        Rectangle link = onSwing(() -> {
            try {
                String text = page.getDocument().getText(0, page.getDocument().getLength());
                return page.modelToView2D(text.indexOf("Continue") + 2).getBounds();
            } catch (BadLocationException error) {
                throw new AssertionError(error);
            }
        });
        click(page, new Point(link.x, link.y + link.height / 2));
        String success = Shell.text("STRING_REGISTER_SUCCESS");
        JTextArea alert = find(JTextArea.class, area -> area.getText().equals(success));
        find(JButton.class, Component::isFocusOwner);
        type("\n");
        Check.eventually("the alert goes", () -> !alert.isShowing());
        WebviewMgr.HideWebViewWithJava();
    }

    private void thePortalsRefusalsAreShown() throws Exception {
        String refusal = Shell.text("STRING_SHELL_NO_ANSWER");
        Predicate<JLabel> isToast = label -> label.getText().equals(refusal);

        UrlConnect.setUserLC("forged");
        UrlConnect.sendRequestPurchase("coins.30000");
        click(find(JButton.class, button -> button.getText().equals("OK")));
        JLabel first = find(JLabel.class, isToast);
        screenshot("shell-toast");

        NicknameRegister.SendNicknameForRegisterByJava("forged", "Carol", 0);
        find(JLabel.class, isToast.and(label -> label != first));
        Check.that(!NicknameRegister.GetIsRegisterSuccess(), "a refused nickname is not registered");
    }

    private <T extends Component> T find(Class<T> kind, Predicate<? super T> wanted) throws Exception {
        CompletableFuture<T> found = new CompletableFuture<>();
        Check.eventually("a " + kind.getSimpleName() + " shows",
                () -> showing(kind, wanted).stream().anyMatch(found::complete));
        return found.get();
    }

    private static <T extends Component> List<T> showing(Class<T> kind, Predicate<? super T> wanted) {
        return onSwing(() -> descend(Frame.getFrames()[0])
                .filter(view -> view.isShowing() && view.getWidth() > 0 && kind.isInstance(view))
                .map(kind::cast)
                .filter(wanted)
                .toList());
    }

    private static Stream<Component> descend(Component view) {
        Component[] children = view instanceof Container container ? container.getComponents() : new Component[0];
        return Stream.concat(Stream.of(view), Arrays.stream(children).flatMap(ViewsCheck::descend));
    }

    private static <T> T onSwing(Supplier<T> question) {
        return CompletableFuture.supplyAsync(question, SwingUtilities::invokeLater).join();
    }

    private void click(Component view) throws Exception {
        click(view, new Point(view.getWidth() / 2, view.getHeight() / 2));
        Check.eventually("the click arrives", () -> view.isFocusOwner() || !view.isShowing());
    }

    /** Clicks and waits until the shell has handled the release, so that a later focus request cannot be undone. */
    private void click(Component view, Point point) throws Exception {
        Point inWindow = SwingUtilities.convertPoint(view, point, Frame.getFrames()[0]);
        CompletableFuture<AWTEvent> released = new CompletableFuture<>();
        AWTEventListener listener = event -> {
            if (event.getID() == MouseEvent.MOUSE_RELEASED) {
                released.complete(event);
            }
        };
        Toolkit.getDefaultToolkit().addAWTEventListener(listener, AWTEvent.MOUSE_EVENT_MASK);
        try {
            robot.mouseMove(window.x + inWindow.x, window.y + inWindow.y);
            robot.mousePress(InputEvent.BUTTON1_DOWN_MASK);
            robot.mouseRelease(InputEvent.BUTTON1_DOWN_MASK);
            Check.eventually("the shell handles the click", released::isDone);
            // Listeners see the event before the view does; an empty turn of the queue lets the view finish with it.
            onSwing(() -> view);
        } finally {
            Toolkit.getDefaultToolkit().removeAWTEventListener(listener);
        }
    }

    private void type(String text) {
        text.chars().map(KeyEvent::getExtendedKeyCodeForChar).forEach(this::press);
    }

    private void press(int key) {
        robot.keyPress(key);
        robot.keyRelease(key);
    }

    private void screenshot(String name) throws Exception {
        Frame frame = Frame.getFrames()[0];
        onSwing(() -> {
            frame.paint(frame.getGraphics());
            frame.getToolkit().sync();
            return frame;
        });
        ImageIO.write(robot.createScreenCapture(window), "png", screenshots.resolve(name + ".png").toFile());
    }

    /**
     * The window's place as the display has it, or null while it shows none. Without a window manager the toolkit's
     * idea of it can be wrong (it has been seen to put a window in the display's corner that stood in its middle),
     * so clicks and pictures go by the display's word.
     */
    private static Rectangle displayedWindow() throws Exception {
        Process query = new ProcessBuilder("xdotool", "search", "--onlyvisible", "--name", "^Starvellium$",
                "getwindowgeometry", "--shell")
                                .redirectError(ProcessBuilder.Redirect.DISCARD)
                                .start();
        Properties geometry = new Properties();
        geometry.load(query.getInputStream());
        if (query.waitFor() != 0 || !geometry.containsKey("HEIGHT")) {
            return null;
        }
        return new Rectangle(Integer.parseInt(geometry.getProperty("X")), Integer.parseInt(geometry.getProperty("Y")),
                Integer.parseInt(geometry.getProperty("WIDTH")), Integer.parseInt(geometry.getProperty("HEIGHT")));
    }
}
