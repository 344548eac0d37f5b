import java.util.Objects;
import java.util.concurrent.Callable;
import java.util.concurrent.TimeUnit;

/** What the checks have in common. */
final class Check {
    private static final long PATIENCE_NANOS = TimeUnit.SECONDS.toNanos(60);
    private static final long POLL_MILLISECONDS = 10;

    interface Body {
        void run() throws Exception;
    }

    private Check() {}

    /** Runs a check and ends the process, whatever threads it has started. */
    static void main(Body body) {
        Thread.setDefaultUncaughtExceptionHandler((thread, error) -> {
            error.printStackTrace();
            Runtime.getRuntime().halt(1);
        });
        try {
            body.run();
        } catch (Exception error) {
            throw new AssertionError(error);
        }
        System.exit(0);
    }

    static void equal(Object actual, Object expected) {
        that(Objects.equals(actual, expected), "expected " + expected + " but got " + actual);
    }

    static void that(boolean condition, String what) {
        if (!condition) {
            throw new AssertionError(what);
        }
    }

    static void eventually(String what, Callable<Boolean> condition) throws Exception {
        long start = System.nanoTime();
        while (!condition.call()) {
            that(System.nanoTime() - start < PATIENCE_NANOS, "timed out waiting until " + what);
            Thread.sleep(POLL_MILLISECONDS);
        }
    }
}
