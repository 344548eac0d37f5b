package com.zov.shell;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.security.SecureRandom;

/** What a phone knows of itself from one start to the next, kept in the data folder. */
public final class Device {
    /** The login request has room for 18 digits. */
    private static final long ID_LIMIT = 1_000_000_000_000_000L;

    private final long id;
    private final Path socialConsent;

    Device(Path dataFolder) throws IOException {
        id = readOrMakeId(dataFolder.resolve("device-id"));
        socialConsent = dataFolder.resolve("social-consent");
    }

    private static long readOrMakeId(Path file) throws IOException {
        String stored = Files.exists(file) ? new String(Files.readAllBytes(file)).strip() : "";
        if (stored.matches("[1-9][0-9]{0,14}")) {
            return Long.parseLong(stored);
        }
        long made = new SecureRandom().nextLong(1, ID_LIMIT);
        Files.writeString(file, made + "\n");
        return made;
    }

    /** Always positive. */
    public long id() {
        return id;
    }

    /** A locally administered address that follows from the id. */
    public String macAddress() {
        return "02" + String.format("%014X", id).substring(4).replaceAll("..", ":$0");
    }

    /** Whether the player has let the game use the social network, and not logged out since. */
    public boolean hasSocialConsent() {
        return Files.exists(socialConsent);
    }

    public void setSocialConsent(boolean given) {
        try {
            if (given) {
                Files.writeString(socialConsent, "");
            } else {
                Files.deleteIfExists(socialConsent);
            }
        } catch (IOException error) {
            Shell.log("device", "Cannot change " + socialConsent);
        }
    }
}
