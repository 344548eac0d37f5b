package com.zov.utility;

import com.zov.shell.Shell;
import java.io.File;

/** The folder of downloaded files. */
public final class CacheFile {
    private CacheFile() {}

    /** "1" or "0", for whether the file is there, followed by its path. No name leads out of the folder. */
    public static String getImagePath(String name) {
        File folder = Shell.options().dataFolder().resolve("cache").toFile();
        if (!folder.isDirectory() && !folder.mkdirs()) {
            Shell.log("cache", "Cannot make " + folder);
        }
        String component = name.replace("/", "%2F").replace("\0", "%00");
        File file = new File(folder, component.matches("\\.{0,2}") ? "%" + component : component);
        return (file.isFile() ? "1" : "0") + file;
    }

    public static native void nativeCallGetImageLocation(String name, String path);
}
