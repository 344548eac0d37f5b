package com.zov.shell;

import java.awt.Dimension;
import java.nio.file.Path;
import java.util.HashMap;
import java.util.List;
import java.util.Locale;
import java.util.Map;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

/** The shell's command line. */
public record Options(Path artFolder, Path dataFolder, String settingsFile, Language language, Dimension size) {
    private static final List<String> NAMES = List.of("--art", "--data", "--settings", "--lang", "--size");
    private static final Pattern SIZE = Pattern.compile("([1-9][0-9]{2,3})x([1-9][0-9]{2,3})");

    /** With the numbers by which the library knows them. */
    public enum Language {
        CHT(2),
        CHS(3),
        EN(8);

        public final int number;

        Language(int number) {
            this.number = number;
        }
    }

    /** Throws IllegalArgumentException, with a sentence for the user, when the arguments are wrong. */
    public static Options parse(String... arguments) {
        Map<String, String> values = new HashMap<>();
        for (int i = 0; i < arguments.length; i += 2) {
            if (!NAMES.contains(arguments[i]) || i + 1 == arguments.length) {
                throw new IllegalArgumentException(
                        "The shell takes " + String.join(", ", NAMES) + ", each with a value.");
            }
            values.put(arguments[i], arguments[i + 1]);
        }
        return new Options(folder(values, "--art"), folder(values, "--data"), values.getOrDefault("--settings", ""),
                language(values.get("--lang")), size(values.getOrDefault("--size", "960x640")));
    }

    private static Path folder(Map<String, String> values, String name) {
        if (!values.containsKey(name)) {
            throw new IllegalArgumentException("The shell needs " + name + " DIR.");
        }
        return Path.of(values.get(name)).toAbsolutePath().normalize();
    }

    private static Language language(String name) {
        if (name == null) {
            Locale locale = Locale.getDefault();
            if (!locale.getLanguage().equals("zh")) {
                return Language.EN;
            }
            return List.of("TW", "HK", "MO").contains(locale.getCountry()) ? Language.CHT : Language.CHS;
        }
        return switch (name) {
            case "en" -> Language.EN;
            case "cht" -> Language.CHT;
            case "chs" -> Language.CHS;
            default -> throw new IllegalArgumentException("The language must be en, cht or chs.");
        };
    }

    private static Dimension size(String text) {
        Matcher match = SIZE.matcher(text);
        if (!match.matches()) {
            throw new IllegalArgumentException("The size must be WIDTHxHEIGHT, such as 1280x720.");
        }
        return new Dimension(Integer.parseInt(match.group(1)), Integer.parseInt(match.group(2)));
    }
}
