package com.zov;

import java.util.ArrayList;
import java.util.List;

/** The classes beside this one replace those of the shell that need a window, and note here what they are asked. */
public final class Recorder {
    public static final List<String> CALLS = new ArrayList<>();

    private Recorder() {}

    public static void note(String call) {
        CALLS.add(Thread.currentThread().getName() + ": " + call);
    }
}
