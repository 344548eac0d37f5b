import com.zov.shell.Options;
import com.zov.shell.Shell;
import com.zov.utility.CacheFile;
import java.lang.invoke.MethodHandle;
import java.lang.invoke.MethodHandles;
import java.lang.invoke.MethodType;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.List;
import java.util.Map;

/** Finds and calls each static method that list-java-calls has printed. */
final class LookUpsCheck {
    private static final Map<Class<?>, Object> SAMPLES = Map.of(
            int.class, 1, float.class, 1f, boolean.class, true, String.class, "text", byte[].class, new byte[] {'a'});

    public static void main(String[] arguments) {
        Check.main(() -> {
            Path work = Path.of(arguments[1]);
            Shell.load(Options.parse("--art", arguments[0], "--data", work.toString()));

            List<String> calls = Files.readAllLines(work.resolve("calls"));
            Check.that(!calls.isEmpty(), "no call is listed");
            for (String call : calls) {
                invoke(call.split(" "));
            }
            cacheNamesStayInsideTheCache(work.resolve("cache"));
        });
    }

    private static void invoke(String[] call) throws ReflectiveOperationException {
        MethodType type = MethodType.fromMethodDescriptorString(call[2], null);
        MethodHandle method =
                MethodHandles.publicLookup().findStatic(Class.forName(call[0].replace('/', '.')), call[1], type);
        try {
            method.invokeWithArguments(type.parameterList().stream().map(SAMPLES::get).toList());
        } catch (Throwable error) {
            throw new AssertionError(call[1] + " throws", error);
        }
    }

    private static void cacheNamesStayInsideTheCache(Path cache) throws Exception {
        for (String name : List.of("a.png", "../x", "/etc/passwd", "..", "", "%n")) {
            String answer = CacheFile.getImagePath(name);
            Path file = Path.of(answer.substring(1)).normalize();
            Check.equal(answer.charAt(0), '0');
            Check.equal(file.getParent(), cache);
            Files.writeString(file, "");
            Check.equal(CacheFile.getImagePath(name).charAt(0), '1');
        }
    }
}
