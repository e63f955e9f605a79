package com.games.gp.sdks;

import engine.Player;
import java.util.ArrayDeque;
import java.util.Arrays;
import java.util.Deque;
import java.util.Map;
import java.util.concurrent.ConcurrentHashMap;
import java.util.stream.Collectors;

/** Stands where the publisher's servers would: keeps a journal of calls and gives set answers. */
public final class Backend {
  private static final int JOURNAL_LENGTH = 1000;
  private static final Deque<String> journal = new ArrayDeque<>();
  private static final Map<String, String> settings = new ConcurrentHashMap<>();

  private Backend() {}

  public static synchronized void reset() {
    journal.clear();
    settings.clear();
  }

  public static void set(String key, String value) {
    settings.put(key, value);
  }

  public static String get(String key, String fallback) {
    return settings.getOrDefault(key, fallback);
  }

  /** Notes a call as {@code method(1, "text")}. */
  public static synchronized void record(String method, Object... arguments) {
    if (journal.size() == JOURNAL_LENGTH) journal.removeFirst();
    journal.addLast(
        Arrays.stream(arguments)
            .map(value -> value instanceof String ? "\"" + value + "\"" : String.valueOf(value))
            .collect(Collectors.joining(", ", method + "(", ")")));
  }

  /** The calls since this was last asked, separated by spaces. */
  public static synchronized String takeJournal() {
    String calls = String.join(" ", journal);
    journal.clear();
    return calls;
  }

  /** Answers from a thread of its own, as a network callback would. */
  public static void answer(String object, String method, String text) {
    new Thread(() -> Player.sendMessage(object, method, text)).start();
  }
}
